#pragma once

// Temporary cases and small helpers of the case file tests.

#include "manager/casefiles/CaseFileStore.h"

#include "core/records/BlockChain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace CaseFileTest {

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Standard output of a program run to its end; empty on failure.
inline QByteArray output(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// Every entry of a folder but "." and "..", sorted.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A cases folder holding the open case "C-1" with its database (empty, as
// SQLite reads an empty file) and a folder for source files.
struct TemporaryCase
{
    QTemporaryDir root;
    QString cases;
    QString caseFolder;
    QString sources;
    CaseFileStore::Context context;

    TemporaryCase()
    {
        cases = root.path() + QStringLiteral("/cases");
        caseFolder = cases + QStringLiteral("/C-1");
        sources = root.path() + QStringLiteral("/sources");
        QDir().mkpath(caseFolder);
        QDir().mkpath(sources);
        writeBytes(database(), QByteArray());
        context.caseDirectory = caseFolder;
        context.caseId = QStringLiteral("C-1");
        context.addedBy = QStringLiteral("Ada Lovelace");
    }

    QString files() const { return caseFolder + QStringLiteral("/files"); }
    QString database() const { return caseFolder + QStringLiteral("/C-1-DB.sqlite"); }

    QString source(const QString& name, const QByteArray& bytes) const
    {
        const QString path = sources + QLatin1Char('/') + name;
        return writeBytes(path, bytes) ? path : QString();
    }

    // The staging folders and the lock file beside the case folder.
    QStringList leftovers() const
    {
        QStringList found;
        for (const QString& name : entries(cases)) {
            if (name != QLatin1String("C-1"))
                found.append(name);
        }
        return found;
    }
};

// Holds the case's lock from another process, as QLockFile writes it.
class LockHolder
{
public:
    bool start(const QString& lockPath)
    {
        const QString script = QStringLiteral(
            "import os, socket, sys, time\n"
            "fd = os.open(sys.argv[1], os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)\n"
            "os.write(fd, ('%d\\n%s\\n%s\\n' % (os.getpid(), os.path.basename(os.readlink('/proc/self/exe')),"
            " socket.gethostname())).encode())\n"
            "os.close(fd)\n"
            "print('ready', flush=True)\n"
            "sys.stdin.read()\n"
            "os.unlink(sys.argv[1])\n");
        m_process.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, lockPath});
        return m_process.waitForReadyRead(20000) && m_process.readLine().trimmed() == "ready";
    }
    ~LockHolder()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

// The blockchain time stamp as the case manager requests it for a case file.
inline QByteArray requestReceipt(const QString& requestId, const QString& hash, const QString& summaryPath,
                                 const QString& workPath)
{
    BlockChain client;
    const BlockchainTiming timing = client.submitBlockchainWithTiming(requestId, hash, workPath, QFileInfo(summaryPath),
                                                                      nullptr, QString(), true, QString(), 30000);
    if (!timing.artifactWritten)
        return {};
    QFile file(workPath + BlockChain::RawFileSuffix);
    if (!file.open(QIODevice::ReadOnly) || file.size() > CaseFileStore::MaxSummaryBytes)
        return {};
    return file.readAll();
}

} // namespace CaseFileTest
