#pragma once

#include <QString>

// What the windows say of the RFC 3161 time stamps of a case: what each stamps,
// and of one that holds only by the signer certificate it carries, of an
// authority that this machine does not trust, who signed it and what to do.
namespace UntrustedStampText {

// What a stamp stamps in the case, from the file name of its reply, of its
// request or of the summary it stamps ("<id>-summary.json" and ".tsr" or
// ".tsq"): the case summary, an acquisition's archive or an evidence's package,
// with the stamp's file name (the reply's for a summary); any other name as it is.
QString stamped(const QString& fileName);
// The names, paths, fingerprints and times in these texts are each one
// left-to-right isolate, never parted by a wrapped line; the subjects of
// certificates keep their own direction, unparted too.

// The signer (or a CA) by its certificate's subject and SHA-256 fingerprint,
// which tells apart two authorities of one name.
QString signer(const QString& subject, const QString& fingerprint);
// Who signed it and when, as the stamp states.
QString signedBy(const QString& subject, const QString& fingerprint, const QString& stampTime);
// The stamp's time, isolated for a sentence, in the form the windows show
// moments (RecordTexts::shownMoment); "?" when openssl told none.
QString time(const QString& stampTime);
// What to do: the file that takes that authority's CA certificate, and that
// certificate by its subject and fingerprint, the one a person compares with
// the certificate they add (see TimestampCheck::authority): by its name alone
// when the stamp does not carry it, and by neither when nothing is known of it.
QString advice(const QString& trustFile, const QString& authority, const QString& authorityFingerprint);

} // namespace UntrustedStampText
