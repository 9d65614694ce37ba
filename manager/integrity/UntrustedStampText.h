#pragma once

#include <QString>

// What the windows say of an RFC 3161 time stamp that holds only by the signer
// certificate it carries, of an authority that this machine does not trust.
namespace UntrustedStampText {

// Who signed it and when, as the stamp states.
QString signedBy(const QString& signer, const QString& stampTime);
// The stamp's time, isolated for a sentence; "?" when openssl told none.
QString time(const QString& stampTime);
// What to do: the file that takes that authority's CA certificate.
QString advice(const QString& trustFile);

} // namespace UntrustedStampText
