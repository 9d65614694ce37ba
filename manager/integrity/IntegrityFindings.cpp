#include "manager/integrity/IntegrityFindings.h"

#include "manager/integrity/ArchiveFailureText.h"
#include "manager/integrity/SealedCopies.h"
#include "manager/integrity/UntrustedStampText.h"

#include "core/records/RecordTextTable.h"
#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace IntegrityFindings {

namespace {

// The lines of the two digests of an issue that holds them (its values: the
// digest's name, the one expected, the one found), each on a line of its own;
// empty for any other issue.
QString findingsDigestLines(const IntegrityCheck::Issue& issue)
{
    const bool custody = issue.code == QLatin1String("custody-hash-mismatch");
    if (issue.values.size() != (custody ? 5 : 3))
        return QString();
    if (issue.code == QLatin1String("copy-mismatch"))
        return SealedCopies::sealedDigest(issue.values.at(1)) + QLatin1Char('\n') +
               SealedCopies::digestAtCheck(issue.values.at(2));
    if (issue.code != QLatin1String("hash-mismatch") && !custody)
        return QString();
    return QCoreApplication::translate("IntegrityVerifier", "%1 recorded: %2")
               .arg(issue.values.at(0), DisplayText::leftToRight(issue.values.at(1))) +
           QLatin1Char('\n') +
           QCoreApplication::translate("IntegrityVerifier", "%1 actual: %2")
               .arg(issue.values.at(0), DisplayText::leftToRight(issue.values.at(2)));
}

// Whether the issue's last two values are the row of the chain of custody
// that names its file: its id and stored description.
bool findingsNamesCustodyRow(const QString& code, const QStringList& values)
{
    if (code == QLatin1String("missing-file"))
        return values.size() == 2;
    return (code == QLatin1String("custody-file-missing") || code == QLatin1String("custody-hash-mismatch")) &&
           values.size() >= 2;
}

// The row of the chain of custody that an issue names, in the window's
// language; empty for any other issue.
QString findingsCustodyRow(const IntegrityCheck::Issue& issue)
{
    if (!findingsNamesCustodyRow(issue.code, issue.values))
        return QString();
    return QCoreApplication::translate("IntegrityVerifier", "Chain of custody row %1: %2")
        .arg(issue.values.at(issue.values.size() - 2),
             DisplayText::leftToRight(RecordTexts::shown(issue.values.last())));
}

// Whether the issue's detail is the archive library's account of why an
// archive could not be read.
bool findingsArchiveFailure(const QString& code)
{
    return code == QLatin1String("archive-error") || code == IntegrityCheck::PasswordCode;
}

// The detail of an issue as the windows show it: the archive library's
// reasons, and the failure of a blockchain stamp beside a missing RFC 3161 one
// (the sealing's stored words), in the window's language.
QString findingsShownDetail(const QString& code, const QString& detail)
{
    if (code == QLatin1String("no-timestamp") && !detail.isEmpty())
        return QCoreApplication::translate("IntegrityVerifier", "Its blockchain time stamp failed too: %1")
            .arg(DisplayText::firstStrong(RecordTexts::shown(detail)));
    return findingsArchiveFailure(code) ? ArchiveFailureText::shown(detail) : detail;
}

bool findingsStampIssue(const QString& code)
{
    return code == QLatin1String("missing-timestamp") || code == QLatin1String("no-timestamp") ||
           code.startsWith(QLatin1String("timestamp-"));
}

} // namespace

QString singleLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return text;
}

// The detail of a file line: an issue that names a row of the chain of custody
// ("#<id> <description>", its stored description in the window's language),
// after the digests of a mismatch; any other detail as the windows show it.
QString lineDetail(const QString& code, const QString& detail, const QStringList& values)
{
    if (!findingsNamesCustodyRow(code, values))
        return singleLine(findingsShownDetail(code, detail));
    const QString row = QStringLiteral("#%1 %2").arg(
        values.at(values.size() - 2), DisplayText::firstStrong(singleLine(RecordTexts::shown(values.last()))));
    if (code != QLatin1String("custody-hash-mismatch") || values.size() != 5)
        return row;
    return QStringLiteral("%1: %2 / %3, ")
               .arg(values.at(0), DisplayText::leftToRight(values.at(1)), DisplayText::leftToRight(values.at(2))) +
           row;
}

