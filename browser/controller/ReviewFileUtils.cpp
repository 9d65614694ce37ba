/*
 * Turns the paths, URLs and proposed names of the review into forms that the web engine, the save
 * dialog and the containment checks can use. Both URL builders first pass their input through the
 * same normalisation to a local path, and the preview then picks a capture's summary, the file
 * itself or a private text copy. The lookup of an archive's original name relies on the
 * containment check for the archive and for its summary. No state is kept between calls, though a
 * preview may leave a copy on disk.
 */
#include "browser/controller/ReviewFileUtils.h"

#include "browser/review/TextFileSniff.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/util/CheckedSaveFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

QString ReviewFileUtils::localFilePath(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QString path = text;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The drive test must come before the URL parser, which would take the letter for a scheme:
    // "C:\a\b.txt" becomes "C:/a/b.txt" and returns here.
    if (path.size() > 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':') && path.at(2) == QLatin1Char('/'))
        return path;
    const QUrl url(path);
    // A plain path returns without percent decoding, so a file really named "a%20b" keeps its
    // name; only file URLs are decoded.
    if (url.scheme().isEmpty())
        return path;
    // Decoding can bring back backslashes, as "%5C" does, hence the second replacement.
    if (url.isValid() && url.isLocalFile())
        return url.toLocalFile().replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QString();
}

QString ReviewFileUtils::fileUrl(const QString& path)
{
    const QString local = localFilePath(path);
    return local.isEmpty() ? QString() : QUrl::fromLocalFile(local).toString(QUrl::FullyEncoded);
}

bool ReviewFileUtils::isWithinDirectory(const QString& path, const QString& directory)
{
    // The canonical path of a missing directory is empty, so nothing counts as inside it.
    const QString root = QFileInfo(directory).canonicalFilePath();
    if (root.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo info(path);
    QString resolved = info.canonicalFilePath();
    // A file that does not exist yet has no canonical path, so its folder is resolved and the name
    // appended. If the folder is missing too, the answer is false.
    if (resolved.isEmpty()) {
        const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (parent.isEmpty())
            return false;
        resolved = parent + QLatin1Char('/') + info.fileName();
    }
    // The added slash keeps siblings out: with root "/data/case1", "/data/case10/a" does not
    // match.
    return resolved == root || resolved.startsWith(root + QLatin1Char('/'));
}

QString ReviewFileUtils::suggestedSaveFileName(const QString& preferred, const QString& fallback)
{
    QString name = preferred.isEmpty() ? fallback : preferred;
    if (name.isEmpty())
        return fallback;
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    for (QChar& c : name) {
        // Replacing instead of removing keeps the length: "a/b:c.txt" becomes "a_b_c.txt".
        if (c.unicode() < 0x20 || refused.contains(c))
            c = QLatin1Char('_');
    }
    const auto trimEnd = [](QString& text) {
        while (!text.isEmpty() && (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))))
            text.chop(1);
    };
    trimEnd(name);
    constexpr qsizetype MaximumLength = 255;
    if (name.size() > MaximumLength) {
        // The ending starts at the fallback's first dot. For a 300-character name and the fallback
        // "page.tar.gz" it is ".tar.gz", 7 characters, so 248 of the name are kept and the result
        // has 255.
        const qsizetype dot = fallback.indexOf(QLatin1Char('.'));
        const QString suffix = dot < 0 ? QString() : fallback.mid(dot + 1);
        const QString ending = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
        const qsizetype kept = std::max<qsizetype>(1, MaximumLength - ending.size());
        name.truncate(kept);
        // The cut may fall inside a surrogate pair; the lone first half is dropped so the text
        // stays valid UTF-16.
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
        name += ending;
    }
    // With no ending to add, the cut itself can leave a dot or space last, so the name is trimmed
    // again. A name made only of dots and spaces is empty by now and gives way to the fallback.
    trimEnd(name);
    return name.isEmpty() ? fallback : name;
}

