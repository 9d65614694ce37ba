/*
 * Unpacks an embedded yt-dlp extractor module into a cache folder and tells yt-dlp where to find
 * it. prepare is the entry for a run: it has arguments install the module, then asks
 * knowsPluginDirectories whether the program accepts the folder as an option. If not, it passes
 * the folder through the environment instead, so the caller must start the process with the
 * environment it handed in.
 */
#include "forensics/tools/YtDlpFacebookPlugin.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/process/ChildProcessEnvironment.h"
#include "core/util/CheckedSaveFile.h"

namespace {

const QString Domain = QStringLiteral("facebook.com");
// ModulePath begins with this folder, and prepare relies on that to reach the package from the
// plug-in root.
const QString PackageFolder = QStringLiteral("quorvex");
const QString ModulePath = QStringLiteral("quorvex/yt_dlp_plugins/extractor/quorvex_facebook.py");
constexpr int HelpWaitMs = 30000;

} // namespace

bool YtDlpFacebookPlugin::appliesTo(const QString& url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return false;
    const QString host = parsed.host(QUrl::FullyDecoded).toLower();
    // The leading dot admits "m.facebook.com" but not "notfacebook.com".
    return host == Domain || host.endsWith(QLatin1Char('.') + Domain);
}

QStringList YtDlpFacebookPlugin::arguments(const QString& url, const QString& cacheRoot)
{
    if (!appliesTo(url))
        return {};
    QFile resource(QString::fromLatin1(Resource));
    if (!resource.open(QIODevice::ReadOnly)) {
        qWarning() << "yt-dlp Facebook compatibility plugin resource is unavailable";
        return {};
    }
    const QByteArray module = resource.readAll();
    if (module.isEmpty()) {
        qWarning() << "yt-dlp Facebook compatibility plugin resource is empty";
        return {};
    }
    const QString cache =
        cacheRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : cacheRoot;
    if (cache.isEmpty()) {
        qWarning() << "yt-dlp Facebook compatibility plugin cache is unavailable";
        return {};
    }
    // The folder is named after the content's hash, so a changed module gets a new folder and
    // leaves the earlier copy untouched.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(module, QCryptographicHash::Sha256).toHex());
    const QString root = QFileInfo(QDir(cache).filePath(QStringLiteral("quorvex-yt-dlp/") + digest)).absoluteFilePath();
    const QString path = QDir(root).filePath(ModulePath);
    QFile existing(path);
    // The content is compared, not just the file's presence, so a damaged or partial copy is
    // written again.
    const bool inPlace = existing.open(QIODevice::ReadOnly) && existing.readAll() == module;
    existing.close();
    if (!inPlace) {
        CheckedSaveFile output(path);
        const bool folder = QDir().mkpath(QFileInfo(path).absolutePath());
        if (!folder || !output.open() || !output.write(module) || !output.commit()) {
            qWarning().noquote() << "yt-dlp Facebook compatibility plugin could not be prepared"
                                 << (folder ? output.errorString() : QStringLiteral("cannot create ") + root);
            return {};
        }
    }
    qDebug() << "yt-dlp Facebook compatibility plugin enabled";
    // The order matters: "--no-plugin-dirs" clears the folders set before it, and the root is
    // added afterwards. prepare takes the root from the last place.
    return {QStringLiteral("--no-plugin-dirs"), QStringLiteral("--plugin-dirs"), root};
}

bool YtDlpFacebookPlugin::knowsPluginDirectories(const QString& program)
{
    static QMutex lock;
    static QHash<QString, bool> known;
    // The lock is held while the help text is fetched, so a second caller waits for the answer
    // instead of starting the program again.
    QMutexLocker locker(&lock);
    const auto found = known.constFind(program);
    if (found != known.constEnd())
        return found.value();
    QProcess help;
    ChildProcessEnvironment::apply(help);
    help.start(program, {QStringLiteral("--ignore-config"), QStringLiteral("--help")}, QIODevice::ReadOnly);
    bool knows = false;
    if (help.waitForStarted(HelpWaitMs) && help.waitForFinished(HelpWaitMs))
        knows = help.readAllStandardOutput().contains("--plugin-dirs");
    else
        help.kill();
    help.waitForFinished(HelpWaitMs);
    // A failed start or a time-out is remembered as false too, for as long as this process runs.
    known.insert(program, knows);
    return knows;
}

QStringList YtDlpFacebookPlugin::prepare(const QString& program, const QString& url, QProcessEnvironment& environment)
{
    QStringList plugin = arguments(url, QString());
    if (plugin.isEmpty() || knowsPluginDirectories(program))
        return plugin;
    const QString packages = QDir(plugin.last()).filePath(PackageFolder);
    const QString inherited = environment.value(QStringLiteral("PYTHONPATH"));
    // An inherited "/a" becomes "<root>/quorvex:/a". An empty value is not joined, which avoids a
    // trailing colon.
    environment.insert(QStringLiteral("PYTHONPATH"),
                       inherited.isEmpty() ? packages : packages + QLatin1Char(':') + inherited);
    // The empty list looks the same as "does not apply"; here the effect lies in the changed
    // environment.
    return {};
}
