#include "core/firebird/FirebirdEmbedded.h"

#include "core/process/TemporaryRunFolder.h"
#include "core/util/CheckedSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <cstdio>

#include <unistd.h>

namespace {

QMutex prepareMutex;
bool prepared = false;
bool preparedOk = false;
QString lastPrepareError;
// The lock folder of this process's engine, removed at the process's exit,
// after the engine's own clean-up (registered later, at its first use); null
// when FIREBIRD_LOCK was set from outside.
std::unique_ptr<TemporaryRunFolder> processLockFolder;
// The folder that holds the lock folders of this process and of its tools.
QString lockFolderParent;

QString environmentText(const char* name)
{
    return qEnvironmentVariable(name);
}

// A name beside the path for a new entry that replaces it in one step.
QString temporarySibling(const QString& path)
{
    return QStringLiteral("%1.new-%2-%3").arg(path).arg(::getpid()).arg(QRandomGenerator::global()->generate());
}

// Puts the entry at temporary in place of path in one step (rename replaces).
bool replaceEntry(const QString& temporary, const QString& path)
{
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    QFile::remove(temporary);
    return false;
}

bool linkEntry(const QString& source, const QString& link)
{
    const QFileInfo existing(link);
    if (existing.isSymLink()) {
        if (existing.symLinkTarget() == source)
            return true;
    } else if (existing.exists()) {
        return true;
    }
    // Replaced in one step: an engine of another process never misses it.
    const QString temporary = temporarySibling(link);
    if (!QFile::link(source, temporary))
        return QFileInfo(link).exists();
    return replaceEntry(temporary, link) || QFileInfo(link).exists();
}

// A file of the root that is ours: a link left by an older layout is removed
// first, since writing through it would change the installed engine's file.
bool writeIfDifferent(const QString& path, const QByteArray& content)
{
    if (QFileInfo(path).isSymLink() && !QFile::remove(path) && QFileInfo(path).isSymLink())
        return false;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return true;
    file.close();
    return CheckedSaveFile::writeFile(path, content, CheckedSaveFile::Content::Plain);
}

bool sameContent(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!a.atEnd()) {
        if (a.read(chunk) != b.read(chunk))
            return false;
    }
    return true;
}

// A copy of the module in place of target, unless target holds the same bytes
// already. The copy is replaced in one step: an engine that has the old one
// loaded keeps it.
bool installModule(const QString& source, const QString& target)
{
    if (QFileInfo(target).isFile() && !QFileInfo(target).isSymLink() && sameContent(source, target))
        return true;
    const QString temporary = temporarySibling(target);
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary)) {
        QFile::remove(temporary);
        return false;
    }
    QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return replaceEntry(temporary, target);
}

enum class ModuleEntries { Linked, Copied };

// A real folder of the root (an older layout linked the installed one) that
// mirrors an installed folder: links to its entries, but shared objects are
// copied when the engine loads them from the root, since it refuses a module
// reached through a link. The entry named skipped stays the root's own.
bool layOutFolder(const QString& folder, const QString& installed, ModuleEntries modules, const QString& skipped,
                  QString* error)
{
    if (QFileInfo(folder).isSymLink() && !QFile::remove(folder) && QFileInfo(folder).isSymLink()) {
        *error = QStringLiteral("unable to replace the link %1").arg(folder);
        return false;
    }
    if (!QDir().mkpath(folder) || QFileInfo(folder).isSymLink()) {
        *error = QStringLiteral("unable to create the folder %1").arg(folder);
        return false;
    }
    // An empty name mirrors nothing (not the current folder).
    const QFileInfoList entries =
        installed.isEmpty()
            ? QFileInfoList()
            : QDir(installed).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == skipped)
            continue;
        const QString target = folder + QLatin1Char('/') + entry.fileName();
        const bool copied = modules == ModuleEntries::Copied && entry.isFile() && !entry.isSymLink() &&
                            entry.fileName().endsWith(QLatin1String(".so"));
        if (copied ? !installModule(entry.absoluteFilePath(), target) : !linkEntry(entry.absoluteFilePath(), target)) {
            *error = QStringLiteral("unable to put %1 into %2").arg(entry.absoluteFilePath(), folder);
            return false;
        }
    }
    return true;
}

