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
    // A summary's stamp (its reply or its request) is named as given; the
    // summary itself by its reply.
    QString id = fileName;
    QString shown = fileName;
    if (id.endsWith(QLatin1String(".tsr")) || id.endsWith(QLatin1String(".tsq")))
        id.chop(4);
    else
        shown += QStringLiteral(".tsr");
    if (!id.endsWith(FileInfo::SummarySuffix))
        return DisplayText::firstStrong(fileName);
    id.chop(FileInfo::SummarySuffix.size());
    const QString reply = DisplayText::firstStrong(shown);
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
