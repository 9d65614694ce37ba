#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

// Whether a file of a reviewed acquisition is text, from what it is: the media
// type that its name gives (the freedesktop.org database), or, for a name of no
// known type, the first bytes of its content. The previews of the summary, the
// evidence browser, the downloads and the timeline decide with it.
namespace TextFileSniff {

// At most this many bytes are read from the start of a file to tell.
constexpr qint64 HeadBytes = 65536;

enum class NameType {
    // No known media type (or only the generic binary one): the content tells.
    Unknown,
    // Every type the name may have is text (text/*, or a kind of text/plain).
    Text,
    // A page or picture that the web view shows as such (HTML, XHTML, SVG).
    WebPage,
    // Any other known type.
    Other,
};

NameType typeOfName(const QString& fileName);

// typeOfName for the many names of one scan, on one thread. Qt 6.4's lookup
// compiles a regular expression for each of the database's patterns other than
// "*.<suffix>" on every call: that was half of the work of listing an evidence of
// 100,000 files. A name that none of those patterns matches has the type of
// what follows its first full stop, which is looked up once.
class NameTypes
{
public:
    NameType of(const QString& fileName);
    // As isText below, with the name's type from here.
    bool isText(const QString& path);

private:
    QHash<QString, NameType> m_byEnding;
};

// Whether the name's media type is comma-separated values (text/csv).
bool isCommaSeparated(const QString& fileName);

// Whether bytes from the start of a file read as UTF-8 text (or as UTF-16 or
// UTF-32 text after its byte-order mark): no NUL, no invalid sequence, no
// control character outside tab, line and page breaks, backspace, bell and
// escape. With `whole` false the bytes are a head of a longer file, so a
// sequence cut at their end counts as valid. Empty bytes are not text.
bool bytesReadAsText(QByteArrayView bytes, bool whole);

// Reads at most HeadBytes of the file; false when it cannot be read.
bool fileReadsAsText(const QString& path);

// Text by the name's type, or, for a name of no known type, by the content.
// WebPage and Other names are not text here.
bool isText(const QString& path);

} // namespace TextFileSniff