QString issueText(const QString& code)
{
    static const QHash<QString, const char*> texts{
        {QStringLiteral("missing-file"), QT_TRANSLATE_NOOP("IntegrityVerifier", "Missing or invalid file")},
        {QStringLiteral("size-mismatch"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "File size mismatch (recorded / actual)")},
        {QStringLiteral("hash-mismatch"), QT_TRANSLATE_NOOP("IntegrityVerifier", "Hash mismatch (recorded / actual)")},
        {QStringLiteral("missing-hash"), QT_TRANSLATE_NOOP("IntegrityVerifier", "Original hash unavailable")},
        {QStringLiteral("missing-manifest"), QT_TRANSLATE_NOOP("IntegrityVerifier", "Hash list unavailable")},
        {QStringLiteral("invalid-manifest"), QT_TRANSLATE_NOOP("IntegrityVerifier", "Invalid hash list")},
        {QStringLiteral("unrecorded-file"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "File not recorded in the hash list")},
        {QStringLiteral("unsafe-archive"), QT_TRANSLATE_NOOP("IntegrityVerifier", "Unsafe or duplicate archive entry")},
        {IntegrityCheck::PasswordCode, QT_TRANSLATE_NOOP("IntegrityVerifier", "A valid archive password is required")},
        {IntegrityCheck::WrongPasswordCode, QT_TRANSLATE_NOOP("IntegrityVerifier", "The archive password is wrong")},
        {QStringLiteral("space-error"), QT_TRANSLATE_NOOP("IntegrityVerifier", "Not enough temporary disk space")},
        {QStringLiteral("write-error"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "Cannot create temporary verification files")},
        {QStringLiteral("read-error"), QT_TRANSLATE_NOOP("IntegrityVerifier", "File could not be read")},
        {QStringLiteral("changed-during-check"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "File changed during verification")},
        {QStringLiteral("cancelled"), QT_TRANSLATE_NOOP("IntegrityVerifier", "Verification cancelled")},
        {QStringLiteral("missing-timestamp"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "RFC 3161 time stamp of the summary missing")},
        {QStringLiteral("no-timestamp"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "Sealed without an RFC 3161 time stamp")},
        {QStringLiteral("timestamp-mismatch"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "RFC 3161 time stamp does not verify for the summary")},
        {QStringLiteral("timestamp-unverifiable"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "RFC 3161 time stamp could not be verified here")},
        {QStringLiteral("timestamp-untrusted"),
         QT_TRANSLATE_NOOP("IntegrityVerifier",
                           "RFC 3161 time stamp of an authority that this machine does not trust")},
        {QStringLiteral("copy-mismatch"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "Copy in the case folder differs from the sealed file (sealed / "
                                                "actual)")},
        {QStringLiteral("custody-file-missing"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "File named by the chain of custody is not in the package")},
        {QStringLiteral("custody-hash-mismatch"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "File differs from its chain-of-custody record (recorded / actual)")},
        {QStringLiteral("unrecorded-evidence-file"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "Evidence file named by no row of the chain of custody")},
        {QStringLiteral("custody-unreadable"),
         QT_TRANSLATE_NOOP("IntegrityVerifier", "The chain of custody could not be read")},
    };
    const char* text = texts.value(code, QT_TRANSLATE_NOOP("IntegrityVerifier", "Archive could not be extracted"));
    return QCoreApplication::translate("IntegrityVerifier", text);
}

QString details(const IntegrityCheck::Record& record)
{
    QStringList lines;
    const IntegrityCheck::Issue* previous = nullptr;
    for (const IntegrityCheck::Issue& issue : record.issues) {
        // The digests of one file that differ stand under one line that names
        // it, not each under a line of its own.
        const bool sameFile = previous && previous->code == QLatin1String("hash-mismatch") &&
                              issue.code == previous->code && issue.path == previous->path;
        previous = &issue;
        if (const QString digests = findingsDigestLines(issue); sameFile && !digests.isEmpty() && !lines.isEmpty()) {
            lines.last() += QLatin1Char('\n') + digests;
            continue;
        }
        QString line = issueText(issue.code);
        // A stamp is named by what it stamps in the case: the check's own copy of
        // it is gone once the check ends.
        if (findingsStampIssue(issue.code))
            line += QStringLiteral(": ") + UntrustedStampText::stamped(QFileInfo(issue.path).fileName());
        else if (!issue.path.isEmpty())
            // One value in its own order, also inside a right-to-left sentence.
            line += QStringLiteral(": ") + DisplayText::leftToRight(issue.path);
        if (issue.code == QLatin1String("timestamp-untrusted") && issue.values.size() == 6)
            line += QLatin1Char('\n') +
                    UntrustedStampText::signedBy(issue.values.at(0), issue.values.at(1), issue.values.at(2)) +
                    QLatin1Char(' ') +
                    UntrustedStampText::advice(issue.values.at(3), issue.values.at(4), issue.values.at(5));
        else if (const QString row = findingsCustodyRow(issue); !row.isEmpty())
            line += QLatin1Char('\n') + row + [&issue] {
                const QString digests = findingsDigestLines(issue);
                return digests.isEmpty() ? QString() : QLatin1Char('\n') + digests;
            }();
        else if (const QString digests = findingsDigestLines(issue); !digests.isEmpty())
            line += QLatin1Char('\n') + digests;
        else if (!issue.detail.isEmpty())
            line += QLatin1Char('\n') + findingsShownDetail(issue.code, issue.detail);
        lines.append(line);
    }
    if (record.issueCount > record.issues.size())
        lines.append(QCoreApplication::translate("IntegrityVerifier", "Additional issues: %1")
                         .arg(record.issueCount - record.issues.size()));
    return lines.join(QLatin1Char('\n'));
}

} // namespace IntegrityFindings
