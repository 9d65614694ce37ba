#pragma once

#include "core/records/RecordTexts.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The writer of the TLS certificate timeline file: opens or creates it with the
// first record, stores every record with its certificates in a transaction of
// its own, and checks and closes the file at the end. After its first error it
// stores nothing more. Lives on the recorder's writer thread.
class TlsEvidenceWriter : public QObject
{
public:
    using ErrorCallback = std::function<void(const QString& message)>;

    static constexpr const char* ArtifactFormat = "quorvex-tls-certificate-timeline-sqlite";
    static constexpr const char* ObservationRecordType = CertificateRecordText::Observation;
    static constexpr int RecordColumnCount = 63;
    static constexpr int CertificateColumnCount = 22;

    struct Outcome
    {
        bool succeeded = false;
        bool finalizedSuccessfully = false;
        QString error;
    };

    TlsEvidenceWriter(const QString& filePath, ErrorCallback errorCallback);

    void append(const QByteArray& recordBytes, const QJsonObject& record);
    // The finalisation request: finalises once, then reports the state.
    Outcome finalizeRequest();

    static QString compactArray(const QJsonValue& value);
    static QString compactObject(const QJsonValue& value);

    bool ensureSqliteOpen();
    void finalizeSqlite();
    void closeSqlite();
    bool isFinalized() const { return m_finalized; }
    void setFinalized() { m_finalized = true; }

private:
    void appendSqlite(const QByteArray& recordBytes, const QJsonObject& record);
    bool insertCertificateRows(const QJsonObject& record, const QString& runId, qint64 sequence,
                               const QString& chainKind, const QString& member);
    bool executeSql(const QString& statement);
    void checkSingleResult(const QString& statement, const QString& expected, const QString& label);
    bool failSqlite(const QString& message);

    QString m_filePath;
    ErrorCallback m_errorCallback;
    QSqlDatabase m_database;
    QString m_connectionName;
    QString m_runId;
    qint64 m_appendedCount = 0;
    qint64 m_lastAppendedSequence = 0;
    QString m_lastError;
    QString m_lastReportedError;
    bool m_failed = false;
    bool m_schemaReady = false;
    bool m_closed = false;
    bool m_finalized = false;
};
