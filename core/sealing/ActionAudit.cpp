/*
 * Removes files and folders and logs each removal as a pair of JSON events, one before and one
 * after the attempt. Both events carry the identifiers found in the path, the caller's origin and
 * reason, and whether the target existed; the second adds the result and whether anything remains.
 */
#include "core/sealing/ActionAudit.h"
#include "core/sealing/SealingPaths.h"

#include "core/logging/LogCategories.h"
#include "core/records/NamespaceStep.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

const QRegularExpression& idPattern()
{
    // An identifier counts only at the start of the text or after a separator, but its end is
    // open: a name such as "A-20240102-030405678UTC-archive.zip" yields the identifier without the
    // suffix.
    static const QRegularExpression pattern(QStringLiteral("(?:^|[/\\\\])([CAE]-[0-9]{8}-[0-9]{9}UTC)"));
    return pattern;
}

} // namespace

void ActionAudit::write(const QString& event, QJsonObject details)
{
    // details is a copy, so remove can extend its own object and use it for both events. These
    // three keys replace any that the caller set.
    details.insert(QStringLiteral("event"), event);
    details.insert(QStringLiteral("utc"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    details.insert(QStringLiteral("pid"), QCoreApplication::applicationPid());
    qCInfo(actionAuditLog).noquote() << QStringLiteral("ActionAudit")
                                     << QString::fromUtf8(QJsonDocument(details).toJson(QJsonDocument::Compact));
}

QJsonObject ActionAudit::ids(const QString& path)
{
    QJsonObject found;
    QRegularExpressionMatchIterator matches = idPattern().globalMatch(path);
    while (matches.hasNext()) {
        const QString id = matches.next().captured(1);
        const QChar kind = id.at(0);
        // If a path holds several identifiers of one kind, the last, innermost one wins, because
        // insert replaces the earlier value.
        found.insert(kind == QLatin1Char('C')   ? QStringLiteral("caseId")
                     : kind == QLatin1Char('A') ? QStringLiteral("acquisitionId")
                                                : QStringLiteral("evidenceId"),
                     id);
    }
    return found;
}

bool ActionAudit::remove(const QString& path, const QString& reason, bool recursive, const QString& origin)
{
    QJsonObject details = ids(path);
    details.insert(QStringLiteral("origin"), origin);
    details.insert(QStringLiteral("reason"), reason);
    details.insert(QStringLiteral("artifact"), QFileInfo(path).fileName());
    details.insert(QStringLiteral("recursive"), recursive);
    const bool existed = SealingPaths::present(path);
    details.insert(QStringLiteral("existed"), existed);

    // A link is removed itself, never what it points to.
    const QFileInfo info(path);
    // isDir follows links, so a link to a folder needs the second test to be treated as a single
    // entry.
    const bool folder = info.isDir() && !info.isSymLink();
    if (existed && recursive) {
        QJsonArray contained;
        const QStringList names =
            folder ? QDir(path).entryList({QStringLiteral("A-*")},
                                          QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)
                   : QStringList();
        for (const QString& name : names) {
            const QString id = ids(name).value(QStringLiteral("acquisitionId")).toString();
            // A folder and its archive share one identifier, which is listed once. Only direct
            // children are looked at.
            if (!id.isEmpty() && !contained.contains(id))
                contained.append(id);
        }
        details.insert(QStringLiteral("containedAcquisitions"), contained);
    }
    // Logged before anything is touched, so an interrupted removal leaves a request without its
    // finish.
    write(QStringLiteral("storage_remove_requested"), details);

    // A recursive removal of a missing folder succeeds; a file or link met by a
    // recursive removal is removed like a single file, so that success always
    // means that nothing is left.
    bool removed = false;
    NamespaceStep::reached(NamespaceStep::Moment::Before, "remove", path);
    if (recursive && folder)
        removed = QDir(path).removeRecursively();
    else if (recursive && !existed)
        removed = true;
    else
        removed = QFile::remove(path);
    NamespaceStep::reached(NamespaceStep::Moment::After, "remove", path);

    // For a missing target the result depends on the mode: recursive gives "removed" with existed
    // false, non-recursive gives "absent" and returns false.
    details.insert(QStringLiteral("result"), removed   ? QStringLiteral("removed")
                                             : existed ? QStringLiteral("failed")
                                                       : QStringLiteral("absent"));
    details.insert(QStringLiteral("remaining"), SealingPaths::present(path));
    write(QStringLiteral("storage_remove_finished"), details);
    return removed;
}
