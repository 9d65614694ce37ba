#pragma once

// Helpers of the acquisition database tests: the sqlite3 and sha256sum
// programs, fixtures made from SQL text, small picture files.

#include "tests/support/TestSupport.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace AcquisitionDbTest {

// Runs sqlite3 on the file with the SQL text on its standard input; the
// standard output, trimmed. Fails the test (through ok) when sqlite3 fails.
inline QString sqlite(const QString& path, const QString& sql, bool* ok = nullptr)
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

// Makes a database file from an SQL fixture of tests/fixtures/acquisition-db.
inline bool makeFromFixture(const QString& fixtureName, const QString& path)
{
    QFile fixture(TestSupport::fixture(QStringLiteral("acquisition-db/") + fixtureName));
    if (!fixture.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    sqlite(path, QString::fromUtf8(fixture.readAll()), &ok);
    return ok;
}

// The columns of a table in order, as sqlite3 reports them.
inline QStringList columnsOf(const QString& path, const QString& table)
{
    return sqlite(path, QStringLiteral("SELECT name FROM pragma_table_info('%1');").arg(table))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// True when the integrity and foreign-key checks of sqlite3 pass.
inline bool checksPass(const QString& path)
{
    bool ok = false;
    const QString integrity = sqlite(path, QStringLiteral("PRAGMA integrity_check;"), &ok);
    if (!ok || integrity != QLatin1String("ok")) {
        qWarning().noquote() << "integrity_check:" << integrity;
        return false;
    }
    const QString foreignKeys = sqlite(path, QStringLiteral("PRAGMA foreign_key_check;"), &ok);
    if (!ok || !foreignKeys.isEmpty()) {
        qWarning().noquote() << "foreign_key_check:" << foreignKeys;
        return false;
    }
    return true;
}

// The SHA-256 that sha256sum gives for the file.
inline QString sha256sum(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    process.waitForFinished(30000);
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

inline bool writePng(const QString& path, const QColor& colour, int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

} // namespace AcquisitionDbTest
