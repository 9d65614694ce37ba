#pragma once

// Closed-case packages made by a script outside our code, and snapshots of
// folders to show what an operation changed.

#include "core/util/DisplayText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace CasePackageFixture {

// OUT/<caseId>.zip and OUT/source-files; false when the script failed.
// stamped: a folder with the acquisition's summary and its time-stamp files.
inline bool make(const QString& out, const QString& caseId, const QString& password = QString(),
                 const QString& variant = QString(), const QString& stamped = QString())
{
    QStringList arguments{QStringLiteral(CASE_PACKAGE_SCRIPT), out, caseId};
    if (!password.isEmpty())
        arguments << QStringLiteral("--password") << password;
    if (!variant.isEmpty())
        arguments << QStringLiteral("--variant") << variant;
    if (!stamped.isEmpty())
        arguments << QStringLiteral("--stamped") << stamped;
    QProcess process;
    process.start(QStringLiteral("python3"), arguments);
    const bool ok =
        process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << process.readAllStandardError();
    return ok;
}

// The import's warning of the package that the script makes, which brings no
// time stamp of its summary nor of its acquisition's: the case's request and
// reply as the warning names them, and the acquisition's reply.
inline QString missingStamps(const QString& caseRequest, const QString& caseReply, const QString& acquisitionId)
{
    const auto whole = [](const QString& name) { return QChar(0x2066) + DisplayText::unbroken(name) + QChar(0x2069); };
    return QStringLiteral("ATTENTION! The case was imported, but its time stamps do not prove it:\n"
                          "RFC 3161 time stamp missing: %1\nRFC 3161 time stamp missing: %2\n"
                          "RFC 3161 time stamp missing: the archive of acquisition %3 (%4)")
        .arg(caseRequest, caseReply, whole(acquisitionId), whole(acquisitionId + QStringLiteral("-summary.json.tsr")));
}

inline QByteArray sha256(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

// Every entry below the folder (links not followed) with its kind and content
// hash, except the top-level names left out.
inline QMap<QString, QByteArray> snapshot(const QString& folder, const QStringList& leaveOut = {})
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (leaveOut.contains(relative.section(QLatin1Char('/'), 0, 0)))
            continue;
        const QFileInfo info(path);
        entries.insert(relative, info.isSymLink() ? QByteArray("link")
                                 : info.isDir()   ? QByteArray("dir")
                                                  : sha256(path));
    }
    return entries;
}

} // namespace CasePackageFixture
