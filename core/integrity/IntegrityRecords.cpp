// Records of the integrity check and the path rules applied to archive entries,
// hash-list lines and package ids.

#include "core/integrity/IntegrityCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace IntegrityCheck {

// Findings are gathered in a Record, which keeps the gravest status, stores issues up to a limit
// and passes each one on to an optional reporter. Paths in temporary folders are turned into
// package paths through the mappings given to showFolderAs(), so these have to be registered
// before issues are added. The path rules further down decide which names may be unpacked and
// whether a location on disk is reached without links.
void Record::add(Status issueStatus, const QString& code, const QString& path, const QString& detail,
                 const QStringList& values)
{
    // Status and mark each only rise, but by different orders: the enum's value here, markRank()
    // below.
    if (int(issueStatus) > int(status))
        status = issueStatus;
    if (markRank(issueStatus) > markRank(mark))
        mark = issueStatus;
    // Counted before the limit is applied, so issueCount can exceed the number of stored issues.
    ++issueCount;
    const QString shown = shownPath(path);
    QStringList kept = values;
    // custodyRows is keyed by package path, hence the lookup by the shown path; a file without a
    // row leaves the values empty.
    if (kept.isEmpty() && code == QLatin1String("missing-file"))
        kept = custodyRows.value(shown);
    if (issues.size() < maxKeptIssues)
        issues.append({code, shown, detail, kept, issueStatus});
    report(issueStatus, code, path, detail, kept);
}

void Record::report(Status reportStatus, const QString& code, const QString& path, const QString& detail,
                    const QStringList& values) const
{
    if (!reporter)
        return;
    QString item = currentItem;
    // With no current item, a relative path is shown whole, while an absolute one is cut to its
    // file name.
    if (item.isEmpty())
        item = QDir::isRelativePath(path) ? path : QFileInfo(path).fileName();
    reporter(name, item, reportStatus, code, detail, values);
}

void Record::showFolderAs(const QString& folder, const QString& packagePath)
{
    shownFolders.append({QDir::cleanPath(folder), packagePath});
}

// The first matching folder wins, so a nested folder must be registered before the one around it.
// With "/t/x" shown as "data", "/t/x/a" becomes "data/a"; "/t/xy/a" does not match, because the
// separator is part of the comparison.
QString Record::shownPath(const QString& path) const
{
    const QString cleaned = QDir::cleanPath(path);
    for (const auto& [folder, packagePath] : shownFolders) {
        if (!cleaned.startsWith(folder + QLatin1Char('/')))
            continue;
        const QString relative = cleaned.mid(folder.size() + 1);
        return packagePath.isEmpty() ? relative : packagePath + QLatin1Char('/') + relative;
    }
    return path;
}

// Reads the stored issues, so alterations beyond maxKeptIssues are not listed.
QStringList Record::alteredPaths() const
{
    QStringList paths;
    for (const Issue& issue : issues)
        if (issue.status == Status::Altered && !issue.path.isEmpty() && !paths.contains(issue.path))
            paths.append(issue.path);
    return paths;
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
    // The name must end or meet a dot after the device word: "com1.txt" matches, "common.txt" does
    // not.
    static const QRegularExpression deviceName(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(?:\\.|$)"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString text = Steps::normalized(path);
    if (text.isEmpty() || text.startsWith(QLatin1Char('/')) || !QDir::isRelativePath(text) ||
        text.contains(QLatin1Char(':')))
        return false;
    for (const QString& part : text.split(QLatin1Char('/'))) {
        // An empty part covers "a//b" and a trailing slash. Windows drops trailing dots and
        // spaces, so such a name could land on another file.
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

// Climbs from the folder itself to the root. Parts that do not exist yet pass. The link test comes
// first because exists() follows links and is false for a dangling one.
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

// Only composes a fresh name; the folder is not created here.
QString workDirectory(const QString& base)
{
    return base + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace Steps

} // namespace IntegrityCheck
