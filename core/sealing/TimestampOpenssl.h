#pragma once

#include "core/sealing/TS.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// One run of the configured openssl program for the time-stamp checks, in the
// run-time folder, bounded as every time-stamp run is (TS.cpp).
namespace TimestampOpenssl {

enum class RunEnd { Succeeded, Failed, NotRun };

// Its standard output in *output and its errors in *errors, when asked for.
RunEnd run(const QStringList& arguments, const QString& runtime, const TimestampRequestOptions& options,
           QByteArray* output = nullptr, QByteArray* errors = nullptr);

// The SHA-256 fingerprint of a certificate's DER bytes, as "openssl x509
// -fingerprint -sha256" shows it (upper-case hexadecimal pairs joined by colons).
QString fingerprint(const QByteArray& der);

} // namespace TimestampOpenssl
