#pragma once

// The sqlite3 program run on a database file, for checks made outside our code.

#include <QDebug>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

namespace SqliteProgram {

// The standard output of sqlite3 for the SQL text, trimmed; ok tells whether it
// ran without error.
inline QString run(const QString& path, const QString& sql, bool* ok = nullptr)
{
    // A database that the program under test holds for a write at the moment is
    // asked again, for at most five seconds.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path});
        process.write(sql.toUtf8());
        process.closeWriteChannel();
        const bool finished = process.waitForFinished(30000);
        const bool succeeded = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        const QByteArray errors = process.readAllStandardError();
        if (!succeeded && errors.contains("database is locked") && clock.elapsed() < 5000) {
            QThread::msleep(50);
            continue;
        }
        if (ok)
            *ok = succeeded;
        if (!succeeded)
            qWarning().noquote() << "sqlite3 failed:" << errors;
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
}

// sqlite3's answer, waiting up to 20 s for a running program's writes to end.
inline QString runAfterWrites(const QString& path, const QString& sql)
{
    return run(path, QStringLiteral(".timeout 20000\n") + sql);
}

inline QStringList columns(const QString& path, const QString& table)
{
    return run(path, QStringLiteral("SELECT name FROM pragma_table_info('%1');").arg(table))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// True when the integrity and foreign-key checks of sqlite3 pass; what fails is logged.
inline bool integrityOk(const QString& path)
{
    bool ok = false;
    const QString integrity = run(path, QStringLiteral("PRAGMA integrity_check;"), &ok);
    if (!ok || integrity != QLatin1String("ok")) {
        qWarning().noquote() << "integrity_check:" << integrity;
        return false;
    }
    const QString foreignKeys = run(path, QStringLiteral("PRAGMA foreign_key_check;"), &ok);
    if (!ok || !foreignKeys.isEmpty()) {
        qWarning().noquote() << "foreign_key_check:" << foreignKeys;
        return false;
    }
    return true;
}

} // namespace SqliteProgram
