#pragma once

// An embedded Firebird engine root of the test's own, laid out as the programs
// lay out theirs (the full-text plug-in in plugins/udr), with its fts.ini or
// fts.conf, and the databases of the test with the plug-in's SQL script loaded.
// Statements run through isql-fb, the engine process, one session a call; each
// statement's rows or error come back on their own. Set up once per test
// program, before anything of the process touches Firebird.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace FtsTestSupport {

// The plug-in's SQL script in the source tree.
QString ftsScriptPath();

struct IsqlRow
{
    QStringList columns;
    // A NULL value is a null QString.
    QStringList values;

    QString value(const QString& column) const;
};

struct IsqlResult
{
    QString statement;
    QList<IsqlRow> rows;
    // The error's message lines, empty when the statement succeeded.
    QStringList error;

    bool failed() const { return !error.isEmpty(); }
    // The first message line: the whole text of the plug-in's own errors.
    QString errorText() const { return error.value(0); }
    // The values of one column, row by row.
    QStringList column(const QString& name) const;
};

class FtsTestRoot
{
public:
    // Lays out the root and points this process (FIREBIRD, FIREBIRD_LOCK,
    // FIREBIRD_TMP) and the programs it starts at it.
    bool setUp(QString* error);

    QString path() const { return root; }
    QString databasePath(const QString& name) const;

    // Writes fts.ini or fts.conf in the root (null content removes the file).
    bool writeSettings(const QString& fileName, const QByteArray& content) const;
    // An fts.ini with one section naming the directory for the database.
    bool writeFtsIni(const QString& database, const QString& directory) const;

    // A new database with the plug-in's tables and routines and then the extra script.
    bool createDatabase(const QString& database, const QString& script = QString()) const;

    // Runs the statements in one isql-fb session on the database, in list
    // output; a statement may end with its own terminator after a SET TERM.
    QList<IsqlResult> run(const QString& database, const QStringList& statements, QString* output = nullptr) const;
    // The result of one statement.
    IsqlResult runOne(const QString& database, const QString& statement) const;

private:
    QTemporaryDir folder;
    QString root;
};

} // namespace FtsTestSupport
