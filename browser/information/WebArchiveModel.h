#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The archived captures of one page URL in two public web archives (the
// Wayback Machine's CDX search and the Portuguese web archive's text search),
// one row per capture in ascending capture order, for the web-archive panel of
// a web acquisition. Pages are fetched one at a time with a size and time cap;
// answers to superseded requests never touch the model. Interface thread.
class WebArchiveModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY resultCountChanged)
    // The Portuguese archive as the panels list it: its display name and the id
    // that searchProvider takes for it (both from the service settings).
    Q_PROPERTY(QString arquivoProviderName READ arquivoProviderName CONSTANT)
    Q_PROPERTY(QString arquivoProviderId READ arquivoProviderId CONSTANT)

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

    // A failed request in the records' words (English, a text of
    // WebArchiveTexts.h with its values) and in the interface language.
    struct Failure
    {
        QString note;
        QString shown;
    };
    // The text with its values, given for each of its %n: the server's words
    // (a third value) shown in their own direction.
    static Failure failure(const char* text, const QString& first = QString(), const QString& second = QString(),
                           const QString& third = QString());

    // One response of an archive, parsed.
    struct ParsedPage
    {
        QList<Capture> captures;
        QString resumeKey;
        QString nextPageUrl;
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
    static constexpr int TransferTimeoutMs = 20000;
    static constexpr qint64 MaximumResponseBytes = 8388608;
    static constexpr qint64 ReadBufferBytes = 65536;
    static constexpr int MaximumEmptyPages = 7;

    // Uses the manager without owning it.
    WebArchiveModel(QNetworkAccessManager* networkManager, QObject* parent = nullptr);
    // Creates a manager of its own that lives as long as the model.
    explicit WebArchiveModel(QObject* parent = nullptr);
    ~WebArchiveModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void search(const QString& url, const QString& fromDate = QString(), const QString& toDate = QString());
    Q_INVOKABLE void searchProvider(const QString& providerId, const QString& url, const QString& fromDate = QString(),
                                    const QString& toDate = QString());
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void clear();
    // The page URL as the search would use it, fully encoded; empty when refused.
    Q_INVOKABLE QString normalizeUrl(const QString& url) const;
    Q_INVOKABLE QVariantMap get(int row) const;

    static QString providerName(Provider provider);
    static QString arquivoProviderName() { return providerName(Arquivo); }
    static QString arquivoProviderId();

    bool busy() const { return m_busy; }
    QString lastError() const { return m_lastError; }
    bool hasMore() const { return m_hasMore; }
    int resultCount() const { return int(m_captures.size()); }

    // The archives' formats (no network input or output).
    static bool parseProviderId(const QString& id, Provider* provider);
    static QUrl normalizeOriginalUrl(const QString& url, QString* error = nullptr);
    static bool parseDate(const QString& text, const QString& field, QDate* date, QString* error = nullptr);
    static QUrl buildCdxRequestUrl(const QUrl& url, const QDate& from, const QDate& to, const QString& resumeKey);
    static QUrl buildArquivoRequestUrl(const QUrl& url, const QDate& from, const QDate& to, qint32 offset);
    static QUrl validatedArquivoNextPageUrl(const QString& nextPage, const QUrl& url, const QDate& from,
                                            const QDate& to, qint32 currentOffset);
    static bool parseCdxJson(const QByteArray& body, ParsedPage* page, Failure* error = nullptr);
    static bool parseArquivoJson(const QByteArray& body, ParsedPage* page, Failure* error = nullptr);
    static QString makeReplayUrl(const QString& timestamp, const QUrl& url);
    static QString captureKey(const Capture& capture);
    static bool captureLess(const Capture& a, const Capture& b);

signals:
    void busyChanged();
    void lastErrorChanged();
    void hasMoreChanged();
    void resultCountChanged();
    // A request of the search (its first page or a further one) was answered:
    // the captures listed in all, or why it failed (`failureNote`, in the
    // records' words). The archive's name and the address searched.
    void searchAnswered(const QString& provider, const QString& originalUrl, int resultCount,
                        const QString& failureNote);

private:
    void requestNextPage();
    bool appendAvailableResponseData(QNetworkReply* reply);
    void finishRequest(QNetworkReply* reply, quint64 generation);
    void abortCurrentRequest();
    void resetResults();
    void setRequestError(const Failure& failure);
    void setBusy(bool busy);
    void setLastError(const QString& text);
    void setHasMore(bool hasMore);
    // The page's new captures merged in order; false when a handler of the
    // insertions superseded the request.
    bool mergeCaptures(const QList<Capture>& captures, quint64 generation, bool* inserted);

    QNetworkAccessManager* m_networkManager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeoutTimer;
    QByteArray m_responseBuffer;
    QList<Capture> m_captures;
    QSet<QString> m_captureKeys;
    QUrl m_targetUrl;
    // The address searched, as its records name it.
    QString m_targetText;
    QDate m_fromDate;
    QDate m_toDate;
    Provider m_provider = Wayback;
    QString m_resumeKey;
    QUrl m_nextPageUrl;
    qint32 m_offset = 0;
    qint32 m_emptyPageCount = 0;
    QString m_lastError;
    quint64 m_requestGeneration = 0;
    bool m_busy = false;
    bool m_hasMore = false;
};
