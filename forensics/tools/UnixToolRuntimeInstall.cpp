// Installation of a downloaded release as a new user runtime (checked, staged,
// inspected, then moved into place and made active under the update lock), the
// Tor bundle's unpacking, and the refresh that callers run.

#include "forensics/tools/ToolRuntimeSupport.h"
#include "forensics/tools/UnixToolRuntime.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLockFile>
#include <QTemporaryDir>
#include <QUuid>

#include <stdexcept>

using ToolRuntimeSupport::require;
using ToolRuntimeSupport::run;

namespace {

// Absolute paths, so the PATH of the environment has no say in which tar or unzip is started.
constexpr const char* TarProgram = "/usr/bin/tar";
constexpr const char* UnzipProgram = "/usr/bin/unzip";
constexpr int ListTimeoutMs = 30000;
constexpr int ExtractTimeoutMs = 60000;

// Skipping empty parts keeps the final newline from counting as an entry, so "tor/\ntor/tor\n"
// gives two lines, and guarantees that each line has a first character for the type check in
// unpackTor.
QStringList toolRuntimeLines(const QByteArray& output)
{
    return QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Lists the archive twice, by plain names and with details, and judges every entry before anything
// is extracted. The target must not exist yet, because it comes into being by a rename; afterwards
// it holds the program folder's content with "data" and "docs" beside it.
void ToolRuntimeSupport::unpackTor(const QString& archive, const QString& target, const QString& extraction)
{
    const QString tar = QLatin1String(TarProgram);
    const QStringList names =
        toolRuntimeLines(run(tar, {QStringLiteral("-tzf"), archive}, QString(), ExtractTimeoutMs, QString()));
    const QStringList details =
        toolRuntimeLines(run(tar, {QStringLiteral("-tvzf"), archive}, QString(), ExtractTimeoutMs, QString()));
    // Both listings must describe the same entries, one line each; a differing count would mean
    // that some entry was judged by only one of the two checks below.
    require(!names.isEmpty() && names.size() == details.size(), QStringLiteral("Invalid Tor archive listing"));
    for (const QString& name : names) {
        // The name is compared part by part: "data/../x" is refused, while "data/a..b" passes
        // because no whole part equals "..".
        const bool safe = !name.startsWith(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                          !name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
        require(safe, QStringLiteral("Unsafe Tor archive path"));
    }
    for (const QString& detail : details) {
        // The detailed listing begins each line with the entry type: "-" for a regular file, "d"
        // for a folder. Symbolic and hard links show other letters and stop the unpacking here.
        const QChar type = detail.at(0);
        require(type == QLatin1Char('-') || type == QLatin1Char('d'),
                QStringLiteral("Tor archive links are not permitted"));
    }
    run(tar,
        {QStringLiteral("-xzf"), archive, QStringLiteral("-C"), extraction, QStringLiteral("tor"),
         QStringLiteral("data"), QStringLiteral("docs")},
        QString(), ExtractTimeoutMs, QString());
    // This rename creates the target, so it has to come before "data" and "docs" are moved into
    // it.
    require(QDir().rename(extraction + QStringLiteral("/tor"), target), QStringLiteral("Cannot stage Tor runtime"));
    for (const QString& name : {QStringLiteral("data"), QStringLiteral("docs")})
        require(QDir().rename(extraction + QLatin1Char('/') + name, target + QLatin1Char('/') + name),
                QStringLiteral("Cannot stage Tor data/licenses"));
}

// Runs from the cheapest check to the final switch: digests first, then the lock, the staging, a
// deep inspection, the move and last the pointer. Payloads must be in the order of release.assets.
// Every refusal before the move leaves the active runtime as it was.
UnixToolRuntime::Runtime UnixToolRuntime::install(const Paths& paths, const Release& release,
                                                  const QList<QByteArray>& payloads)
{
    // The platform must also be that of the running machine, since the deep inspection below
    // starts the new programs.
    require(release.platform == paths.platform && platformTag() == paths.platform && QDir::isAbsolutePath(paths.user),
            QStringLiteral("Wrong runtime target"));
    const qsizetype expected = release.group == Group::video ? 2 : 1;
    require(payloads.size() == release.assets.size() && payloads.size() == expected,
            QStringLiteral("Incomplete download set"));
    for (qsizetype i = 0; i < payloads.size(); ++i) {
        const QString digest =
            QString::fromLatin1(QCryptographicHash::hash(payloads.at(i), QCryptographicHash::Sha256).toHex());
        require(digest == release.assets.at(i).sha256, QStringLiteral("Package checksum mismatch"));
    }
    require(QDir().mkpath(paths.user), QStringLiteral("Cannot create user runtime directory"));

    // Without an age limit: only a lock whose holder process is gone is stale.
    QLockFile lock(paths.user + QStringLiteral("/update.lock"));
    // The lock file lies in the user folder, which is why that folder is created first. tryLock(0)
    // does not wait: a second update fails at once.
    lock.setStaleLockTime(0);
    require(lock.tryLock(0), QStringLiteral("Another tool update is running"));

    const QStringList tools = UnixToolRuntime::tools(release.group);
    // Read again under the lock, because another process may have installed something since the
    // caller looked. If any tool is newer here than in the release, the installation stops:
    // installed 2024.08.06 against 2024.07.25 compares as 1. If nothing is older, the current
    // runtime is returned unchanged.
    const Runtime current = select(paths, release.group, true);
    if (current.isValid()) {
        for (const QString& tool : tools)
            require(compareVersions(current.versions.value(tool).toString(), release.versions.value(tool).toString()) <=
                        0,
                    QStringLiteral("A newer runtime is already installed; check for updates again"));
        if (!needsUpdate(current, release))
            return current;
    }

    // Removed with its content however the installation ends.
    QTemporaryDir stage(paths.user + QStringLiteral("/stage-XXXXXX"));
    // Staging inside the user folder lets the later rename move the payload without copying. The
    // downloaded archives stay beside the payload, not in it, so they never enter the manifest.
    require(stage.isValid(), QStringLiteral("Cannot stage runtime update"));
    const QString payload = stage.filePath(QStringLiteral("payload"));
    if (release.group == Group::video) {
        require(QDir().mkdir(payload), QStringLiteral("Cannot stage video tools"));
        ToolRuntimeSupport::write(payload + QStringLiteral("/yt-dlp"), payloads.at(0));
        const QString archive = stage.filePath(QStringLiteral("deno.zip"));
        ToolRuntimeSupport::write(archive, payloads.at(1));
        const QString unzip = QLatin1String(UnzipProgram);
        // The -Z1 option prints one entry name per line, so equality with "deno" proves a single
        // entry of that name. Extraction then goes through standard output, and unzip itself picks
        // no file path.
        const QString entries =
            QString::fromUtf8(run(unzip, {QStringLiteral("-Z1"), archive}, QString(), ListTimeoutMs, QString()))
                .trimmed();
        require(entries == QLatin1String("deno"), QStringLiteral("Unexpected Deno archive layout"));
        ToolRuntimeSupport::write(payload + QStringLiteral("/deno"),
                                  run(unzip, {QStringLiteral("-p"), archive, QStringLiteral("deno")}, QString(),
                                      ExtractTimeoutMs, QString()));
    } else {
        const QString archive = stage.filePath(QStringLiteral("tor.tar.gz"));
        ToolRuntimeSupport::write(archive, payloads.at(0));
        ToolRuntimeSupport::unpackTor(archive, payload, stage.path());
    }
    // The user's own programs, in the user's own folder.
    const QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString& tool : tools)
        require(QFile::setPermissions(payload + QLatin1Char('/') + tool, executable),
                QStringLiteral("Cannot set executable permission"));
    // The manifest hashes the files as they are now, so nothing in the payload may change after
    // this step.
    writeManifest(payload, release.group, paths.platform, release.versions);
    require(inspect(payload, release.group, paths.platform, true).isValid(),
            QStringLiteral("Downloaded tools failed executable/version validation"));

    const QString name = QStringLiteral("runtime-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString folder = paths.user + QLatin1Char('/') + name;
    // Move first, pointer second: current.json never names a folder that is not completely in
    // place. If the pointer cannot be written, the moved folder is removed again.
    require(QDir().rename(payload, folder), QStringLiteral("Cannot install verified tool runtime"));
    try {
        ToolRuntimeSupport::write(
            paths.user + QStringLiteral("/current.json"),
            QJsonDocument(QJsonObject{{QStringLiteral("directory"), name}}).toJson(QJsonDocument::Indented));
    } catch (const std::runtime_error&) {
        QDir(folder).removeRecursively();
        throw;
    }
    // A shallow inspection is enough, as the programs already ran in the staging folder; the
    // manifest uses relative paths and therefore survives the move.
    return inspect(folder, release.group, paths.platform, false);
}

UnixToolRuntime::Result UnixToolRuntime::refresh(const Paths& paths, Group group, bool download, const Sources& sources)
{
    Result result;
    try {
        require(!paths.user.isEmpty() && !paths.product.isEmpty(),
                QStringLiteral("Product runtime paths are not initialized"));
        // Selected before the network is used, so a failed look-up or download still hands the
        // caller the installed runtime together with the error text.
        result.runtime = select(paths, group, true);
        result.release = latest(group, paths.platform, sources);
        result.updateAvailable = needsUpdate(result.runtime, result.release);
        if (result.updateAvailable && download) {
            QList<QByteArray> payloads;
            // Payloads are kept in memory in asset order, which is the order install expects.
            for (const Asset& asset : result.release.assets)
                payloads.append(ToolRuntimeSupport::fetch(asset.url, ReleaseFileLimit, sources));
            result.runtime = install(paths, result.release, payloads);
            // Reached only when install did not throw; after a failed download or installation the
            // flag stays true beside the error.
            result.updateAvailable = false;
        }
    } catch (const std::runtime_error& error) {
        result.error = QString::fromUtf8(error.what());
    }
    return result;
}
