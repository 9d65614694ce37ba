#pragma once

#include <QString>

namespace TlsCertificateDescription {

// The status of an observation as every view of it shows it: how the page load
// ended (a refused certificate's load "FAILED", for which the engine reports a
// certificate status of 0), followed by " · " and the engine's certificate
// status when that is not 0; the certificate status alone when no load status
// was recorded. Apart from the description so that readers without the network
// module share it.
inline QString statusText(const QString& terminalStatus, quint32 certificateStatus)
{
    if (terminalStatus.isEmpty())
        return QString::number(certificateStatus);
    if (certificateStatus == 0)
        return terminalStatus;
    return terminalStatus + QStringLiteral(" \u00B7 ") + QString::number(certificateStatus);
}

} // namespace TlsCertificateDescription
