#include "tests/ftsudr/FtsTestRoot.h"

#include "core/firebird/FirebirdEmbedded.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace FtsTestSupport {

namespace {

// isql's list output: a line per column, the name padded to its width, and
// an empty line after each record.
QList<IsqlRow> parseRows(const QStringList& lines)
{
    QList<IsqlRow> rows;
    IsqlRow row;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            if (!row.columns.isEmpty())
                rows << row;
            row = IsqlRow();
            continue;
        }
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        const QString name = blank < 0 ? line : line.left(blank);
        QString value = QLatin1String("");
        if (blank >= 0) {
            // The name is padded to 32 columns, with at least one blank.
            qsizetype start = blank + 1;
            while (start < line.size() && start < 32 && line.at(start) == QLatin1Char(' '))
                ++start;
            value = line.mid(start);
        }
        row.columns << name;
        row.values << (value == QLatin1String("<null>") ? QString() : value);
    }
    if (!row.columns.isEmpty())
        rows << row;
    return rows;
}

IsqlResult parseSegment(const QString& statement, const QString& segment)
{
    IsqlResult result;
    result.statement = statement;
    QStringList lines = segment.split(QLatin1Char('\n'));
    const qsizetype failed = lines.indexOf(QRegularExpression(QStringLiteral("Statement failed, SQLSTATE = .*")));
    if (failed >= 0) {
        for (qsizetype i = failed + 1; i < lines.size(); ++i) {
            if (lines.at(i).isEmpty())
                break;
            result.error << lines.at(i);
        }
        if (result.error.isEmpty())
            result.error << lines.at(failed);
        lines = lines.mid(0, failed);
    }
    result.rows = parseRows(lines);
    return result;
}

} // namespace

QString ftsScriptPath()
{
    return TestSupport::sourceDir() + QStringLiteral("/ftsudr/sql/fts.sql");
}

QString IsqlRow::value(const QString& column) const
{
    const qsizetype index = columns.indexOf(column);
    return index < 0 ? QString() : values.at(index);
}

QStringList IsqlResult::column(const QString& name) const
{
    QStringList values;
    for (const IsqlRow& row : rows)
        values << row.value(name);
    return values;
}

bool FtsTestRoot::setUp(QString* error)
{
    if (!folder.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // The engine refuses a module reached through a link: a path without any.
    root = QFileInfo(folder.path()).canonicalFilePath() + QStringLiteral("/firebird");
    if (!FirebirdEmbedded::layOutRoot(root, FirebirdEmbedded::installRoot(), TestSupport::binDir(), error))
        return false;
    root = QFileInfo(root).canonicalFilePath();
    if (!QDir().mkpath(root + QStringLiteral("/lock")) || !QDir().mkpath(root + QStringLiteral("/tmp")) ||
        !QDir().mkpath(root + QStringLiteral("/data"))) {
        *error = QStringLiteral("unable to create the folders of %1").arg(root);
        return false;
    }
    qputenv("FIREBIRD", QFile::encodeName(root));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(root + QStringLiteral("/lock")));
    qputenv("FIREBIRD_TMP", QFile::encodeName(root + QStringLiteral("/tmp")));
    if (!FirebirdEmbedded::prepare()) {
        *error = FirebirdEmbedded::prepareError();
        return false;
    }
    return true;
}

QString FtsTestRoot::databasePath(const QString& name) const
{
    return root + QStringLiteral("/data/") + name;
}

bool FtsTestRoot::writeSettings(const QString& fileName, const QByteArray& content) const
{
    const QString path = root + QLatin1Char('/') + fileName;
    if (content.isNull())
        return !QFileInfo::exists(path) || QFile::remove(path);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

bool FtsTestRoot::writeFtsIni(const QString& database, const QString& directory) const
{
    return writeSettings(QStringLiteral("fts.ini"),
                         QStringLiteral("[%1]\nftsDirectory = %2\n").arg(database, directory).toUtf8());
}

bool FtsTestRoot::createDatabase(const QString& database, const QString& script) const
{
    QFile file(ftsScriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (FirebirdTestSupport::createDatabase(database, QString::fromUtf8(file.readAll()) + script))
        return true;
    qWarning().noquote() << "no database" << database << "in the root" << root;
    return false;
}

QList<IsqlResult> FtsTestRoot::run(const QString& database, const QStringList& statements, QString* output) const
{
    const QString listMode = QStringLiteral("SET LIST ON;");
    QString script = listMode + QLatin1Char('\n');
    for (const QString& statement : statements)
        script += statement + QLatin1Char('\n');
    const QString text =
        FirebirdTestSupport::runIsql(script, database, nullptr, {QStringLiteral("-e"), QStringLiteral("-m")});
    if (output)
        *output = text;
    // Each statement is echoed before its output: the text between two echoes is the first one's.
    QList<IsqlResult> results;
    qsizetype position = text.indexOf(listMode);
    position = position < 0 ? 0 : position + listMode.size();
    QList<qsizetype> starts;
    for (const QString& statement : statements) {
        const qsizetype start = text.indexOf(statement + QLatin1Char('\n'), position);
        starts << start;
        if (start >= 0)
            position = start + statement.size() + 1;
    }
    for (qsizetype i = 0; i < statements.size(); ++i) {
        if (starts.at(i) < 0) {
            IsqlResult missing;
            missing.statement = statements.at(i);
            missing.error << QStringLiteral("no output of the statement");
            results << missing;
            continue;
        }
        const qsizetype begin = starts.at(i) + statements.at(i).size() + 1;
        qsizetype end = text.size();
        for (qsizetype j = i + 1; j < statements.size(); ++j) {
            if (starts.at(j) >= 0) {
                end = starts.at(j);
                break;
            }
        }
        results << parseSegment(statements.at(i), text.mid(begin, end - begin));
    }
    return results;
}

IsqlResult FtsTestRoot::runOne(const QString& database, const QString& statement) const
{
    return run(database, {statement}).value(0);
}

} // namespace FtsTestSupport
