#pragma once

// Sealed packages for the integrity tests, made by independent tools (7zz,
// coreutils, openssl, Python's zipfile) through the scripts under
// tests/fixtures/integrity.

#include "core/integrity/IntegrityCheck.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace IntegrityFixture {

inline QString script(const QString& name)
{
    return TestSupport::fixture(QStringLiteral("integrity/") + name);
}

inline bool runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                    QByteArray* output = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << process.readAllStandardError();
        return false;
    }
    return true;
}

// A closed case under root: the case folder root/caseId with one package per
// acquisition and the case package root/caseId.zip; the packages' recorded
// sizes and digests as the sealing recorded them.
struct SealedCase
{
    QString caseDirectory;
    IntegrityCheck::Package casePackage;
    QList<IntegrityCheck::Package> acquisitions;
};

inline bool makeSealedCase(const QString& root, const QString& caseId, const QStringList& acquisitionIds,
                           SealedCase* sealed, const QString& password = QString(), const QString& tamper = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!password.isEmpty())
        environment.insert(QStringLiteral("QV_PASSWORD"), password);
    if (!tamper.isEmpty())
        environment.insert(QStringLiteral("QV_TAMPER"), tamper);
    QByteArray output;
    if (!runTool(QStringLiteral("/bin/sh"),
                 QStringList{script(QStringLiteral("sealed-case.sh")), root, caseId} + acquisitionIds, environment,
                 &output))
        return false;
    sealed->caseDirectory = root + QLatin1Char('/') + caseId;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 5)
            continue;
        IntegrityCheck::Package package;
        package.id = QString::fromUtf8(fields.at(0));
        package.size = fields.at(1).toLongLong();
        package.hashes = {{IntegrityCheck::Md5Key, QString::fromLatin1(fields.at(2))},
                          {IntegrityCheck::Sha2Key, QString::fromLatin1(fields.at(3))},
                          {IntegrityCheck::Sha3Key, QString::fromLatin1(fields.at(4))}};
        if (package.id == caseId)
            sealed->casePackage = package;
        else
            sealed->acquisitions.append(package);
    }
    return sealed->acquisitions.size() == acquisitionIds.size() && sealed->casePackage.id == caseId;
}

// One sealed acquisition in the case folder whose chain of custody names its
// files (tests/fixtures/integrity/sealed-custody.py, with its variants); the
// package as the case recorded it.
inline bool makeCustodyPackage(const QString& caseFolder, const QString& id, const QStringList& variants,
                               IntegrityCheck::Package* package)
{
    QByteArray output;
    if (!runTool(QStringLiteral("/usr/bin/python3"),
                 QStringList{script(QStringLiteral("sealed-custody.py")), caseFolder, id} + variants,
                 QProcessEnvironment::systemEnvironment(), &output))
        return false;
    const QList<QByteArray> fields = output.trimmed().split('\t');
    if (fields.size() != 5)
        return false;
    package->id = QString::fromUtf8(fields.at(0));
    package->size = fields.at(1).toLongLong();
    package->hashes = {{IntegrityCheck::Md5Key, QString::fromLatin1(fields.at(2))},
                       {IntegrityCheck::Sha2Key, QString::fromLatin1(fields.at(3))},
                       {IntegrityCheck::Sha3Key, QString::fromLatin1(fields.at(4))}};
    return package->id == id;
}

// A ZIP archive with the given entries, written by Python's zipfile: each entry
// is "name=content", "name/" for a folder, or "name->target" for a symbolic link.
inline bool makeZip(const QString& path, const QStringList& entries)
{
    return runTool(QStringLiteral("/usr/bin/python3"),
                   QStringList{script(QStringLiteral("make-zip.py")), path} + entries,
                   QProcessEnvironment::systemEnvironment());
}

// Every file and folder below a folder, relative to it.
inline QStringList treeOf(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(folder).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

} // namespace IntegrityFixture
