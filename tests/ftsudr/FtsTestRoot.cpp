/*
 * Builds a private Firebird root and runs SQL against its databases in two ways that both answer
 * an IsqlResult. The isql way writes one script and cuts the echoed text back into one result per
 * statement; the bound way opens a connection in this process and reads text out of message
 * buffers. setUp fills the root path and the environment that the other steps rely on, so it comes
 * first. Failures of statements are handed back in the result's error lines, not thrown.
 */
#include "tests/ftsudr/FtsTestRoot.h"

#include "ftsudr/support/FBFieldInfo.h"
#include "ftsudr/support/FBUtils.h"

#include "core/firebird/FirebirdEmbedded.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/ftsudr/FtsEngineSession.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstring>

namespace FtsTestSupport {

namespace {

// isql's list output: a line per column, the name padded to its width, and
// an empty line after each record.
QList<IsqlRow> parseRows(const QStringList& lines)
{
    // With a name padded to 32 columns, the line for ID with the value 42 yields the name "ID" and
    // the value "42". A record closes at an empty line; several empty lines in a row add no empty
    // records.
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
            // Stops at column 32, because blanks from there on belong to the value: a value
            // starting with two blanks keeps both. A name that fills the width leaves nothing to
            // skip after its single blank.
            while (start < line.size() && start < 32 && line.at(start) == QLatin1Char(' '))
                ++start;
            value = line.mid(start);
        }
        row.columns << name;
        row.values << (value == QLatin1String("<null>") ? QString() : value);
    }
    // The text may end without the closing empty line; the last record would be lost without this.
    if (!row.columns.isEmpty())
        rows << row;
    return rows;
}

// Splits one statement's output at its failure header. Rows printed before the failure stay in the
// result next to the error.
IsqlResult parseSegment(const QString& statement, const QString& segment)
{
    IsqlResult result;
    result.statement = statement;
    QStringList lines = segment.split(QLatin1Char('\n'));
    // The expression has to match a whole line, so a value that merely contains these words is not
    // taken for the header.
    const qsizetype failed = lines.indexOf(QRegularExpression(QStringLiteral("Statement failed, SQLSTATE = .*")));
    if (failed >= 0) {
        for (qsizetype i = failed + 1; i < lines.size(); ++i) {
            if (lines.at(i).isEmpty())
                break;
            result.error << lines.at(i);
        }
        // failed() looks only at the error lines, so a header with no message after it must still
        // leave one.
        if (result.error.isEmpty())
            result.error << lines.at(failed);
        // Drops the header and the message, which parseRows would otherwise read as columns and
        // values.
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
    // An unknown column gives a null QString, the same answer as a NULL value. When two columns
    // share a name, the first one wins.
    const qsizetype index = columns.indexOf(column);
    return index < 0 ? QString() : values.at(index);
}

// Has one entry per row, null where the row lacks the column, so positions match those in rows.
QStringList IsqlResult::column(const QString& name) const
{
    QStringList values;
    for (const IsqlRow& row : rows)
        values << row.value(name);
    return values;
}

// The order matters: the root is laid out, then its folders made, then the environment set, and
// only then is the engine prepared. Every failure leaves its reason in error.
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
    // canonicalFilePath answers an empty string for a path that does not exist, so the temporary
    // folder is resolved first and the root itself only after the layout.
    root = QFileInfo(root).canonicalFilePath();
    if (!QDir().mkpath(root + QStringLiteral("/lock")) || !QDir().mkpath(root + QStringLiteral("/tmp")) ||
        !QDir().mkpath(root + QStringLiteral("/data"))) {
        *error = QStringLiteral("unable to create the folders of %1").arg(root);
        return false;
    }
    // Set before prepare so that the engine in this process finds this root; programs started
    // later inherit the same values.
    qputenv("FIREBIRD", QFile::encodeName(root));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(root + QStringLiteral("/lock")));
    qputenv("FIREBIRD_TMP", QFile::encodeName(root + QStringLiteral("/tmp")));
    if (!FirebirdEmbedded::prepare()) {
        *error = FirebirdEmbedded::prepareError();
        return false;
    }
    return true;
}

// Only composes the path; the data folder comes from setUp and the file from createDatabase.
QString FtsTestRoot::databasePath(const QString& name) const
{
    return root + QStringLiteral("/data/") + name;
}

