#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

class QSqlQuery;

// The writer of the cookie timeline file: opens (or continues) the SQLite file,
// stores each record in a transaction of its own and checks and closes the file
// at the end. Lives on the recorder's writer thread; every failure is a message
// through `fail`, never an exception.
class CookieEvidenceWriter : public QObject
{
public:
    using ErrorCallback = std::function<void(const QString& message)>;

    static constexpr const char* ArtifactFormat = "quorvex-cookie-timeline-sqlite";
    static constexpr const char* SchemaVersion = "1";
    static constexpr int UserVersion = 1;
    static constexpr int ColumnCount = 66;

    CookieEvidenceWriter(const QString& outputPath, ErrorCallback errorCallback);
    ~CookieEvidenceWriter() override;

    // The sequence of the row inserted last, and whether there is one.
    std::pair<quint64, bool> existingState();
    void append(const QByteArray& recordBytes, const QJsonObject& record);

    bool ensureSqliteOpen();
    void bindRecord(const QByteArray& recordBytes, const QJsonObject& record);
    static QVariant nullableValue(const QJsonObject& object, const QString& key);
    static QString jsonArrayText(const QJsonValue& value);
    static QString jsonObjectText(const QJsonValue& value);
    void closeSqlite();
    void finalizeSqlite();
    bool fail(const QString& message);

    // State read by the recorder on the writer thread or after it stopped.
    bool isFinalized() const { return m_finalized; }
    void setFinalized() { m_finalized = true; }
    bool hasFailed() const { return m_failed; }
    // Finalised, opened in full, closed and never failed for the file.
    bool sqliteFinalizedSuccessfully() const
    {
        return m_finalized && m_sqliteReady && m_sqliteClosed && !m_sqliteFailed;
    }
    QString lastError() const { return m_lastError; }
    QString lastSqliteError() const { return m_lastSqliteError; }

private:
    bool validateSchema();
    bool prepareInsert();
    bool executeSql(const QString& statement);

    QString m_outputPath;
    ErrorCallback m_errorCallback;
    QSqlDatabase m_database;
    std::unique_ptr<QSqlQuery> m_insertQuery;
    QString m_connectionName;
    QString m_runId;
    quint64 m_appendedCount = 0;
    quint64 m_lastSequence = 0;
    QString m_lastError;
    QString m_lastSqliteError;
    QString m_lastReportedError;
    bool m_failed = false;
    bool m_sqliteFailed = false;
    bool m_sqliteReady = false;
    bool m_sqliteClosed = false;
    bool m_finalized = false;
};
