#pragma once

#include "core/sealing/TS.h"

#include <QString>

// The certificate authority that a time stamp's signer chains to, found among
// the certificates that its token carries: the one a person adds to the trusted
// authorities' file to trust that signer.
namespace TimestampAuthority {

// Walks from the signer (a PEM file, whose issuer has the name `issuer`) up the
// certificates of the PEM file `chain`, each link checked by openssl as issued
// by the next, to the first self-issued one: its subject and fingerprint go to
// check.authority and check.authorityFingerprint. Where the chain ends before
// one (the token does not carry it, or openssl could not tell), check.authority
// is the issuer that the last certificate reached names, and no fingerprint.
// The certificates are taken apart into the folder `work`.
void find(const QString& chain, const QString& signer, const QString& issuer, const QString& work,
          const QString& runtime, const TimestampRequestOptions& options, TimestampCheck& check);

} // namespace TimestampAuthority