QString ReviewFileUtils::webEngineUrl(const QString& file, const QString& previewFolder,
                                      const QString& networkCaptureSummary, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return QString();
    };
    // Clearing first keeps a message from an earlier call from being read as this one's.
    if (error)
        error->clear();
    const QString local = localFilePath(file);
    if (local.isEmpty())
        return fail(QStringLiteral("The review file path is unavailable."));
    if (local.endsWith(QLatin1String(".pcapng"), Qt::CaseInsensitive)) {
        const QString summary = localFilePath(networkCaptureSummary);
        if (summary.isEmpty() || !QFileInfo(summary).isFile())
            return fail(QStringLiteral("The network capture summary is unavailable."));
        return fileUrl(summary);
    }
    // A text file is shown from a ".txt" copy, which the web engine shows as
    // plain text whatever the original's type (it would offer a ".csv" or a
    // ".tsv" for download instead); pages and pictures are shown as they are.
    const bool copied = local.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
                        local.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) || TextFileSniff::isText(local);
    if (!copied)
        return fileUrl(local);

    const QString folder = localFilePath(previewFolder);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return fail(QStringLiteral("The review preview directory could not be created."));
    QFile source(local);
    if (!QFileInfo(local).isFile() || !source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The review source file could not be opened."));
    // The hash is taken of the absolute path, not the content: showing a file again replaces its
    // own copy, while files of equal name in different folders get different copies.
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(local).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString copyPath = QDir(folder).filePath(QString::fromLatin1(digest) + QStringLiteral(".txt"));
    // A copy holds what its source holds (a download's summary its archive
    // password): its owner's alone, whatever the umask.
    CheckedSaveFile copy(copyPath);
    // The permissions are set before the first block is written, so no content sits in the file
    // under wider ones.
    if (!copy.open() || !copy.device().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(QStringLiteral("The review text preview could not be opened."));
    for (;;) {
        const QByteArray block = source.read(65536);
        // An empty block means either the end or a read error. Without the check a source that
        // broke off halfway would be committed as a complete preview.
        if (block.isEmpty()) {
            if (source.error() != QFileDevice::NoError) {
                copy.cancel();
                return fail(QStringLiteral("The review source file could not be read."));
            }
            break;
        }
        if (!copy.write(block))
            return fail(QStringLiteral("The review text preview could not be written."));
    }
    if (!copy.commit())
        return fail(QStringLiteral("The review text preview could not be saved."));
    return fileUrl(copyPath);
}

QString ReviewFileUtils::secureDownloadOriginalName(const QString& path, const QString& acquisitionFolder)
{
    const QFileInfo archive(path);
    // The link test is separate because the containment check resolves links and would accept one
    // whose target lies in the folder.
    if (!archive.isFile() || archive.isSymLink() ||
        archive.suffix().compare(QLatin1String("7z"), Qt::CaseInsensitive) != 0 ||
        !isWithinDirectory(path, acquisitionFolder))
        return QString();
    // The suffix is added to the full name: "a.7z" has its summary in "a.7z-summary.json", which
    // must pass the same file, link and folder tests.
    const QString summaryPath = path + QStringLiteral("-summary.json");
    const QFileInfo summaryInfo(summaryPath);
    if (!summaryInfo.isFile() || summaryInfo.isSymLink() || !isWithinDirectory(summaryPath, acquisitionFolder))
        return QString();
    QFile summary(summaryPath);
    if (!summary.open(QIODevice::ReadOnly))
        return QString();
    DownloadedFileNaming::Detail::FileInformationReader reader;
    reader.device = &summary;
    const QJsonObject information = reader.read({QStringLiteral("File information")});
    const QString name = archive.fileName();
    // Both recorded names must equal the archive's present name, so a renamed archive gives an
    // empty result. A missing field reads as empty and fails the comparison too.
    if (information.value(QStringLiteral("Secure Archive Name")).toString() != name ||
        information.value(QStringLiteral("File Name")).toString() != name)
        return QString();
    return information.value(QStringLiteral("Original File Name")).toString();
}
