#pragma once

// Helpers of the acquisition database tests: the sqlite3 and sha256sum
// programs, fixtures made from SQL text, small picture files.

#include "tests/support/SqliteProgram.h"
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
// standard output, trimmed.
inline QString sqlite(const QString& path, const QString& sql, bool* ok = nullptr)
{
    return SqliteProgram::run(path, sql, ok);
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
    return SqliteProgram::columns(path, table);
}

// True when the integrity and foreign-key checks of sqlite3 pass.
inline bool checksPass(const QString& path)
{
    return SqliteProgram::integrityOk(path);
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
