// Whether a reviewed file is shown as text: by the media type of its name, and
// for a name of no known type by its first bytes, in the encodings a text may
// come in; binary heads, broken sequences and control characters are no text.

#include "browser/review/TextFileSniff.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

// Lets the enum be a column type of the test data and be stored in a QVariant.
Q_DECLARE_METATYPE(TextFileSniff::NameType)

namespace {

// Copies the string's units in the byte order of the machine, so the result is little-endian on a
// little-endian machine. No mark is added, and the size is doubled because each unit takes two
// bytes.
QByteArray utf16le(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace

// The tests go from the inside out: bytes alone, then names alone, then files, where the name
// decides first and the bytes only when the name has no known type.
class TestTextFileSniff : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void bytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("text");
        const QByteArray columns = TestSupport::readBytes(TestSupport::fixture("review-text/columns.tsv"));
        const QByteArray shekel = QString::fromUtf8("מחיר ₪").toUtf8();
        QTest::newRow("Arabic and Hebrew columns") << columns << true << true;
        QTest::newRow("byte-order mark and UTF-8") << "\xEF\xBB\xBF" + columns << true << true;
        QTest::newRow("UTF-16 with its mark")
            << "\xFF\xFE" + utf16le(QString::fromUtf8("שלום\tمرحبا\r\n")) << true << true;
        // Without a mark, each second byte of these letters is a NUL, and that is not allowed in
        // UTF-8 text.
        QTest::newRow("UTF-16 without a mark") << utf16le(QStringLiteral("plain")) << true << false;
        // The length is given because the literal starts with NUL bytes and would otherwise be
        // taken as empty. After the mark comes one letter, U+05D0.
        QTest::newRow("UTF-32 big endian with its mark")
            << QByteArray("\x00\x00\xFE\xFF\x00\x00\x05\xD0", 8) << true << true;
        // Escape, bell, backspace, form feed and vertical tab occur in terminal output and are
        // accepted, unlike NUL and DEL below.
        QTest::newRow("terminal log with escapes") << QByteArray("\x1B[1mbold\x1B[0m\a\b\f\v\n") << true << true;
        QTest::newRow("NUL byte") << QByteArray("a\0b", 3) << true << false;
        QTest::newRow("DEL") << QByteArray("a\x7F") << true << false;
        QTest::newRow("ZIP archive") << TestSupport::readBytes(TestSupport::fixture("review-text/archive.bin")) << true
                                     << false;
        // 89 is a continuation byte and cannot begin a UTF-8 character, so the first byte already
        // decides.
        QTest::newRow("PNG picture") << QByteArray("\x89PNG\r\n\x1A\n", 8) << true << false;
        // In UTF-8, E9 begins a three-byte character. As the bytes are the whole file, the missing
        // two are an error and not a cut.
        QTest::newRow("Latin-1 letter") << QByteArray("caf\xE9") << true << false;
        // This would be "/" written in two bytes; UTF-8 allows only the shortest form.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << true << false;
        // The bytes would give U+D800, half of a UTF-16 pair, which UTF-8 must not carry.
        QTest::newRow("UTF-8 surrogate") << QByteArray("\xED\xA0\x80") << true << false;
        // The bytes would give U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << true << false;
        // The last character takes three bytes and loses one. In a head, more bytes may follow, so
        // an unfinished end is forgiven; the same bytes as a whole file are refused in the next
        // row.
        QTest::newRow("head cut inside a character") << shekel.chopped(1) << false << true;
        QTest::newRow("whole file cut inside a character") << shekel.chopped(1) << true << false;
        // After the mark comes U+D83D, the first half of a pair whose second half lies beyond the
        // head.
        QTest::newRow("head cut inside a UTF-16 pair") << QByteArray("\xFF\xFE\x3D\xD8", 4) << false << true;
        QTest::newRow("empty") << QByteArray() << true << false;
        // A mark with nothing after it counts as empty, and an empty file is not shown as text.
        QTest::newRow("only a mark") << QByteArray("\xEF\xBB\xBF") << true << false;
    }

