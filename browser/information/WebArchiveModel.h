#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

// The archived captures of one page URL in the public web archives, one row per
// capture, for the web-archive panel of a web acquisition. Interface thread.
class WebArchiveModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY resultCountChanged)

public:
    enum Provider { Wayback = 0, Arquivo = 1 };

    struct Capture
    {
        Provider provider = Wayback;
        QDateTime capturedAt;
        QString captureTimestampUtc;
        QString replayUrl;
        QString originalUrl;
        QString statusCode;
        QString mimeType;
        QString digest;
    };

    enum Role {
        ProviderRole = Qt::UserRole + 1,
        CaptureTimestampUtcRole,
        ReplayUrlRole,
        OriginalUrlRole,
        StatusCodeRole,
        MimeTypeRole,
        DigestRole
    };
    Q_ENUM(Role)

    static constexpr int RequestTimeoutMs = 30000;

    // Uses the manager without owning it.
    WebArchiveModel(QNetworkAccessManager* networkManager, QObject* parent = nullptr);
    // Creates a manager of its own that lives as long as the model.
    explicit WebArchiveModel(QObject* parent = nullptr);
    ~WebArchiveModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap get(int row) const;

    static QString providerName(Provider provider);

    bool busy() const { return m_busy; }
    QString lastError() const { return m_lastError; }
    bool hasMore() const { return m_hasMore; }
    int resultCount() const { return int(m_captures.size()); }

signals:
    void busyChanged();
    void lastErrorChanged();
    void hasMoreChanged();
    void resultCountChanged();

private:
    void abortCurrentRequest();

    QNetworkAccessManager* m_networkManager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeoutTimer;
    QList<Capture> m_captures;
    QString m_lastError;
    quint64 m_requestGeneration = 0;
    bool m_busy = false;
    bool m_hasMore = false;
};
