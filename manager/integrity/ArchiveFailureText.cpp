/*
 * Turns an English reason of the archive library into a sentence of the window's language. The
 * trimmed text is tried against one pattern after another, each anchored at the start, and the
 * first match decides; a text that matches none is quoted whole behind a translated introduction.
 */
#include "manager/integrity/ArchiveFailureText.h"

#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ArchiveFailureText {

namespace {

// A number of the library's text in its own order inside any sentence.
QString failureValue(const QString& value)
{
    return DisplayText::leftToRight(value);
}

} // namespace

QString shown(const QString& reason)
{
    const QString text = reason.trimmed();
    // Without this an empty reason would reach the last line and give an introduction with nothing
    // after it.
    if (text.isEmpty())
        return text;
    // The order of the captures is read, then recorded: "ZIP bad CRC: 0x1a2b should be 0x3c4d"
    // gives 1a2b for %1 and 3c4d for %2. There is no end anchor, so further text after the second
    // number does not prevent a match.
    static const QRegularExpression crc(QStringLiteral("^ZIP bad CRC: 0x([0-9a-fA-F]+) should be 0x([0-9a-fA-F]+)"));
    // Covers both "compressed" and "uncompressed"; with "(read 10, expected 12)" the sentence says
    // 10 bytes where 12 are recorded.
    static const QRegularExpression size(
        QStringLiteral("^ZIP (?:un)?compressed data is wrong size \\(read (\\d+), expected (\\d+)\\)"));
    static const QRegularExpression truncated(
        QStringLiteral("^(?:Truncated ZIP (?:file (?:data|body|header)|end-of-file record)|Truncated Zip file)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression damaged(QStringLiteral("^(?:Damaged Zip archive|Corrupted ZIP file data)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression authentication(QStringLiteral("^ZIP bad Authentication code"));
    if (const QRegularExpressionMatch match = crc.match(text); match.hasMatch())
        return QCoreApplication::translate(
                   "ArchiveFailureText",
                   "An entry's data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 "
                   "recorded")
            .arg(failureValue(match.captured(1)), failureValue(match.captured(2)));
    if (const QRegularExpressionMatch match = size.match(text); match.hasMatch())
        return QCoreApplication::translate("ArchiveFailureText", "An entry holds %1 bytes where the archive records %2")
            .arg(failureValue(match.captured(1)), failureValue(match.captured(2)));
    if (truncated.match(text).hasMatch())
        return QCoreApplication::translate("ArchiveFailureText", "The archive ends before the data it records");
    if (damaged.match(text).hasMatch())
        return QCoreApplication::translate("ArchiveFailureText", "The archive is damaged");
    if (authentication.match(text).hasMatch())
        return QCoreApplication::translate("ArchiveFailureText",
                                           "An encrypted entry does not match its authentication code");
    return QCoreApplication::translate("ArchiveFailureText", "The archive library reports: %1").arg(failureValue(text));
}

} // namespace ArchiveFailureText
