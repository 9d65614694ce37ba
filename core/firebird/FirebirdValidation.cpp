/*
 * Records an open database by a marker file kept apart from it, and runs gfix on a database in a
 * child process. Ask leftOpen() before markOpen(), which creates the same marker and so hides that
 * an earlier process left one. validate() blocks until gfix ends or times out, and reports each
 * failure in its Outcome.
 */
#include "core/firebird/FirebirdValidation.h"

#include "core/firebird/FirebirdEmbedded.h"
#include "core/process/CharacterLocale.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/services/ServiceSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace {

// A validation of a large file takes minutes; a hung one does not hold the open forever.
constexpr int ValidationTimeoutMs = 30 * 60 * 1000;

// Hashing the absolute path gives a flat name of 64 hex digits whatever the path's length or
// characters. Links are not resolved, so the calls for one database must reach it by the same
// path.
QString markerPath(const QString& databasePath)
{
    const QByteArray name = QFileInfo(databasePath).absoluteFilePath().toUtf8();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/open-traffic-databases/") +
           QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex());
}

} // namespace

bool FirebirdValidation::leftOpen(const QString& databasePath)
{
    return QFileInfo::exists(markerPath(databasePath));
}

bool FirebirdValidation::markOpen(const QString& databasePath)
{
    const QString marker = markerPath(databasePath);
    if (!QDir().mkpath(QFileInfo(marker).absolutePath()))
        return false;
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The path, for whoever looks at a leftover marker.
    return file.write(QFileInfo(databasePath).absoluteFilePath().toUtf8()) >= 0 && file.flush();
}

void FirebirdValidation::markClosed(const QString& databasePath)
{
    QFile::remove(markerPath(databasePath));
}

FirebirdValidation::Outcome FirebirdValidation::validate(const QString& databasePath, bool readOnly)
{
    Outcome outcome;
    const QString program = ServiceSettings::value(ServiceSettings::GfixProgram);
    // A bare name would be searched for in PATH; an empty setting is refused here too.
    if (!QFileInfo(program).isAbsolute()) {
        outcome.errorText = QStringLiteral("the gfix program is not an absolute path: %1").arg(program);
        return outcome;
    }
    QProcessEnvironment environment;
    // Declared before gfix, so it is destroyed after it: the lock folder must outlast the process
    // that uses it.
    std::unique_ptr<TemporaryRunFolder> toolLock;
    QString error;
    if (!FirebirdEmbedded::toolEnvironment(environment, &toolLock, &error)) {
        outcome.errorText = QStringLiteral("gfix could not be prepared: %1").arg(error);
        return outcome;
    }
    // User and password travel in the environment, as arguments show in the process list.
    environment.insert(QStringLiteral("ISC_USER"), FirebirdEmbedded::user());
    if (!FirebirdEmbedded::password().isEmpty())
        environment.insert(QStringLiteral("ISC_PASSWORD"), FirebirdEmbedded::password());

    QStringList arguments{QStringLiteral("-v"), QStringLiteral("-full")};
    if (readOnly)
        arguments << QStringLiteral("-no_update");
    arguments << QFileInfo(databasePath).absoluteFilePath();
    QProcess gfix;
    gfix.setProcessEnvironment(CharacterLocale::withUtf8Characters(environment));
    gfix.start(program, arguments);
    if (!gfix.waitForStarted()) {
        outcome.errorText = QStringLiteral("gfix could not be started: %1").arg(gfix.errorString());
        return outcome;
    }
    if (!gfix.waitForFinished(ValidationTimeoutMs)) {
        gfix.kill();
        // Waits for the killed process to be gone before toolLock goes out of scope.
        gfix.waitForFinished();
        outcome.errorText = QStringLiteral("gfix did not finish within %1 s").arg(ValidationTimeoutMs / 1000);
        return outcome;
    }
    outcome.ran = gfix.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = gfix.exitCode();
    outcome.output = QString::fromLocal8Bit(gfix.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromLocal8Bit(gfix.readAllStandardError()).trimmed();
    // Error text that comes with exit code 0 joins the output, so that clean() is false: no
    // standard output and "x" on standard error give the output "x".
    if (!outcome.ran || outcome.exitCode != 0)
        outcome.errorText = QStringLiteral("gfix failed (exit code %1): %2").arg(outcome.exitCode).arg(errors);
    else if (!errors.isEmpty())
        outcome.output += (outcome.output.isEmpty() ? QString() : QStringLiteral("\n")) + errors;
    return outcome;
}
