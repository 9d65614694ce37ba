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

// A cases folder holding the open case "C-1" and a folder for source files.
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
        context.caseDirectory = caseFolder;
        context.caseId = QStringLiteral("C-1");
        context.addedBy = QStringLiteral("Ada Lovelace");
    }

    QString files() const { return caseFolder + QStringLiteral("/files"); }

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
