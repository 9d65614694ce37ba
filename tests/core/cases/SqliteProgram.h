#pragma once

// The sqlite3 program run on a database file, for checks made outside our code.

#include <QDebug>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace SqliteProgram {

// The standard output of sqlite3 for the SQL text, trimmed; ok tells whether it
// ran without error.
inline QString run(const QString& path, const QString& sql, bool* ok = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path});
    process.write(sql.toUtf8());
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(30000);
    const bool succeeded = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = succeeded;
    if (!succeeded)
        qWarning().noquote() << "sqlite3 failed:" << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

inline QStringList columns(const QString& path, const QString& table)
{
    return run(path, QStringLiteral("SELECT name FROM pragma_table_info('%1');").arg(table))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline bool integrityOk(const QString& path)
{
    return run(path, QStringLiteral("PRAGMA integrity_check;")) == QLatin1String("ok") &&
           run(path, QStringLiteral("PRAGMA foreign_key_check;")).isEmpty();
}

} // namespace SqliteProgram
