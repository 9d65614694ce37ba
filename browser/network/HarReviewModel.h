#pragma once

#include "browser/network/HarStreamReader.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <memory>

template <typename T> class QFutureWatcher;

// The request list of an application HAR file under review: loaded on a
// worker, filtered and sorted into index lists on a worker (a newer filter or
// sort supersedes a running one; the rows shown before stay until the result
// comes, in one reset); the response body of a selected row previewed as
// bounded text on a worker and saved byte for byte, always from the very file
// whose list was loaded.
class HarReviewModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY sourceChanged)
    Q_PROPERTY(QString sourcePath READ sourcePath NOTIFY sourceChanged)
    Q_PROPERTY(int totalRequestCount READ totalRequestCount NOTIFY summaryChanged)
    Q_PROPERTY(int visibleRequestCount READ visibleRequestCount NOTIFY countChanged)
    Q_PROPERTY(int errorCount READ errorCount NOTIFY summaryChanged)
    Q_PROPERTY(double totalDurationMs READ totalDurationMs NOTIFY summaryChanged)
    Q_PROPERTY(qlonglong totalTransferredBytes READ totalTransferredBytes NOTIFY summaryChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY summaryChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool rowsPending READ rowsPending NOTIFY rowsPendingChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortChanged)
    Q_PROPERTY(bool rawResponseLoaded READ rawResponseLoaded NOTIFY rawResponseChanged)
    Q_PROPERTY(bool rawResponseLoading READ rawResponseLoading NOTIFY rawResponseLoadingChanged)
    Q_PROPERTY(QString rawResponseError READ rawResponseError NOTIFY rawResponseErrorChanged)
    Q_PROPERTY(QString rawResponseText READ rawResponseText NOTIFY rawResponseChanged)
    Q_PROPERTY(bool rawResponseTruncated READ rawResponseTruncated NOTIFY rawResponseChanged)
    Q_PROPERTY(bool rawResponseBinary READ rawResponseBinary NOTIFY rawResponseChanged)
    Q_PROPERTY(bool rawResponseDownloadAvailable READ rawResponseDownloadAvailable NOTIFY rawResponseChanged)
    Q_PROPERTY(QString rawResponseSuggestedFileName READ rawResponseSuggestedFileName NOTIFY rawResponseChanged)
    Q_PROPERTY(bool rawResponseCaptureTruncated READ rawResponseCaptureTruncated NOTIFY rawResponseChanged)

public:
    enum Role {
        MethodRole = Qt::UserRole + 1,
        UrlRole,
        HostRole,
        StatusRole,
        StatusTextRole,
        MimeTypeRole,
        TransferSizeRole,
        DurationMsRole,
        StartedDateTimeRole,
        StartedOffsetMsRole,
        WaterfallStartRatioRole,
        WaterfallWidthRatioRole,
        RequestHeadersRole,
        ResponseHeadersRole,
        TimingsRole,
        FailedRole
    };
    Q_ENUM(Role)

    enum SortColumn {
        TimestampColumn = 0,
        StatusColumn,
        MethodColumn,
        UrlColumn,
        MimeTypeColumn,
        TransferSizeColumn,
        DurationColumn,
        WaterfallColumn,
        SortColumnCount
    };
    Q_ENUM(SortColumn)

    // What the file says about an entry's stored response body.
    struct RawBodyDescriptor
    {
        QString contentEncoding;
        QString captureState;
        QString truncationReason;
        qint64 omittedBytes = 0;
        bool hasContent = false;
        bool hasContentText = false;
        bool captureTruncated = false;
    };

    struct Entry
    {
        int sourceIndex = -1;
        QString method;
        QString url;
        QString host;
        int status = 0;
        QString statusText;
        QString mimeType;
        qint64 transferSize = -1;
        double durationMs = 0;
        QString startedDateTime;
        qint64 startedUtcMs = 0;
        double startedOffsetMs = 0;
        double waterfallStartRatio = 0;
        double waterfallWidthRatio = 0;
        QString requestHeaders;
        QString responseHeaders;
        QString timings;
        bool failed = false;
        RawBodyDescriptor bodyDescriptor;
    };

    struct ParseResult
    {
        QList<Entry> entries;
        QString errorString;
        int errorCount = 0;
        double totalDurationMs = 0;
        qint64 totalTransferredBytes = 0;
        bool truncated = false;
        QByteArray sha256;
    };

    struct RawResponseResult
    {
        QString text;
        QString error;
        QString suggestedFileName;
        QString truncationReason;
        qint64 omittedBytes = 0;
        int sourceIndex = -1;
        bool truncated = false;
        bool binary = false;
        bool downloadAvailable = false;
        bool captureTruncated = false;
    };

    explicit HarReviewModel(QObject* parent = nullptr);
    ~HarReviewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Starts loading a HAR file on a worker; returns at once.
    Q_INVOKABLE void load(const QString& path);
    // Ends any load and empties the model. A load ends (`loading` false) once
    // its rows are shown.
    Q_INVOKABLE void clear();

    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE void loadRawResponse(int row);
    Q_INVOKABLE void clearRawResponse();
    Q_INVOKABLE void sortByColumn(int column);

    // Saves the response body of a visible row; false with the reason in *error.
    bool exportRawResponse(int row, const QString& path, QString* error = nullptr) const;

    bool loaded() const { return m_loaded; }
    bool loading() const { return m_loading; }
    QString errorString() const { return m_errorString; }
    QString fileName() const { return m_fileName; }
    QString sourcePath() const { return m_sourcePath; }
    int totalRequestCount() const { return int(m_entries.size()); }
    int visibleRequestCount() const { return int(m_visibleRows.size()); }
    int errorCount() const { return m_errorCount; }
    double totalDurationMs() const { return m_totalDurationMs; }
    qlonglong totalTransferredBytes() const { return m_totalTransferredBytes; }
    bool truncated() const { return m_truncated; }
    QString filter() const { return m_filter; }
    void setFilter(const QString& filter);
    // Whether the rows shown are not yet those of the filter and sort asked for.
    bool rowsPending() const { return m_rowsPending; }
    // The sort asked for last; its rows may still be pending.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    bool rawResponseLoaded() const { return m_raw.loaded; }
    bool rawResponseLoading() const { return m_rawLoading; }
    QString rawResponseError() const { return m_rawError; }
    QString rawResponseText() const { return m_raw.text; }
    bool rawResponseTruncated() const { return m_raw.truncated; }
    bool rawResponseBinary() const { return m_raw.binary; }
    bool rawResponseDownloadAvailable() const { return m_raw.downloadAvailable; }
    QString rawResponseSuggestedFileName() const { return m_raw.suggestedFileName; }
    bool rawResponseCaptureTruncated() const { return m_raw.captureTruncated; }
    qint64 rawResponseOmittedBytes() const { return m_raw.omittedBytes; }
    QString rawResponseTruncationReason() const { return m_raw.truncationReason; }

    // Reads and converts a whole file; runs on a worker.
    static ParseResult parseFile(const QString& path, const HarCancelFlag& cancel);
    // The preview of one entry's response body; runs on a worker.
    static RawResponseResult parseRawResponse(const QString& path, int sourceIndex, const QByteArray& digest,
                                              const QString& url, const QString& mimeType,
                                              const RawBodyDescriptor& descriptor, const HarCancelFlag& cancel);
    // The positions in `entries` of those holding the filter, in the column's
    // order; empty when cancelled. Runs on a worker.
    static QList<int> shownRows(const QList<Entry>& entries, const QString& filter, int column, Qt::SortOrder order,
                                const HarCancelFlag& cancel);
    static bool exportRawResponseFile(const QString& sourcePath, int sourceIndex, const QByteArray& digest,
                                      const QString& mimeType, const RawBodyDescriptor& descriptor,
                                      const QString& targetPath, QString* error);

