#pragma once

// The standard tools that confirm the text security operations: digests,
// Base64, hexadecimal and URL decoding, strict UTF-8 and Python's libraries.

#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextSecurityOracles {

// The standard output of program for input; empty and *ok false when it fails.
inline QByteArray output(const QString& program, const QStringList& arguments, const QByteArray& input,
                         bool* ok = nullptr)
{
    int exitCode = -1;
    const QByteArray bytes = TestSupport::runWithInput(program, arguments, input, &exitCode);
    if (ok)
        *ok = exitCode == 0;
    return exitCode == 0 ? bytes : QByteArray();
}

// The first word that md5sum, sha1sum, sha256sum or sha512sum prints for input.
inline QString digest(const QString& program, const QByteArray& input)
{
    return QString::fromLatin1(output(program, {}, input).split(' ').value(0));
}

// Python 3 running script (standard input is input); its standard output.
inline QByteArray python(const QString& script, const QByteArray& input = QByteArray(), bool* ok = nullptr)
{
    return output(QStringLiteral("python3"), {QStringLiteral("-c"), script}, input, ok);
}

// Whether the bytes are valid UTF-8 by Python's strict decoder.
inline bool isStrictUtf8(const QByteArray& bytes)
{
    bool ok = false;
    python(QStringLiteral("import sys; sys.stdin.buffer.read().decode('utf-8')"), bytes, &ok);
    return ok;
}

} // namespace TextSecurityOracles
