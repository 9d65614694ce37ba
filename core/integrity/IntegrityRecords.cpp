// Records of the integrity check and the path rules applied to archive entries,
// hash-list lines and package ids.

#include "core/integrity/IntegrityCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace IntegrityCheck {

void Record::add(Status issueStatus, const QString& code, const QString& path, const QString& detail,
                 const QStringList& values)
{
    if (int(issueStatus) > int(status))
        status = issueStatus;
    if (markRank(issueStatus) > markRank(mark))
        mark = issueStatus;
    ++issueCount;
    if (issues.size() < maxKeptIssues)
        issues.append({code, path, detail, values});
    report(issueStatus, code, path, detail);
}

void Record::report(Status reportStatus, const QString& code, const QString& path, const QString& detail) const
{
    if (!reporter)
        return;
    QString item = currentItem;
    if (item.isEmpty())
        item = QDir::isRelativePath(path) ? path : QFileInfo(path).fileName();
    reporter(name, item, reportStatus, code, detail);
}

QString digestName(const QString& key)
{
    return QString(key).replace(QLatin1Char('-'), QLatin1Char('_'));
}

void addDigestMismatch(Record& record, const QString& code, const QString& path, const QString& key,
                       const QString& expected, const QString& actual)
{
    const QString name = digestName(key);
    record.add(Status::Altered, code, path, name + QStringLiteral(": ") + expected + QStringLiteral(" / ") + actual,
               {name, expected, actual});
}

bool safeRelativePath(const QString& path)
{
    static const QRegularExpression deviceName(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(?:\\.|$)"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString text = Steps::normalized(path);
    if (text.isEmpty() || text.startsWith(QLatin1Char('/')) || !QDir::isRelativePath(text) ||
        text.contains(QLatin1Char(':')))
        return false;
    for (const QString& part : text.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") ||
            part.endsWith(QLatin1Char(' ')) || part.endsWith(QLatin1Char('.')) || deviceName.match(part).hasMatch())
            return false;
        for (const QChar c : part) {
            const char16_t unit = c.unicode();
            if (unit <= 0x1F || unit == 0xF05C || unit == u'<' || unit == u'>' || unit == u'"' || unit == u'|' ||
                unit == u'?' || unit == u'*')
                return false;
        }
    }
    return true;
}

namespace Steps {

QString normalized(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

bool safeParents(const QString& folder)
{
    QString path = QFileInfo(folder).absoluteFilePath();
    for (;;) {
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        if (info.exists() && !info.isDir())
            return false;
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path || path == QLatin1String("/"))
            return true;
        path = parent;
    }
}

QString workDirectory(const QString& base)
{
    return base + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace Steps

} // namespace IntegrityCheck