// The root's plugins folder: links to the installed plugins, which the engine
// loads from the installed folder, and udr/ with the full-text module.
bool layOutPlugins(const QString& plugins, const QString& installedPlugins, const QString& module, QString* error)
{
    const QString udr = QStringLiteral("udr");
    if (!layOutFolder(plugins, installedPlugins, ModuleEntries::Linked, udr, error) ||
        !layOutFolder(plugins + QLatin1Char('/') + udr, QString(), ModuleEntries::Copied, QString(), error))
        return false;
    const QString target = plugins + QStringLiteral("/udr/") + QLatin1String(FirebirdEmbedded::FullTextModule);
    if (QFileInfo(module).isFile() && !installModule(module, target)) {
        *error = QStringLiteral("unable to copy %1 into %2").arg(module, plugins);
        return false;
    }
    return true;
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
    QString root = !runtime.isEmpty() && QFileInfo(runtime).isWritable()
                       ? runtime + QStringLiteral("/quorvex-firebird")
                       : QDir::tempPath() + QStringLiteral("/quorvex-firebird-%1").arg(::getuid());

    if (environmentText(RootVariable).isEmpty()) {
        const QString install = installRoot();
        if (install.isEmpty()) {
            lastPrepareError = QStringLiteral("no embedded Firebird engine was found");
            return false;
        }
        QString error;
        if (!layOutRoot(root, install, QCoreApplication::applicationDirPath(), &error)) {
            lastPrepareError = error;
            return false;
        }
        // The engine compares the real path of a module with the path it
        // loaded: the root is named without links.
        root = QFileInfo(root).canonicalFilePath();
        qputenv(RootVariable, QFile::encodeName(root));
    }
    const QString lockDir = environmentText(LockVariable);
    // A folder named in the environment that prepare made is a parent's: this
    // process makes its own.
    if (lockDir.isEmpty() || lockDir == environmentText(ProcessLockVariable)) {
        TemporaryRunFolder::removeEnded(root, QLatin1String(LockFolderPrefix));
        auto folder = std::make_unique<TemporaryRunFolder>(root, QLatin1String(LockFolderPrefix));
        QString error;
        const QString path = folder->path(&error);
        if (path.isEmpty()) {
            lastPrepareError = QStringLiteral("unable to create a Firebird lock folder: %1").arg(error);
            return false;
        }
        qputenv(LockVariable, QFile::encodeName(path));
        qputenv(ProcessLockVariable, QFile::encodeName(path));
        processLockFolder = std::move(folder);
    }
    lockFolderParent = root;
    if (environmentText(TemporaryVariable).isEmpty()) {
        const QString tmpDir = root + QStringLiteral("/tmp");
        if (QDir().mkpath(tmpDir))
            qputenv(TemporaryVariable, QFile::encodeName(tmpDir));
    }
    preparedOk = true;
    return true;
}

bool FirebirdEmbedded::layOutRoot(const QString& root, const QString& install, const QString& moduleFolder,
                                  QString* error)
{
    // Embedded access only: no network provider, and Super mode so that
    // a database file is opened by one process at a time. With forced
    // writes off the engine never syncs (MaxUnflushedWrites acts on
    // Windows only): the body store syncs the file after each commit.
    const QByteArray config = "Providers = Engine12\n"
                              "ServerMode = Super\n"
                              "UdfAccess = None\n"
                              "MaxUnflushedWrites = 0\n";
    // The UDR engine from the installed plugins, its modules from this root.
    const QByteArray plugins = "Plugin = UDR {\n"
                               "\tModule = $(dir_plugins)/udr_engine\n"
                               "\tConfig = UDR_config\n"
                               "}\n"
                               "\n"
                               "Config = UDR_config {\n"
                               "\tpath = $(root)/plugins/udr\n"
                               "}\n";
    if (!QDir().mkpath(root) || QFileInfo(root).ownerId() != ::getuid() ||
        !QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        !writeIfDifferent(root + QStringLiteral("/firebird.conf"), config) ||
        !writeIfDifferent(root + QStringLiteral("/plugins.conf"), plugins)) {
        *error = QStringLiteral("unable to write the Firebird configuration in %1").arg(root);
        return false;
    }
    // The character sets' module is loaded from the root's intl folder.
    if (!layOutFolder(root + QStringLiteral("/intl"), install + QStringLiteral("/intl"), ModuleEntries::Copied,
                      QString(), error))
        return false;
    for (const char* entry : {"firebird.msg", "UDF"}) {
        const QString name = QString::fromLatin1(entry);
        const QString source = install + QLatin1Char('/') + name;
        if (QFileInfo::exists(source) && !linkEntry(source, root + QLatin1Char('/') + name)) {
            *error = QStringLiteral("unable to link %1 into %2").arg(source, root);
            return false;
        }
    }
    return layOutPlugins(root + QStringLiteral("/plugins"), install + QStringLiteral("/plugins"),
                         moduleFolder + QLatin1Char('/') + QLatin1String(FullTextModule), error);
}

QString FirebirdEmbedded::prepareError()
{
    QMutexLocker lock(&prepareMutex);
    return lastPrepareError;
}

bool FirebirdEmbedded::toolEnvironment(QProcessEnvironment& environment, std::unique_ptr<TemporaryRunFolder>* toolLock,
                                       QString* error)
{
    if (!prepare()) {
        if (error)
            *error = prepareError();
        return false;
    }
    for (const char* name : {RootVariable, TemporaryVariable}) {
        const QString value = environmentText(name);
        if (!value.isEmpty())
            environment.insert(QLatin1String(name), value);
    }
    environment.remove(QLatin1String(ProcessLockVariable));
    QMutexLocker lock(&prepareMutex);
    if (!processLockFolder) {
        environment.insert(QLatin1String(LockVariable), environmentText(LockVariable));
        return true;
    }
    auto folder = std::make_unique<TemporaryRunFolder>(lockFolderParent, QLatin1String(LockFolderPrefix));
    const QString path = folder->path(error);
    if (path.isEmpty())
        return false;
    environment.insert(QLatin1String(LockVariable), path);
    *toolLock = std::move(folder);
    return true;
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
