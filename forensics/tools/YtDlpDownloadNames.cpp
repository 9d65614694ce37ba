/*
 * Builds the paths that one yt-dlp download writes to and claims a stem before it is used. The
 * template functions only compose text and leave yt-dlp's own fields in place for it to fill. In
 * title naming dumpJsonPath also reads the folder, and reserveEvidenceStem creates a file in it.
 */
#include "forensics/tools/YtDlpDownloadNames.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>

namespace {

const QString StatusSuffix = QStringLiteral(".yt-dlp-status.json");

QString inFolder(const QString& folder, const QString& name)
{
    return QDir::isAbsolutePath(name) ? name : folder + QLatin1Char('/') + name;
}

const QRegularExpression& safeId()
{
    // The first character must be a letter or digit, so a stem cannot begin with a hyphen and look
    // like an option.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_-]{0,95}$"));
    return pattern;
}

QMutex& mutex()
{
    static QMutex lock;
    return lock;
}

} // namespace

QString YtDlpDownloadNames::outputTemplate(const QString& folder, const QString& stem, bool evidenceNaming)
{
    if (evidenceNaming)
        return inFolder(folder, stem + QStringLiteral(".%(ext)s"));
    return inFolder(folder, QStringLiteral("%(title)s-") + stem + QStringLiteral(".%(ext)s"));
}

QStringList YtDlpDownloadNames::evidenceArguments(const QString& folder, const QString& stem)
{
    // The last three entries belong together: YtDlpCollection::stageArguments removes
    // "--print-to-file" with the two values after it.
    return {QStringLiteral("--playlist-items"),
            QStringLiteral("1"),
            QStringLiteral("--no-write-playlist-metafiles"),
            QStringLiteral("--print-to-file"),
            QStringLiteral("before_dl:%(.{id,title,fulltitle,ext,webpage_url,original_url,url})j"),
            inFolder(folder, stem + QStringLiteral(".source.json"))};
}

QString YtDlpDownloadNames::dumpJsonPath(const QString& folder, const QString& stem, bool evidenceNaming)
{
    if (evidenceNaming)
        return inFolder(folder, stem + QStringLiteral(".yt-dlp-dump.json"));
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*-%1.info.json").arg(stem)});
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name);
    const QStringList infos = dir.entryList();
    // The ten characters cut off are ".info.json", so "Clip-abc.info.json" gives
    // "Clip-abc.yt-dlp-dump.json". Without such a file the fixed "video-" name below is used.
    if (!infos.isEmpty())
        return inFolder(folder, infos.first().chopped(10) + QStringLiteral(".yt-dlp-dump.json"));
    return inFolder(folder, QStringLiteral("video-%1.yt-dlp-dump.json").arg(stem));
}

QString YtDlpDownloadNames::reserveEvidenceStem(const QString& folder, const QString& stem)
{
    if (!safeId().match(stem).hasMatch())
        return QString();
    // The lock makes the listing and the creation one step among this process's threads.
    QMutexLocker locker(&mutex());
    QDir dir(folder);
    if (!dir.exists())
        return QString();
    // The stem cannot hold a wildcard: it is letters, digits, "_" and "-" only.
    const QStringList taken =
        dir.entryList({stem + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!taken.isEmpty())
        return QString();
    QFile placeholder(inFolder(folder, stem + StatusSuffix));
    // NewOnly fails if the file has appeared since the listing, which also covers other processes.
    if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QString();
    // A placeholder that could not be written is removed, or it would block the stem for later
    // attempts.
    if (placeholder.write("{}", 2) != 2 || !placeholder.flush()) {
        placeholder.close();
        placeholder.remove();
        return QString();
    }
    return stem;
}
