/*
 * Wraps the SQLite C API in two owning types: one holds a prepared statement and turns its columns
 * into Qt values, the other holds a connection and runs its checks through such statements. A
 * caller opens the connection first, then checks tables and artifact identity, then runs its own
 * statements on the raw handle. Failures come back as false with a text in an error argument,
 * mostly built from the connection's latest SQLite message. That message must therefore be read
 * before another call on the same connection replaces it.
 */
#pragma once

// SQLite's own interface as the timeline reads its files: a prepared statement
// with typed columns and a read-only, query-only connection checked for damage.
// One connection per thread.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace AcquisitionTimelineSqlite {

inline QString sqliteMessage(sqlite3* database)
{
    // A null handle or a blank message ends in the fallback text, so error texts built from this
    // never end in nothing.
    const QString text = database ? QString::fromUtf8(sqlite3_errmsg(database)).trimmed() : QString();
    return text.isEmpty() ? QStringLiteral("unknown SQLite error") : text;
}

// One prepared statement; finalized with its owner.
class Statement
{
public:
    // A failed prepare leaves m_statement null instead of throwing, so callers must ask prepared()
    // before they step. SQLite's message stays on the connection and can still be read after the
    // failure.
    Statement(sqlite3* database, const QString& sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(database, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return m_statement != nullptr; }
    // Parameter indexes start at 1, while the column indexes of the read methods start at 0. An
    // empty string is bound as empty text, not as NULL.
    bool bind(int index, const QString& value)
    {
        const QByteArray text = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. The local byte array is
        // gone when bind returns, so a static binding would leave the statement with a dangling
        // pointer.
        return sqlite3_bind_text(m_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool bind(int index, qint64 value) { return sqlite3_bind_int64(m_statement, index, value) == SQLITE_OK; }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(m_statement); }

    // The column as the Qt SQLite driver gives it, for the rare stored types
    // that the typed reads below hand on.
    QVariant variant(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                              sqlite3_column_bytes(m_statement, column));
        case SQLITE_NULL:
            // NULL becomes a null string variant: text() then gives an empty string, and integer()
            // gives no value because an empty string does not convert.
            return QVariant(QMetaType::fromType<QString>());
        default:
            return textColumn(column);
        }
    }

    // Stored text takes the direct path without a QVariant. Other types are converted, so an
    // integer 42 reads as "42" and NULL cannot be told from empty text here.
    QString text(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT)
            return textColumn(column);
        return variant(column).toString();
    }

    // The bytes of a text column, valid until the next step.
    QByteArrayView utf8(int column) const
    {
        // The text must be fetched before its length, because sqlite3_column_text may convert the
        // value and sqlite3_column_bytes then reports the size of the converted form. A null
        // pointer gives an empty view.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return QByteArrayView(bytes, bytes ? sqlite3_column_bytes(m_statement, column) : 0);
    }
    bool isText(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_TEXT; }

    // Stored integers are returned as they are. Other types go through QVariant, so the text "42"
    // gives 42, while "abc" or NULL gives nullopt rather than a misleading 0.
    std::optional<qint64> integer(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
            return sqlite3_column_int64(m_statement, column);
        bool converted = false;
        const qint64 number = variant(column).toLongLong(&converted);
        if (!converted)
            return std::nullopt;
        return number;
    }

private:
    QString textColumn(int column) const
    {
        const QByteArrayView bytes = utf8(column);
        if (bytes.isValidUtf8())
            return QString::fromUtf8(bytes);
        // As SQLite itself decodes a text that is not valid UTF-8.
        const auto* wide = static_cast<const QChar*>(sqlite3_column_text16(m_statement, column));
        // The size is in bytes and a QChar takes two, so 10 bytes make 5 characters. The UTF-16
        // call may invalidate the UTF-8 view above, which is no longer used by then.
        return QString(wide, sqlite3_column_bytes16(m_statement, column) / 2);
    }

    sqlite3_stmt* m_statement = nullptr;
};

// A read-only, query-only connection of one file, checked for damage.
class Connection
{
public:
    // sqlite3_open_v2 usually hands back a handle even when it fails, so closing here also covers
    // a failed open. A null handle is ignored.
    ~Connection() { sqlite3_close_v2(m_database); }

    // Opened, query-only and checked with quick_check.
    bool open(const QString& path, QString& error)
    {
        if (!openChecked(path, error))
            return false;
        return quickCheck(path, error);
    }

