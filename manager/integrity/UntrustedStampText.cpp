#include "manager/integrity/UntrustedStampText.h"

#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"

#include <QCoreApplication>

namespace UntrustedStampText {

QString stamped(const QString& fileName)
{
    const QString replyEnd = FileInfo::SummarySuffix + QStringLiteral(".tsr");
    QString id = fileName;
    if (id.endsWith(replyEnd))
        id.chop(replyEnd.size());
    else if (id.endsWith(FileInfo::SummarySuffix))
        id.chop(FileInfo::SummarySuffix.size());
    else
        return DisplayText::firstStrong(fileName);
    const QString reply = DisplayText::firstStrong(id + replyEnd);
    if (TimeStamp::IsIdentifier(Case::Prefix, id))
        return QCoreApplication::translate("UntrustedStampText", "the case summary (%1)").arg(reply);
    if (TimeStamp::IsIdentifier(Acquisition::Prefix, id))
        return QCoreApplication::translate("UntrustedStampText", "the archive of acquisition %1 (%2)")
            .arg(DisplayText::firstStrong(id), reply);
    if (TimeStamp::IsIdentifier(Evidence::Prefix, id))
        return QCoreApplication::translate("UntrustedStampText", "the package of evidence %1 (%2)")
            .arg(DisplayText::firstStrong(id), reply);
    return DisplayText::firstStrong(fileName);
}

QString signer(const QString& subject, const QString& fingerprint)
{
    return QCoreApplication::translate("UntrustedStampText", "%1 (SHA-256 fingerprint %2)")
        .arg(DisplayText::firstStrong(subject), DisplayText::firstStrong(fingerprint));
}

QString signedBy(const QString& subject, const QString& fingerprint, const QString& stampTime)
{
    return QCoreApplication::translate("UntrustedStampText", "Signed by %1 at %2.")
        .arg(signer(subject, fingerprint), time(stampTime));
}

QString time(const QString& stampTime)
{
    return DisplayText::firstStrong(stampTime.isEmpty() ? QStringLiteral("?") : stampTime);
}

QString advice(const QString& trustFile)
{
    return QCoreApplication::translate("UntrustedStampText", "To trust that authority, add its CA certificate to %1.")
        .arg(DisplayText::firstStrong(trustFile));
}

} // namespace UntrustedStampText
