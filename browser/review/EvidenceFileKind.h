#pragma once

#include "browser/review/TextFileSniff.h"

#include <QFileInfo>
#include <QSet>
#include <QString>

// How the review previews a file of an acquisition, from its name's suffix:
// "image", "video", "pdf", "mhtml", "text" or "unsupported". The timeline
// previews a downloaded file by it.
inline QString evidenceFileKind(const QString& path)
{
    static const QSet<QString> images{"png", "jpg", "jpeg", "webp", "gif", "bmp", "tif", "tiff", "ico"};
    static const QSet<QString> videos{"mp4", "webm", "mkv", "avi", "mov", "m4v", "mpeg", "mpg", "wmv", "ts", "m2ts"};
    static const QSet<QString> texts{"json", "har", "csv", "xml", "html", "htm", "txt", "log",
                                     "eml",  "js",  "css", "srt", "vtt",  "md",  "svg"};
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QStringLiteral("unsupported");
    const QString suffix = name.mid(dot + 1).toLower();
    if (images.contains(suffix))
        return QStringLiteral("image");
    if (videos.contains(suffix))
        return QStringLiteral("video");
    if (suffix == QLatin1String("pdf"))
        return QStringLiteral("pdf");
    if (suffix == QLatin1String("mht") || suffix == QLatin1String("mhtml"))
        return QStringLiteral("mhtml");
    if (texts.contains(suffix))
        return QStringLiteral("text");
    return QStringLiteral("unsupported");
}

// The kind of a readable file: by its name's suffix, else "text" when its
// name's media type is text or, for a name of no known type, its first bytes
// read as text. The evidence browser lists its files with it.
// The name types of a scan's many files come from `nameTypes`.
inline QString evidenceFileKindOfFile(const QString& path, TextFileSniff::NameTypes& nameTypes)
{
    const QString kind = evidenceFileKind(path);
    if (kind != QLatin1String("unsupported"))
        return kind;
    return nameTypes.isText(path) ? QStringLiteral("text") : kind;
}
