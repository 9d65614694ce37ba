#pragma once

#include "core/firebird/FirebirdEmbedded.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/process/TemporaryRunFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QUuid>

#include <memory>

// Firebird databases for tests, made and inspected with isql-fb under the same
// embedded configuration as the library, in the environment our programs give
// their tools (in the C locale isql-fb drops a script's bytes outside ASCII). A
// database is used by one process at a time (Super mode), so isql-fb runs only
// while the test's connections are closed.
namespace FirebirdTestSupport {

inline QString isqlProgram()
{
    return QStringLiteral("isql-fb");
}

// The cleaned environment with the engine's variables of a tool run, whose
// lock folder *toolLock holds until the tool has ended.
inline QProcessEnvironment toolEnvironment(std::unique_ptr<TemporaryRunFolder>* toolLock)
{
    QProcessEnvironment environment = ChildProcessEnvironment::cleaned();
    QString error;
    if (!FirebirdEmbedded::toolEnvironment(environment, toolLock, &error))
        qWarning().noquote() << "no engine for a Firebird tool:" << error;
    return environment;
}

// Runs isql-fb on a script; answers its standard output and error together.
// Options come before the database (-e echoes each statement before its
// output, -m keeps errors in order with it).
inline QString runIsql(const QString& script, const QString& database = QString(), int* exitCode = nullptr,
                       const QStringList& options = {})
{
    std::unique_ptr<TemporaryRunFolder> toolLock;
    QProcess process;
    process.setProcessEnvironment(toolEnvironment(&toolLock));
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-user"), FirebirdEmbedded::user()};
    if (!FirebirdEmbedded::password().isEmpty())
        arguments << QStringLiteral("-password") << FirebirdEmbedded::password();
    arguments << options;
    if (!database.isEmpty())
        arguments << database;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(isqlProgram(), arguments);
    process.waitForStarted();
    process.write(script.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll());
}

// Creates a new database file with the given script run in it afterwards.
inline bool createDatabase(const QString& path, const QString& script = QString())
{
    QFile::remove(path);
    const QString create =
        QStringLiteral("CREATE DATABASE '%1' USER '%2' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;\n")
            .arg(path, FirebirdEmbedded::user());
    runIsql(create + script + QStringLiteral("\nCOMMIT;\n"));
    return QFile::exists(path);
}

// The traffic table as the acquisition creates it, with every added column.
inline QString requestResponseTableScript()
{
    return QStringLiteral(
        "CREATE SEQUENCE RequestResponse_seq;\n"
        "CREATE TABLE \"RequestResponse\" (\"ID\" INTEGER PRIMARY KEY, \"TimeStamp_UTC\" bigint, \"Request_Id\" "
        "bigint, "
        "\"Request_Raw_Headers\" BLOB SUB_TYPE 1, \"Request_Resource_Type_id\" INTEGER, "
        "\"Request_Navigation_Type_id\" INTEGER, \"Request_Request_Method\" BLOB SUB_TYPE 1, "
        "\"Request_Url\" BLOB SUB_TYPE 1, \"Request_First_Party_Url\" BLOB SUB_TYPE 1, "
        "\"Request_Initiator\" BLOB SUB_TYPE 1, \"Response_Raw_Headers\" BLOB SUB_TYPE 1, "
        "\"Response_Mime_Type\" BLOB SUB_TYPE 1, \"Response_Remote_Endpoint\" BLOB SUB_TYPE 1, "
        "\"Response_Data\" BLOB SUB_TYPE 0, \"Response_Data_Length\" bigint, \"Request_Data\" BLOB SUB_TYPE 0, "
        "\"Request_Data_Length\" bigint, \"Request_Time\" bigint, \"Response_Time\" bigint);\n");
}

// An isql-fb script that runs the insert `count` times in one block, committed:
// `:i` counts from 0 and `:method` is "POST" for every seventh, else "GET".
inline QString exchangeLoopScript(int count, const QString& insert)
{
    return QStringLiteral("SET TERM ^ ;\n"
                          "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE method VARCHAR(8); BEGIN\n"
                          "  WHILE (i < %1) DO BEGIN\n"
                          "    method = CASE WHEN MOD(i, 7) = 0 THEN 'POST' ELSE 'GET' END;\n")
               .arg(count) +
           insert +
           QStringLiteral("    i = i + 1;\n"
                          "  END\n"
                          "END^\n"
                          "SET TERM ; ^\n"
                          "COMMIT;\n");
}

// A connection of the test's own (not the store's).
inline QSqlDatabase openConnection(const QString& path, QString name = QString())
{
    FirebirdEmbedded::prepare();
    if (name.isEmpty())
        name = QUuid::createUuid().toString();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
    db.setDatabaseName(path);
    db.setUserName(FirebirdEmbedded::user());
    db.setPassword(FirebirdEmbedded::password());
    db.open();
    return db;
}

inline void closeConnection(QSqlDatabase& db)
{
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// Runs `gfix -v -full` on the database; answers its output (empty when clean).
inline QString validate(const QString& path, int* exitCode = nullptr)
{
    std::unique_ptr<TemporaryRunFolder> toolLock;
    QProcess process;
    process.setProcessEnvironment(toolEnvironment(&toolLock));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                           FirebirdEmbedded::user(), path});
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll()).trimmed();
}

} // namespace FirebirdTestSupport
