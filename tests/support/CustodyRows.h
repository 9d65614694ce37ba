#pragma once

// The rows of an acquisition's chain of custody in each form it is kept in,
// each as its six fields (time stamp, type, description, URL, file name and
// SHA-256 of the file), for checks that compare the forms row by row.

#include "tests/support/SqliteProgram.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace TestSupport {

// The rows of the page "User-Activity.html": its data statement's array; none
// when the page has no such statement.
inline QList<QStringList> custodyPageRows(const QString& path)
{
    QFile file(path);
    const QString page = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("const data = (\\[.*?\\]);\\n")).match(page);
    QList<QStringList> rows;
    if (!match.hasMatch())
        return rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(match.captured(1).toUtf8()).array())
        rows << row.toVariant().toStringList();
    return rows;
}

// The rows of the text table "User-Activity" below its header line: each line
// "f1 | f2 | f3 | f4 | f5 | f6 |"; a line of another form is one row of
// itself alone.
inline QList<QStringList> custodyTextRows(const QString& path)
{
    QFile file(path);
    QStringList lines = file.open(QIODevice::ReadOnly)
                            ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                            : QStringList();
    QList<QStringList> rows;
    if (!lines.isEmpty())
        lines.removeFirst();
    for (const QString& line : std::as_const(lines)) {
        const QStringList fields = line.chopped(2).split(QStringLiteral(" | "));
        rows << (line.endsWith(QLatin1String(" |")) && fields.size() == 6 ? fields : QStringList{line});
    }
    return rows;
}

// The rows of the table ChainOfCustody of an acquisition database in the order
// they were recorded, their times written as the logs write them.
inline QList<QStringList> custodyDatabaseRows(const QString& database)
{
    const QString json = SqliteProgram::run(
        database, QStringLiteral(".mode json\nSELECT TimeStamp_UTC, Event_Type, Event_Description, URL, "
                                 "Evidence_Filename, Evidence_Hash_SHA2_256 FROM ChainOfCustody ORDER BY ID;"));
    QList<QStringList> rows;
    for (const QJsonValue& value : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject row = value.toObject();
        const QDateTime time =
            QDateTime::fromMSecsSinceEpoch(row.value(QLatin1String("TimeStamp_UTC")).toInteger(), Qt::UTC);
        QStringList fields{time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(" UTC")};
        for (const char* column :
             {"Event_Type", "Event_Description", "URL", "Evidence_Filename", "Evidence_Hash_SHA2_256"})
            fields << row.value(QLatin1String(column)).toString();
        rows << fields;
    }
    return rows;
}

// What the rows of a chain of custody (custodyDatabaseRows' order and fields)
// say of the files they name: each "<file name> <SHA-256>" that a row named
// and no later removal row ("Evidence File Removed: ...") named alike, each
// one that such a row named, and each removal row that names no file that an
// earlier row named alike. Only the files whose name holds `part`, when given.
struct NamedFiles
{
    QStringList kept;
    QStringList removed;
    QStringList unmatched;
    // The descriptions of the removal rows, in order.
    QStringList removals;
};

inline NamedFiles namedFiles(const QList<QStringList>& rows, const QString& part = QString())
{
    NamedFiles files;
    for (const QStringList& row : rows) {
        if (row.size() != 6 || row.at(4).isEmpty() || !row.at(4).contains(part))
            continue;
        const QString file = row.at(4) + QLatin1Char(' ') + row.at(5);
        if (!row.at(2).startsWith(QLatin1String("Evidence File Removed: "))) {
            files.kept.append(file);
            continue;
        }
        files.removals.append(row.at(2));
        if (files.kept.removeOne(file))
            files.removed.append(file);
        else
            files.unmatched.append(file);
    }
    return files;
}

// Each file below the "Evidences" folder of an acquisition's folder (a live
// one, or one unpacked from its archive) that no kept row of namedFiles names
// with its SHA-256, as "<file name> <SHA-256>"; the time stamps of a summary,
// which come after its row, aside.
inline QStringList unnamedEvidenceFiles(const QString& acquisitionFolder, const QList<QStringList>& rows)
{
    const NamedFiles named = namedFiles(rows);
    QStringList unnamed;
    QDirIterator it(acquisitionFolder + QStringLiteral("/Evidences"), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("-summary-json-timestamp.json")) ||
            path.contains(QLatin1String("-summary.json.ts")))
            continue;
        QFile file(path);
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            digest.addData(&file);
        const QString entry =
            path.mid(acquisitionFolder.size()) + QLatin1Char(' ') + QString::fromLatin1(digest.result().toHex());
        if (!named.kept.contains(entry))
            unnamed.append(entry);
    }
    return unnamed;
}

} // namespace TestSupport