bool FtsTestRoot::writeSettings(const QString& fileName, const QByteArray& content) const
{
    // Null and empty content differ: null removes the file, and a file already absent counts as
    // success, while empty content writes an empty file.
    const QString path = root + QLatin1Char('/') + fileName;
    if (content.isNull())
        return !QFileInfo::exists(path) || QFile::remove(path);
    // The content reaches the real name only at commit. If opening or writing fails, the chain
    // stops before it and the former file stays as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

bool FtsTestRoot::writeFtsIni(const QString& database, const QString& directory) const
{
    // Replaces the whole file, so a second call for another database drops the section of the
    // first.
    return writeSettings(QStringLiteral("fts.ini"),
                         QStringLiteral("[%1]\nftsDirectory = %2\n").arg(database, directory).toUtf8());
}

bool FtsTestRoot::createDatabase(const QString& database, const QString& script, int dialect) const
{
    QFile file(ftsScriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // CREATE DATABASE refuses an existing file, so a database left by an earlier call goes first.
    QFile::remove(database);
    // The dialect is filled in alone, the other four in one call: that call replaces all its
    // markers in a single pass, so a percent sign with a digit inside the SQL scripts is not taken
    // for a marker.
    const QString output = FirebirdTestSupport::runIsql(
        QStringLiteral("SET SQL DIALECT %1;\nCREATE DATABASE '%2' USER '%3' PAGE_SIZE 16384 DEFAULT CHARACTER SET "
                       "UTF8;\n%4\n%5\nCOMMIT;\n")
            .arg(dialect)
            .arg(database, FirebirdEmbedded::user(), QString::fromUtf8(file.readAll()), script));
    // Every statement of the scripts must pass.
    if (QFile::exists(database) && !output.contains(QStringLiteral("Statement failed")))
        return true;
    // The caller gets only false, so isql's whole output goes to the test log.
    qWarning().noquote() << "no database" << database << "in the root" << root << output;
    return false;
}

// Answers one result per statement, in the order given, whether the statement passed, failed or
// left no echo. The statements share a session, so a later one sees the work of those before it.
QList<IsqlResult> FtsTestRoot::run(const QString& database, const QStringList& statements, QString* output) const
{
    const QString listMode = QStringLiteral("SET LIST ON;");
    QString script = listMode + QLatin1Char('\n');
    for (const QString& statement : statements)
        script += statement + QLatin1Char('\n');
    // The switch -e echoes each statement, which gives the marks to cut at; -m merges the error
    // output into the normal output, so an error stands right after the echo it belongs to.
    const QString text =
        FirebirdTestSupport::runIsql(script, database, nullptr, {QStringLiteral("-e"), QStringLiteral("-m")});
    if (output)
        *output = text;
    // Each statement is echoed before its output: the text between two echoes is the first one's.
    QList<IsqlResult> results;
    qsizetype position = text.indexOf(listMode);
    // A connection that failed is reported before the first echo, and every
    // statement is then echoed without an error of its own.
    const IsqlResult opening = parseSegment(QString(), text.left(position < 0 ? text.size() : position));
    // Every statement gets the connection's error; judged by their own empty output they would all
    // seem to have succeeded.
    if (opening.failed()) {
        for (const QString& statement : statements) {
            IsqlResult failed = opening;
            failed.statement = statement;
            results << failed;
        }
        return results;
    }
    // For "SET LIST ON;" at 0, the search goes on from 12. A following "COMMIT;" is found at 13,
    // and its output begins at 13 + 7 + 1 = 21.
    position = position < 0 ? 0 : position + listMode.size();
    QList<qsizetype> starts;
    for (const QString& statement : statements) {
        // Searching forward from the previous echo lets a repeated statement find its own echo.
        // One that is not found leaves the position alone, so those after it can still be found.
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
        // Ends at the next statement that has an echo. With starts 13, -1 and 80, the first one's
        // text ends at 80 and the second is reported as missing.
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
    // run gives a result even when the connection failed, so the error is not lost here.
    return run(database, {statement}).value(0);
}

namespace {

// Binds the parameters into a message of the statement's input as text.
void bindParameters(FtsEngineSession& session, Firebird::IMessageMetadata* input, std::vector<unsigned char>& buffer,
                    const QStringList& parameters)
{
    // Expects metadata whose fields are VARYING or BLOB, as runBound prepares it. A wrong count or
    // a misfit is thrown as invalid_argument, which runBound turns into an error line.
    Firebird::ThrowStatusWrapper* status = &session.status;
    const unsigned count = input->getCount(status);
    if (unsigned(parameters.size()) != count)
        throw std::invalid_argument("the statement takes " + std::to_string(count) + " parameters");
    // Filling with zeros also sets each null indicator to 0, meaning not null; only NULL
    // parameters need a change, to -1.
    buffer.assign(input->getMessageLength(status), 0);
    for (unsigned i = 0; i < count; ++i) {
        unsigned char* value = buffer.data() + input->getOffset(status, i);
        ISC_SHORT* null = reinterpret_cast<ISC_SHORT*>(buffer.data() + input->getNullOffset(status, i));
        if (parameters.at(int(i)).isNull()) {
            *null = -1;
            continue;
        }
        const QByteArray text = parameters.at(int(i)).toUtf8();
        // A BLOB field holds just an identifier in the message; the content goes into a blob of
        // the same transaction.
        if (input->getType(status, i) == SQL_BLOB) {
            FtsUDR::writeStringToBlob(status, session.attachment, session.transaction,
                                      reinterpret_cast<ISC_QUAD*>(value),
                                      std::string_view(text.constData(), std::size_t(text.size())));
            continue;
        }
        // The limit counts bytes of UTF-8, not characters: a letter with an umlaut takes two.
        // Longer text is refused, not cut.
        if (input->getType(status, i) != SQL_VARYING || unsigned(text.size()) > input->getLength(status, i))
            throw std::invalid_argument("parameter " + std::to_string(i + 1) + " does not fit its field");
        // A VARYING value is a two-byte length followed by its bytes: "abc" is stored as 3 and
        // then three bytes, with no terminator.
        const ISC_USHORT length = ISC_USHORT(text.size());
        std::memcpy(value, &length, sizeof length);
        std::memcpy(value + sizeof length, text.constData(), std::size_t(text.size()));
    }
}

} // namespace

IsqlResult FtsTestRoot::runBound(const QString& database, const QString& statement, const QStringList& parameters,
                                 bool commit) const
{
    IsqlResult result;
    result.statement = statement;
    // Lives outside the try block, so the statement and metadata holders inside are gone before
    // the session detaches and disposes of its status. On an early return or an error its
    // destructor rolls back.
    FtsEngineSession session;
    QString error;
    if (!session.open(database, &error)) {
        result.error << error;
        return result;
    }
    Firebird::ThrowStatusWrapper* status = &session.status;
    try {
        const unsigned dialect = FtsUDR::getSqlDialect(status, session.attachment);
        const QByteArray sql = statement.toUtf8();
        FtsUDR::AutoRelease<Firebird::IStatement> prepared(session.attachment->prepare(
            status, session.transaction, 0, sql.constData(), dialect, Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        FtsUDR::AutoRelease<Firebird::IMessageMetadata> input;
        {
            FtsUDR::AutoRelease<Firebird::IMessageMetadata> original(prepared->getInputMetadata(status));
            input.reset(FtsUDR::prepareTextMetaData(status, original.get()));
        }
        std::vector<unsigned char> inBuffer;
        bindParameters(session, input.get(), inBuffer, parameters);
        FtsUDR::AutoRelease<Firebird::IMessageMetadata> output;
        {
            FtsUDR::AutoRelease<Firebird::IMessageMetadata> original(prepared->getOutputMetadata(status));
            output.reset(FtsUDR::prepareTextMetaData(status, original.get()));
        }
        // Taken from the text metadata, not the original one, because the offsets must fit the
        // buffer that the engine fills by that same metadata.
        const std::vector<FTSMetadata::FbFieldInfo> fields = FTSMetadata::makeFbFieldsInfo(status, output.get());
        std::vector<unsigned char> outBuffer(output->getMessageLength(status));
        // One buffer serves all rows and is overwritten by each fetch, so the values are copied
        // out at once.
        const auto readRow = [&] {
            IsqlRow row;
            for (const FTSMetadata::FbFieldInfo& field : fields) {
                row.columns << QString::fromStdString(field.alias);
                ISC_SHORT null = 0;
                std::memcpy(&null, outBuffer.data() + field.nullOffset, sizeof null);
                row.values << (null ? QString()
                                    : QString::fromStdString(field.getStringValue(
                                          status, session.attachment, session.transaction, outBuffer.data())));
            }
            result.rows << row;
        };
        // A statement with a cursor is fetched row by row. Any other is executed once, and its
        // single output message, if it has fields, becomes one row.
        if (prepared->getFlags(status) & Firebird::IStatement::FLAG_HAS_CURSOR) {
            FtsUDR::forEachRow(status, prepared.get(), session.transaction, input.get(), inBuffer.data(), output.get(),
                               outBuffer.data(), [&] {
                                   readRow();
                                   return true;
                               });
        } else {
            prepared->execute(status, session.transaction, input.get(), inBuffer.data(), output.get(),
                              outBuffer.data());
            if (!fields.empty())
                readRow();
        }
        // Commits after the rows are read, since reading BLOB content needs the transaction. A
        // successful commit releases the interface, so the pointer is cleared to keep close() from
        // rolling it back; without commit, close() does roll back.
        if (commit) {
            session.transaction->commit(status);
            session.transaction = nullptr;
        }
    } catch (const Firebird::FbException& failure) {
        // Splits the engine's text into one entry per line and takes off the leading dash that
        // marks the follow-up lines. Rows read before the failure stay in the result.
        for (QString line : session.text(failure).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1Char('-')))
                line.remove(0, 1);
            result.error << line;
        }
    } catch (const std::exception& failure) {
        result.error << QString::fromUtf8(failure.what());
    }
    return result;
}

int FtsTestRoot::luceneTool(const QStringList& arguments, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(TestSupport::binDir() + QStringLiteral("/fts-lucene-tool"), arguments);
    // Waits up to two minutes. A tool that did not start, ran out of time or crashed gives -1,
    // apart from the exit codes 0 to 2 that the tool returns itself.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        if (output)
            *output = QStringLiteral("fts-lucene-tool did not finish");
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAll()).trimmed();
    return process.exitCode();
}

} // namespace FtsTestSupport