    void bytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        // The flag tells whether the bytes are the complete file or only its beginning; it matters
        // for a character left unfinished at the end.
        QTEST(TextFileSniff::bytesReadAsText(bytes, whole), "text");
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TextFileSniff::NameType>("type");
        QTest::newRow("tab-separated") << "/a/20261229-091647096UTC.tsv" << TextFileSniff::NameType::Text;
        QTest::newRow("comma-separated, upper case") << "/a/LIST.CSV" << TextFileSniff::NameType::Text;
        QTest::newRow("plain text") << "notes.txt" << TextFileSniff::NameType::Text;
        // Pages and SVG pictures have a type of their own, apart from Text, although their content
        // is readable text; isText gives false for a page.
        QTest::newRow("page") << "/a/index.html" << TextFileSniff::NameType::WebPage;
        QTest::newRow("vector picture") << "/a/logo.svg" << TextFileSniff::NameType::WebPage;
        QTest::newRow("archive") << "/a/files.zip" << TextFileSniff::NameType::Other;
        QTest::newRow("picture") << "/a/photo.png" << TextFileSniff::NameType::Other;
        // The suffix belongs to the folder, not to the file, so the name has no known type.
        QTest::newRow("no suffix") << "/a.tsv/20261229-091647096UTC" << TextFileSniff::NameType::Unknown;
    }

    void names()
    {
        QFETCH(QString, name);
        QTEST(TextFileSniff::typeOfName(name), "type");
    }

    // The scan's memo of name types gives what the database gives for every
    // name, also where names of one ending differ by their start (a file named
    // for its role, a prefix pattern, a pattern of two suffixes, letter case).
    void namesOfOneScan()
    {
        const QStringList names{"a.bin",
                                "README.bin",
                                "readme.txt",
                                "x.readme",
                                "Makefile",
                                "makefile.am",
                                "GNUmakefile",
                                "x.am",
                                "meson.build",
                                "x.build",
                                "pom.xml",
                                "x.xml",
                                "x.tar.gz",
                                "y.tar.gz",
                                "x.gz",
                                "a.C",
                                "a.c",
                                "notes.1",
                                "notes.2",
                                "ls.1",
                                "backup~",
                                "other~",
                                "core",
                                "core.txt",
                                "001.vdr",
                                "002.vdr",
                                "libx.so.1",
                                "liby.so.2",
                                "CMakeLists.txt",
                                "lists.txt",
                                "download",
                                "blob",
                                ".bashrc",
                                "x.bashrc",
                                "a.b.c.tsv",
                                "b.b.c.tsv",
                                "20261229-091647096UTC.tsv",
                                "photo.PNG",
                                "photo.png"};
        // One memo serves all the names, so an answer kept for one name could wrongly be given to
        // another with the same ending, such as "a.bin" and "README.bin".
        TextFileSniff::NameTypes memo;
        // The second pass asks again when each name has been seen, so an answer spoilt by a later
        // name of the first pass would show.
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& name : names)
                QVERIFY2(memo.of(QStringLiteral("/a/") + name) == TextFileSniff::typeOfName(name), qPrintable(name));
        }
    }

    // A file: its name's type first, its content only for a name of no type;
    // a text longer than the head is judged by the head.
    void files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("text");
        const QByteArray columns = TestSupport::readBytes(TestSupport::fixture("review-text/columns.tsv"));
        const QByteArray archive = TestSupport::readBytes(TestSupport::fixture("review-text/archive.bin"));
        QTest::newRow("tab-separated") << "columns.tsv" << columns << true;
        QTest::newRow("text without a suffix") << "download" << columns << true;
        QTest::newRow("binary without a suffix") << "blob" << archive << false;
        QTest::newRow("binary named as unknown type") << "blob.bin" << archive << false;
        // The name already says archive, so the readable content does not count.
        QTest::newRow("text named as archive") << "columns.zip" << columns << false;
        QTest::newRow("page") << "page.html" << QByteArray("<html></html>") << false;
        // A character cut by the head's end does not make the file binary.
        QTest::newRow("long text") << "long"
                                   << QByteArray(TextFileSniff::HeadBytes - 1, 'a') + QString::fromUtf8("₪").toUtf8()
                                   << true;
        // The binary part begins right after the first HeadBytes bytes. The judgement rests on the
        // head alone, so the file passes as text.
        QTest::newRow("binary after the head") << "tail" << QByteArray(TextFileSniff::HeadBytes, 'a') + archive << true;
    }

    void files()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(name);
        QVERIFY(TestSupport::writeBytes(path, content));
        QTEST(TextFileSniff::isText(path), "text");
    }

    void unreadableFiles()
    {
        // The name has no known type, so its content would have to decide; a file that cannot be
        // opened is no text.
        QVERIFY(!TextFileSniff::isText(m_dir.filePath(QStringLiteral("missing"))));
        // A folder has no content to read and gives false instead of an error.
        QVERIFY(!TextFileSniff::fileReadsAsText(m_dir.path()));
    }
};

QTEST_GUILESS_MAIN(TestTextFileSniff)
#include "tst_text_file_sniff.moc"
