#include "manager/integrity/UntrustedStampText.h"

#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTextTable.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QDateTime>

namespace UntrustedStampText {

namespace {

// A file name, a path, a fingerprint or a time: one left-to-right run, never
// parted by a wrapped line, which a fitted view cuts in the middle where it is
// wider than the line.
QString whole(const QString& value)
{
    return DisplayText::leftToRight(DisplayText::unbroken(value));
}

// A certificate's subject: in its own direction, and never parted by a
// wrapped line either.
QString certificateSubject(const QString& subject)
{
    return DisplayText::firstStrong(DisplayText::unbroken(subject));
}

} // namespace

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
        return whole(fileName);
    id.chop(FileInfo::SummarySuffix.size());
    const QString reply = whole(shown);
    if (TimeStamp::IsIdentifier(Case::Prefix, id))
        return QCoreApplication::translate("UntrustedStampText", "the case summary (%1)").arg(reply);
    if (TimeStamp::IsIdentifier(Acquisition::Prefix, id))
        return QCoreApplication::translate("UntrustedStampText", "the archive of acquisition %1 (%2)")
            .arg(whole(id), reply);
    if (TimeStamp::IsIdentifier(Evidence::Prefix, id))
        return QCoreApplication::translate("UntrustedStampText", "the package of evidence %1 (%2)")
            .arg(whole(id), reply);
    return whole(fileName);
}

QString signer(const QString& subject, const QString& fingerprint)
{
    return QCoreApplication::translate("UntrustedStampText", "%1 (SHA2_256 fingerprint %2)")
        .arg(certificateSubject(subject), whole(fingerprint));
}

QString signedBy(const QString& subject, const QString& fingerprint, const QString& stampTime)
{
    return QCoreApplication::translate("UntrustedStampText", "Signed by %1 at %2.")
        .arg(signer(subject, fingerprint), time(stampTime));
}

QString time(const QString& stampTime)
{
    // A time that reads as a moment in the form the windows show moments.
    const QDateTime moment = TimeStamp::FromStored(stampTime);
    if (moment.isValid())
        return RecordTexts::shownMoment(moment);
    return whole(stampTime.isEmpty() ? QStringLiteral("?") : stampTime);
}

QString advice(const QString& trustFile, const QString& authority, const QString& authorityFingerprint)
{
    if (!authorityFingerprint.isEmpty())
        return QCoreApplication::translate("UntrustedStampText",
                                           "To trust that authority, add its CA certificate %1 to %2.")
            .arg(signer(authority, authorityFingerprint), whole(trustFile));
    if (!authority.isEmpty())
        return QCoreApplication::translate(
                   "UntrustedStampText",
                   "To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry "
                   "that certificate, so its fingerprint cannot be shown here: take it from the authority.")
            .arg(certificateSubject(authority), whole(trustFile));
    return QCoreApplication::translate("UntrustedStampText", "To trust that authority, add its CA certificate to %1.")
        .arg(whole(trustFile));
}

} // namespace UntrustedStampText
