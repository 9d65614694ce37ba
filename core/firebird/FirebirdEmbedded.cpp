#include "core/firebird/FirebirdEmbedded.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <unistd.h>

namespace {

QMutex prepareMutex;
bool prepared = false;
bool preparedOk = false;
QString lastPrepareError;

QString environmentText(const char* name)
{
    return qEnvironmentVariable(name);
}

bool linkEntry(const QString& source, const QString& link)
{
    const QFileInfo existing(link);
    if (existing.isSymLink()) {
        if (existing.symLinkTarget() == source)
            return true;
        QFile::remove(link);
    } else if (existing.exists()) {
        return true;
    }
    // Another process may make the same link at the same moment.
    return QFile::link(source, link) || QFileInfo(link).exists();
}

bool writeIfDifferent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return true;
    file.close();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    return out.write(content) == content.size() && out.commit();
}

} // namespace

QString FirebirdEmbedded::installRoot()
{
    QStringList candidates;
    const QString configured = environmentText(InstallRootVariable);
    if (!configured.isEmpty())
        candidates << configured;
    candidates << QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0") << QStringLiteral("/usr/lib/firebird/3.0")
               << QStringLiteral("/opt/firebird");
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate + QStringLiteral("/plugins/libEngine12.so")))
            return candidate;
    }
    return {};
}

bool FirebirdEmbedded::prepare()
{
    QMutexLocker lock(&prepareMutex);
    if (prepared)
        return preparedOk;
    prepared = true;

    // A folder of this user's own: the runtime folder, else one in the temporary folder.
    const QString runtime = environmentText("XDG_RUNTIME_DIR");
    const QString root = !runtime.isEmpty() && QFileInfo(runtime).isWritable()
                             ? runtime + QStringLiteral("/quorvex-firebird")
                             : QDir::tempPath() + QStringLiteral("/quorvex-firebird-%1").arg(::getuid());

    if (environmentText("FIREBIRD").isEmpty()) {
        const QString install = installRoot();
        if (install.isEmpty()) {
            lastPrepareError = QStringLiteral("no embedded Firebird engine was found");
            return false;
        }
        // Embedded access only: no network provider, and Super mode so that
        // a database file is opened by one process at a time. With forced
        // writes off the engine never syncs (MaxUnflushedWrites acts on
        // Windows only): the body store syncs the file after each commit.
        const QByteArray config = "Providers = Engine12\n"
                                  "ServerMode = Super\n"
                                  "UdfAccess = None\n"
                                  "MaxUnflushedWrites = 0\n";
        if (!QDir().mkpath(root) || QFileInfo(root).ownerId() != ::getuid() ||
            !QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            !writeIfDifferent(root + QStringLiteral("/firebird.conf"), config)) {
            lastPrepareError = QStringLiteral("unable to write the Firebird configuration in %1").arg(root);
            return false;
        }
        for (const char* entry : {"plugins", "intl", "firebird.msg", "plugins.conf", "UDF"}) {
            const QString name = QString::fromLatin1(entry);
            const QString source = install + QLatin1Char('/') + name;
            if (QFileInfo::exists(source) && !linkEntry(source, root + QLatin1Char('/') + name)) {
                lastPrepareError = QStringLiteral("unable to link %1 into %2").arg(source, root);
                return false;
            }
        }
        qputenv("FIREBIRD", QFile::encodeName(root));
    }
    if (environmentText("FIREBIRD_LOCK").isEmpty()) {
        const QString lockDir = root + QStringLiteral("/lock");
        if (!QDir().mkpath(lockDir)) {
            lastPrepareError = QStringLiteral("unable to create the Firebird lock folder %1").arg(lockDir);
            return false;
        }
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir));
    }
    if (environmentText("FIREBIRD_TMP").isEmpty()) {
        const QString tmpDir = root + QStringLiteral("/tmp");
        if (QDir().mkpath(tmpDir))
            qputenv("FIREBIRD_TMP", QFile::encodeName(tmpDir));
    }
    preparedOk = true;
    return true;
}

QString FirebirdEmbedded::prepareError()
{
    QMutexLocker lock(&prepareMutex);
    return lastPrepareError;
}

QString FirebirdEmbedded::user()
{
    const QString value = environmentText(UserVariable);
    return value.isEmpty() ? QStringLiteral("SYSDBA") : value;
}

QString FirebirdEmbedded::password()
{
    return environmentText(PasswordVariable);
}

QString FirebirdEmbedded::seedDatabase()
{
    const QString value = environmentText(SeedVariable);
    if (!value.isEmpty())
        return QFileInfo(value).absoluteFilePath();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/DATABASE.FDB");
}
