#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

class QIODevice;

// The plain-text description of a closed case's payload in the end-of-central-
// directory comment of its final package: eleven "Label: value" lines.
namespace CaseZipComment {

// The largest comment the 16-bit length field of the EOCD record can describe.
inline constexpr int MaximumLength = 65535;

struct Metadata
{
    QString applicationVersion;
    QString caseId;
    QDateTime creationDate; // may be invalid
    QDateTime closureDate;  // may be invalid
    QString payloadName;
    qint64 payloadSize = 0;
    QString payloadSha256;
    qint64 acquisitionsCount = -1; // negative: unknown
    qint64 evidenceCount = -1;     // negative: unknown
};

// The UTF-8 comment; does not check the length limit.
QByteArray format(const Metadata& metadata);

// Writes the comment into a ZIP the program has just written (no comment yet)
// and verifies it; on any failure after the first write the archive is restored
// byte for byte. An empty comment only checks the footer. The outputs are reset
// at entry; originalPreserved tells whether the file is as it was.
bool appendToFreshArchive(const QString& path, const QByteArray& comment, QString* error = nullptr,
                          bool* originalPreserved = nullptr);

namespace detail {

bool appendToFreshDevice(QIODevice& device, const QByteArray& comment, const std::function<bool(qint64)>& truncate,
                         const std::function<bool()>& flush, QString* error, bool* originalPreserved);
// The footer describes one single-disk archive whose central directory lies
// before the EOCD record at eocdOffset.
bool singleDiskFooter(QIODevice& device, const QByteArray& eocd, qint64 eocdOffset);
QByteArray readAt(QIODevice& device, qint64 offset, qint64 length);
bool writeAt(QIODevice& device, qint64 offset, const QByteArray& bytes);
QString escaped(const QString& text);

} // namespace detail
} // namespace CaseZipComment
