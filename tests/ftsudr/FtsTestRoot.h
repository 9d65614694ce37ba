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

    // A new database of the dialect with the plug-in's tables and routines and
    // then the extra script.
    bool createDatabase(const QString& database, const QString& script = QString(), int dialect = 3) const;

    // Runs the statements in one isql-fb session on the database, in list
    // output; a statement may end with its own terminator after a SET TERM.
    QList<IsqlResult> run(const QString& database, const QStringList& statements, QString* output = nullptr) const;
    // The result of one statement.
    IsqlResult runOne(const QString& database, const QString& statement) const;

    // Runs one statement with its parameters bound (a null QString binds NULL)
    // in a connection of this process's engine, committed unless asked to roll
    // back; every value comes
    // back as text: numbers as the engine casts them, binary values in
    // upper-case hexadecimal, text BLOBs with their content, NULL as a null
    // QString. isql-fb must not hold the database meanwhile.
    IsqlResult runBound(const QString& database, const QString& statement, const QStringList& parameters = {},
                        bool commit = true) const;

    // Runs the tests' Lucene tool (fts-lucene-tool of the program folder) to
    // its end; answers its exit code, its output in output.
    static int luceneTool(const QStringList& arguments, QString* output = nullptr);

private:
    QTemporaryDir folder;
    QString root;
};

} // namespace FtsTestSupport
