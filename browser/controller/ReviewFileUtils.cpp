#include "browser/controller/ReviewFileUtils.h"

#include <QRegularExpression>
#include <QUrl>

QString ReviewFileUtils::localFilePath(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QString path = text;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drivePath(QStringLiteral("^[A-Za-z]:/"));
    if (path.size() > 2 && drivePath.match(path).hasMatch())
        return path;
    const QUrl url(path);
    if (url.scheme().isEmpty())
        return path;
    if (url.isValid() && url.isLocalFile())
        return url.toLocalFile().replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QString();
}
