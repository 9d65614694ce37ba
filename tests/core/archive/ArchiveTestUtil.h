#pragma once

// Helpers of the archive tests: outside programs, trees and unreadable files.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ArchiveTest {

struct Run
{
    int exitCode = -1;
    QByteArray output;
};

// Runs a program to its end; the input (a password for 7zz, for example) goes to
// its standard input.
inline Run run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
               const QString& workingDirectory = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.output = process.readAll();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes files of mode 000 unreadable for this thread even when it runs as root:
// root reads them only through CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, which are
// dropped from the calling thread's effective set (capabilities are per thread)
// and restored at the end of the scope. Tests check that an open really fails.
class UnreadableScope
{
public:
    UnreadableScope()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, saved, sizeof reduced);
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active = ::syscall(SYS_capset, &header, reduced) == 0;
    }
    ~UnreadableScope()
    {
        if (active)
            ::syscall(SYS_capset, &header, saved);
    }
    UnreadableScope(const UnreadableScope&) = delete;
    UnreadableScope& operator=(const UnreadableScope&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool active = false;
};

// Every path below the root, relative and sorted, hidden and special files included.
inline QStringList treeOf(const QString& root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(root).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

inline bool canOpen(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

inline QString sevenZip()
{
    return QStringLiteral("/usr/bin/7zz");
}

} // namespace ArchiveTest
