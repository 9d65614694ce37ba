#pragma once

#include "velmo_lib_export.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>

class Telemetry;

// One transaction of a blockchain time stamp, as the views show it.
class VELMO_LIB_EXPORT BlockChainInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    // The id as the interface language shows it: the program's own stored
    // words (why there is no time stamp) translated, any other id as it is.
    Q_PROPERTY(QString shownId READ shownId NOTIFY idChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString submittedHash READ submittedHash WRITE setSubmittedHash NOTIFY submittedHashChanged)

public:
    BlockChainInfo(const QString& name, const QString& id, const QString& url, const QString& submittedHash,
                   QObject* parent = nullptr);

    QString name() const { return m_name; }
    QString id() const { return m_id; }
    QString shownId() const;
    QString url() const { return m_url; }
    QString submittedHash() const { return m_submittedHash; }
    void setName(const QString& value);
    void setId(const QString& value);
    void setUrl(const QString& value);
    void setSubmittedHash(const QString& value);

signals:
    void nameChanged();
    void idChanged();
    void urlChanged();
    void submittedHashChanged();

private:
    QString m_submittedHash;
    QString m_name;
    QString m_id;
    QString m_url;
};

// Outcome of one submission.
struct VELMO_LIB_EXPORT BlockchainTiming
{
    qint64 totalNs = 0;
    qint64 httpNs = 0;
    bool enabled = false;
    bool requestSent = false;
    bool httpOk = false;
    bool responseAccepted = false;
    bool artifactPresent = false;
    bool artifactWritten = false;
    QString resultCode;
    // Why no time stamp was given, in the stored words of BlockchainText and
    // NetworkFailureText (RecordTexts.h); empty for a time stamp or a
    // submission that was switched off.
    QString reason;
};

// Blockchain time stamp of one file. A submission sends the file's hash to the
// blockchain time-stamp service (the start-up document's "timestamp" address; API
// keys are the settings "blockchainApiKey" and "blockchainApiKeyOther"), checks
// that the reply concerns this request and hash, and keeps the outcome as the
// artifact base + RawFileSuffix and as transaction records. Every FileInfo owns one.
// Implemented with the sealing (core/sealing/BlockChain.cpp).
class VELMO_LIB_EXPORT BlockChain : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isTransactionDone READ isTransactionDone WRITE setIsTransactionDone NOTIFY isTransactionDoneChanged)
    Q_PROPERTY(QVariantList transactions READ transactions WRITE setTransactions NOTIFY transactionsChanged)

public:
    static const QString RawFileSuffix; // "-summary-json-timestamp.json"
    static constexpr int DefaultTimeoutMs = 30000;

    explicit BlockChain(QObject* parent = nullptr);

    QString requestId;
    QString hash;

    BlockchainTiming submitBlockchainWithTiming(const QString& requestId, const QString& hash,
                                                const QString& artifactBase, const QFileInfo& file,
                                                Telemetry* telemetry, const QString& telemetrySubject,
                                                const bool enabled, const QString& disabledText, int timeoutMs);
    BlockchainTiming submitBlockchainWithTiming(const QString& requestId, const QString& hash,
                                                const QString& artifactBase, const QFileInfo& file,
                                                Telemetry* telemetry, const QString& telemetrySubject,
                                                const bool enabled, const QString& disabledText);
    void submitBlockchain(const QString& requestId, const QString& hash, const QString& artifactBase,
                          const QFileInfo& file, Telemetry* telemetry, const QString& telemetrySubject,
                          const bool enabled, const QString& disabledText);

    // Appends the transactions of a reply or stored document (no signal).
    void fromRaw(const QString& text);
    // Loads the artifact of the base path when it exists.
    void fromRawFile(const QString& basePath);
    BlockChainInfo* getByName(const QString& name) const;

    QVariantList transactions() const { return m_transactions; }
    void setTransactions(const QVariantList& list);
    bool isTransactionDone() const { return m_isTransactionDone; }
    void setIsTransactionDone(bool value);
    // The last document read, as an object; empty when there is none.
    QJsonObject rawResult() const { return m_rawResult; }

    // Acceptance of a reply for the expected request id and hash.
    static bool isAcceptedResponse(const QString& text, const QString& expectedRequestId, const QString& expectedHash);
    static bool hasRejectedResponseMetadata(const QJsonObject& object);
    // The documents stored when no accepted reply exists.
    static QByteArray unavailableDocument(const QString& status, const QString& message, const QString& requestId,
                                          const QString& hash);
    static QByteArray disabledDocument(const QString& disabledText);

signals:
    void isTransactionDoneChanged();
    void transactionsChanged();

private:
    QVariantList m_transactions;
    bool m_isTransactionDone = false;
    QJsonObject m_rawResult;
};
