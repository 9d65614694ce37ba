#pragma once

// Helpers of the tests of password-protected ZIP archives: the second reader
// (bsdtar), header edits that make hostile archives of sound ones, and a watch
// that holds every 7zz child while it searches every process for a secret.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "core/process/ChildProcessEnvironment.h"
#include "tests/support/TestSupport.h"

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace EncryptedZipSupport {

struct Output
{
    int exitCode = -1;
    QByteArray output;
};

// bsdtar (libarchive); its input is a folder, so that a prompt for a passphrase
// fails at once (at the end of an empty input it tries the empty passphrase
// again and again, for seconds, before it gives up). It lists names outside
// ASCII only under a UTF-8 locale, which the environment of our tools has.
inline Output bsdtar(const QStringList& arguments)
{
    QProcess process;
    process.setStandardInputFile(QStringLiteral("/"));
    ChildProcessEnvironment::apply(process);
    process.start(QStringLiteral("/usr/bin/bsdtar"), arguments);
    Output result;
    if (!process.waitForFinished(60000))
        return result;
    result.output = process.readAllStandardOutput();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// Edits both headers of one entry of a ZIP in place with Python (names and modes
// are not covered by the encryption): "name" gives it a new name of the same
// length, "link" the mode of a symbolic link, "size" a smaller declared size.
inline bool patchZip(const QString& path, const QString& entry, const QString& change, const QString& value)
{
    const QString script = QStringLiteral(R"(
import struct, sys
path, entry, change, value = sys.argv[1], sys.argv[2].encode(), sys.argv[3], sys.argv[4]
data = bytearray(open(path, 'rb').read())
end = data.rfind(b'PK\x05\x06')
count, size, at = struct.unpack_from('<HII', data, end + 10)
found = False
for _ in range(count):
    name_len, extra_len, comment_len = struct.unpack_from('<HHH', data, at + 28)
    local = struct.unpack_from('<I', data, at + 42)[0]
    if bytes(data[at + 46:at + 46 + name_len]) == entry:
        found = True
        if change == 'name':
            data[at + 46:at + 46 + name_len] = value.encode()
            data[local + 30:local + 30 + name_len] = value.encode()
        elif change == 'link':
            data[at + 5] = 3
            struct.pack_into('<I', data, at + 38, 0o120777 << 16)
        elif change == 'size':
            struct.pack_into('<I', data, at + 24, int(value))
            struct.pack_into('<I', data, local + 22, int(value))
    at += 46 + name_len + extra_len + comment_len
open(path, 'wb').write(data)
sys.exit(0 if found else 1)
)");
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path, entry, change, value});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Whether any process shows the text in its command line or environment.
inline bool anyProcessShows(const QByteArray& text)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        entry.toInt(&number);
        if (!number)
            continue;
        for (const char* part : {"cmdline", "environ"}) {
            QFile file(QStringLiteral("/proc/%1/%2").arg(entry, QLatin1String(part)));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                return true;
        }
    }
    return false;
}

// The running children of this process whose command is 7zz.
inline QList<pid_t> sevenZipChildren()
{
    QList<pid_t> children;
    for (int child : TestSupport::childProcesses("7zz"))
        children.append(pid_t(child));
    return children;
}

// While it lives, holds each 7zz child of this process that it meets (SIGSTOP),
// searches every process's command line and environment for the secret, and
// lets the child go on.
class PasswordWatch
{
public:
    explicit PasswordWatch(const QByteArray& secret)
        : secret(secret), thread([this] {
              while (!done) {
                  for (pid_t child : sevenZipChildren()) {
                      ::kill(child, SIGSTOP);
                      ++held;
                      if (anyProcessShows(this->secret))
                          shown = true;
                      ::kill(child, SIGCONT);
                  }
              }
          })
    {}
    ~PasswordWatch() { stop(); }
    PasswordWatch(const PasswordWatch&) = delete;
    PasswordWatch& operator=(const PasswordWatch&) = delete;

    void stop()
    {
        done = true;
        if (thread.joinable())
            thread.join();
    }

    const QByteArray secret;
    std::atomic_bool done{false};
    std::atomic_bool shown{false}; // the secret was seen somewhere
    std::atomic_int held{0};       // 7zz children held and searched
    std::thread thread;
};

} // namespace EncryptedZipSupport