signals:
    void loadedChanged();
    void loadingChanged();
    void errorStringChanged();
    void sourceChanged();
    void summaryChanged();
    void countChanged();
    void filterChanged();
    void rawResponseChanged();
    void rawResponseLoadingChanged();
    void rawResponseErrorChanged();
    void sortChanged();
    void rowsPendingChanged();

private:
    // The published state of the raw response view.
    struct RawState
    {
        QString text;
        QString suggestedFileName;
        QString truncationReason;
        qint64 omittedBytes = 0;
        int sourceIndex = -1;
        bool loaded = false;
        bool truncated = false;
        bool binary = false;
        bool downloadAvailable = false;
        bool captureTruncated = false;
    };
    // A preview asked for while a worker runs.
    struct RawRequest
    {
        bool present = false;
        QString path;
        QByteArray digest;
        QString url;
        QString mimeType;
        RawBodyDescriptor descriptor;
        int sourceIndex = -1;
        quint64 loadGeneration = 0;
        quint64 rawGeneration = 0;
    };

    void applyResult(const ParseResult& result, quint64 generation);
    void resetEntries();
    void setSource(const QString& path);
    void setLoaded(bool loaded);
    void setLoading(bool loading);
    void setErrorString(const QString& error);
    // Matches and sorts the entries anew on a worker.
    void requestRows();
    void applyRows(QList<int> rows, quint64 generation);
    void cancelRows();
    void setRowsPending(bool pending);
    const Entry* entryAt(int row) const;

    void startRawResponseLoad(const RawRequest& request);
    void applyRawResponse(const RawResponseResult& result, quint64 loadGeneration, quint64 rawGeneration);
    void startPendingRawResponseLoad();
    void clearPendingRawResponseLoad();
    void resetRawResponseData();
    void setRawResponseLoading(bool loading);
    void setRawResponseError(const QString& error);

    QList<Entry> m_entries;
    QList<int> m_visibleRows;
    QString m_errorString;
    QString m_fileName;
    QString m_sourcePath;
    QString m_filter;
    QByteArray m_loadedDigest;
    int m_errorCount = 0;
    double m_totalDurationMs = 0;
    qint64 m_totalTransferredBytes = 0;
    bool m_truncated = false;
    quint64 m_loadGeneration = 0;
    int m_sortColumn = TimestampColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_loaded = false;
    bool m_loading = false;
    // The file is being read; its entries are not here yet.
    bool m_parsing = false;
    HarCancelFlag m_loadCancel;
    bool m_rowsPending = false;
    // The last match failed; its error shows until rows come.
    bool m_rowsFailed = false;
    quint64 m_rowsGeneration = 0;
    HarCancelFlag m_rowsCancel;

    RawState m_raw;
    QString m_rawError;
    bool m_rawLoading = false;
    quint64 m_rawGeneration = 0;
    bool m_rawBusy = false;
    RawRequest m_pendingRaw;
    HarCancelFlag m_rawCancel;
};
