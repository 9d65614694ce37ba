#include "manager/integrity/UntrustedStampText.h"

#include "core/util/DisplayText.h"

#include <QCoreApplication>

namespace UntrustedStampText {

QString signedBy(const QString& signer, const QString& stampTime)
{
    return QCoreApplication::translate("UntrustedStampText", "Signed by %1 at %2.")
        .arg(DisplayText::firstStrong(signer), time(stampTime));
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