    // Opened and query-only, for a file that another connection has just checked.
    bool openChecked(const QString& path, QString& error)
    {
        const QByteArray name = path.toUtf8();
        // SQLITE_OPEN_NOMUTEX leaves out the connection's own lock, which is why one connection
        // must not be used by two threads at once.
        if (sqlite3_open_v2(name.constData(), &m_database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            error = QStringLiteral("Cannot open SQLite database '%1' read-only: %2").arg(path, message());
            return false;
        }
        // A file locked by another connection is retried for up to 5000 ms before a call gives up
        // with a busy error.
        sqlite3_busy_timeout(m_database, 5000);
        if (sqlite3_exec(m_database, "PRAGMA query_only=ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = QStringLiteral("Cannot enable query-only mode for '%1': %2").arg(path, message());
            return false;
        }
        Statement check(m_database, QStringLiteral("PRAGMA query_only"));
        if (!check.prepared() || check.step() != SQLITE_ROW || check.integer(0) != 1) {
            error = QStringLiteral("SQLite database '%1' did not enter query-only mode").arg(path);
            return false;
        }
        return true;
    }

    bool quickCheck(const QString& path, QString& error)
    {
        Statement quick(m_database, QStringLiteral("PRAGMA quick_check"));
        // A statement that failed to prepare is treated like a failed step, so one status variable
        // carries both cases through the loop and the checks below.
        int status = quick.prepared() ? quick.step() : SQLITE_ERROR;
        QStringList results;
        while (status == SQLITE_ROW) {
            results.append(quick.text(0));
            status = quick.step();
        }
        // With no rows at all, the error is SQLite's own and its message is reported. Once rows
        // exist, they describe the damage better and are reported below.
        if (status != SQLITE_DONE && results.isEmpty()) {
            error = QStringLiteral("Cannot validate SQLite database '%1': %2").arg(path, message());
            return false;
        }
        // A sound file gives exactly one row, "ok". An empty result or several findings differ
        // from that list and fail, with the findings joined into one message.
        if (results != QStringList{QStringLiteral("ok")}) {
            error = QStringLiteral("SQLite database '%1' failed quick_check: %2")
                        .arg(path, results.join(QStringLiteral("; ")));
            return false;
        }
        return true;
    }

    sqlite3* handle() const { return m_database; }
    QString message() const { return sqliteMessage(m_database); }

    // Fills the set with the table's column names, replacing what it held. It returns true only
    // when at least one column was found.
    bool columns(const QString& table, QSet<QString>& names, QString& error) const
    {
        names.clear();
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        Statement query(m_database, QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
        int status = query.prepared() ? query.step() : SQLITE_ERROR;
        if (status != SQLITE_ROW && status != SQLITE_DONE) {
            error = QStringLiteral("Cannot inspect table '%1': %2").arg(table, message());
            return false;
        }
        while (status == SQLITE_ROW) {
            // Column 1 of table_info is the column's name; column 0 is its position.
            names.insert(query.text(1));
            status = query.step();
        }
        if (status != SQLITE_DONE) {
            error = QStringLiteral("Cannot finish inspecting table '%1': %2").arg(table, message());
            return false;
        }
        // table_info reports no error for an unknown table, it just returns no rows. This test is
        // what turns a missing table into a failure.
        if (names.isEmpty()) {
            error = QStringLiteral("Required table '%1' is missing or has no columns").arg(table);
            return false;
        }
        return true;
    }

    // Names are compared with their case, and extra columns are accepted. All missing names are
    // collected first, so one message lists them all in sorted order.
    bool requireColumns(const QString& table, const QStringList& required, QString& error) const
    {
        QSet<QString> names;
        if (!columns(table, names, error))
            return false;
        QStringList missing;
        for (const QString& column : required) {
            if (!names.contains(column))
                missing.append(column);
        }
        if (missing.isEmpty())
            return true;
        std::sort(missing.begin(), missing.end());
        error = QStringLiteral("Table '%1' lacks required columns: %2").arg(table, missing.join(QStringLiteral(", ")));
        return false;
    }

    // Accepts a file only if the schema version is 1 in both the file header and the metadata
    // table, and the stored format equals expectedFormat. The metadata columns are checked before
    // the SELECT that names them.
    bool artifactIdentity(const QString& path, const QString& expectedFormat, QString& error) const
    {
        Statement version(m_database, QStringLiteral("PRAGMA user_version"));
        if (!version.prepared() || version.step() != SQLITE_ROW) {
            error = QStringLiteral("Cannot read SQLite schema version from '%1': %2").arg(path, message());
            return false;
        }
        // A version that cannot be read as a number counts as 0, which the next test refuses like
        // any other value but 1.
        const qint64 number = version.integer(0).value_or(0);
        if (number != 1) {
            error = QStringLiteral("SQLite artifact '%1' has unsupported schema version %2").arg(path).arg(number);
            return false;
        }
        QSet<QString> names;
        if (!columns(QStringLiteral("artifact_metadata"), names, error))
            return false;
        if (!names.contains(QStringLiteral("metadata_key")) || !names.contains(QStringLiteral("metadata_value"))) {
            error = QStringLiteral("SQLite artifact '%1' has an invalid metadata table").arg(path);
            return false;
        }
        Statement query(m_database, QStringLiteral("SELECT metadata_key, metadata_value FROM artifact_metadata"));
        int status = query.prepared() ? query.step() : SQLITE_ERROR;
        if (status != SQLITE_ROW && status != SQLITE_DONE) {
            error = QStringLiteral("Cannot read artifact metadata from '%1': %2").arg(path, message());
            return false;
        }
        QHash<QString, QString> metadata;
        while (status == SQLITE_ROW) {
            // If a key occurs more than once, the row read last wins.
            metadata.insert(query.text(0), query.text(1));
            status = query.step();
        }
        if (status != SQLITE_DONE) {
            error = QStringLiteral("Cannot finish reading artifact metadata from '%1': %2").arg(path, message());
            return false;
        }
        // A missing key yields an empty string, so it fails the version comparison just as a wrong
        // value does.
        if (metadata.value(QStringLiteral("artifact_format")) != expectedFormat ||
            metadata.value(QStringLiteral("schema_version")) != QStringLiteral("1")) {
            error = QStringLiteral("SQLite artifact '%1' has invalid artifact identity metadata").arg(path);
            return false;
        }
        return true;
    }

private:
    sqlite3* m_database = nullptr;
};

} // namespace AcquisitionTimelineSqlite
