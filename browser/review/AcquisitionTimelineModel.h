#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QThreadPool>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <optional>

// The timeline of an acquisition under review: the evidence and the desktop
// recording's start and end from the acquisition database, the cookie changes
// and the TLS certificate observations from the two timeline files, merged and
// ordered by time, each row under a stable id. At `open` each file is checked
// and its rows read on a worker thread of its own (AcquisitionTimelineReader);
// the details are read through a read-only, query-only connection of the
// model's own, on the thread that opens it. The evidence source is required;
// the others fail alone.
class AcquisitionTimelineModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString cookieError READ cookieError NOTIFY sourceCoverageChanged)
    Q_PROPERTY(QString certificateError READ certificateError NOTIFY sourceCoverageChanged)
    Q_PROPERTY(QString videoError READ videoError NOTIFY sourceCoverageChanged)
    Q_PROPERTY(bool evidenceAvailable READ evidenceAvailable NOTIFY sourceCoverageChanged)
    Q_PROPERTY(bool cookieAvailable READ cookieAvailable NOTIFY sourceCoverageChanged)
    Q_PROPERTY(bool certificateAvailable READ certificateAvailable NOTIFY sourceCoverageChanged)
    Q_PROPERTY(bool videoAvailable READ videoAvailable NOTIFY sourceCoverageChanged)
    Q_PROPERTY(qint64 acquisitionStartUtcMs READ acquisitionStartUtcMs NOTIFY rangeChanged)
    Q_PROPERTY(qint64 acquisitionEndUtcMs READ acquisitionEndUtcMs NOTIFY rangeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QVariantMap sourceCoverage READ sourceCoverage NOTIFY sourceCoverageChanged)

public:
    enum class SourceKind { Certificate = 0, Cookie = 1, Evidence = 2, Video = 3 };
    enum class VideoBoundary { None = 0, Started = 1, Ended = 2 };
    enum Role {
        StableIdRole = Qt::UserRole + 1,
        SourceRole,
        TimestampUtcMsRole,
        TimestampUtcRole,
        SubtypeRole,
        TitleRole,
        SecondaryRole,
        DomainOrHostRole,
        ProfileRole,
        IconKeyRole,
        RunIdRole,
        SequenceRole,
        EvidenceRowIdRole,
        CocEventIdRole,
        // The subtype as shown: an evidence's stored type in the interface language.
        SubtypeTextRole
    };
    Q_ENUM(Role)

    struct SourceState
    {
        QString path;
        QString error;
        int count = 0;
        bool available = false;
    };

    struct SummaryRow
    {
        QString stableId;
        QString source;
        qint64 timestampUtcMs = 0;
        QString timestampUtc;
        QString subtype;
        QString title;
        QString secondary;
        QString domainOrHost;
        QString profile;
        QString iconKey;
        QString runId;
        qint64 sequence = 0;
        qint64 evidenceRowId = 0;
        qint64 cocEventId = 0;
        SourceKind kind = SourceKind::Certificate;
        VideoBoundary boundary = VideoBoundary::None;
    };

    static const QStringList EvidenceTypes;

    explicit AcquisitionTimelineModel(QObject* parent = nullptr);
    ~AcquisitionTimelineModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The names of the fourteen roles, the same as the fields of summaryMap.
    static QHash<int, QByteArray> summaryRoleNames();

    Q_INVOKABLE bool open(const QString& evidenceDbPath, const QString& cookieDbPath, const QString& certificateDbPath);
    Q_INVOKABLE void close();
    // Both bounds inclusive; empty when the end lies before the start.
    Q_INVOKABLE QVariantList eventsInRange(qint64 startUtcMs, qint64 endUtcMs) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    // The complete source record behind one event; every outcome is a map, a
    // failure with "detailAvailable" false and the reason in "detailError".
    Q_INVOKABLE QVariantMap detail(const QString& stableId) const;
    // The evidence artifact behind an event (picture or text), checked against
    // its stored digest; a video artifact is handed to artifactVideo.
    Q_INVOKABLE QVariantMap preview(const QString& stableId) const;
    // The video file of an evidence event, checked against its stored digest.
    Q_INVOKABLE QVariantMap artifactVideo(const QString& stableId) const;
    // The stretch of the desktop recording around the event.
    Q_INVOKABLE QVariantMap videoClip(const QString& stableId, qint64 clipDurationMs = 5000) const;
    // The markers of the events of the named sources between the two times on an
    // axis of that width, laid out on the model's worker and answered by
    // layoutReady under the number returned. A marker lists the rows of its
    // events, which clusterRows gives back while the model still holds the
    // rows it was laid out from.
    Q_INVOKABLE int requestLayout(double visibleStartMs, double visibleEndMs, double axisWidth,
                                  const QStringList& sources);
    // The rows of a marker's events that the model holds now, in the marker's
    // order; none when the marker was laid out from an earlier generation.
    QList<int> clusterRows(const QVariantMap& cluster) const;
    // The row of an event, -1 when there is none.
    Q_INVOKABLE int rowOf(const QString& stableId) const;

    static constexpr qint64 PreviewByteLimit = 33554432;
    static constexpr qint64 PreviewTextLimit = 1048576;

    bool available() const { return m_available; }
    QString error() const { return m_error; }
    QString cookieError() const { return m_cookieState.error; }
    QString certificateError() const { return m_certificateState.error; }
    QString videoError() const { return m_videoState.error; }
    bool evidenceAvailable() const { return m_evidenceState.available; }
    bool cookieAvailable() const { return m_cookieState.available; }
    bool certificateAvailable() const { return m_certificateState.available; }
    bool videoAvailable() const { return m_videoState.available; }
    qint64 acquisitionStartUtcMs() const { return m_acquisitionStartUtcMs; }
    qint64 acquisitionEndUtcMs() const { return m_acquisitionEndUtcMs; }
    int count() const { return int(m_rows.size()); }
    // Grows at each opening and closing: a marker laid out under another
    // generation names rows that are gone.
    quint64 generation() const { return m_generation; }
    QVariantMap sourceCoverage() const;

    // The desktop recording of the acquisition, when its timing could be placed.
    bool recordingAvailable() const { return m_recordingAvailable; }
    QString recordingFilePath() const { return m_recordingFilePath; }
    QString recordingError() const { return m_recordingError; }
    qint64 recordingStartUtcMs() const { return m_recordingStartUtcMs; }
    qint64 recordingDurationMs() const { return m_recordingDurationMs; }

signals:
    void availableChanged();
    void errorChanged();
    void rangeChanged();
    void countChanged();
    void sourceCoverageChanged();
    void layoutReady(int request, const QVariantList& clusters, int eventsInView);

public:
    // The fields of a row that QML sees.
    static QVariantMap summaryMap(const SummaryRow& row);
    // What a row shows in the interface language: an evidence type or a video
    // boundary, an evidence's or a video boundary's stored description as the
    // chain of custody shows it, and a boundary's number; the rows themselves
    // keep the stored texts.
    static QString subtypeText(const SummaryRow& row);
    static QString titleText(const SummaryRow& row);
    static QString secondaryText(const SummaryRow& row);

private:
    static QVariantList layoutClusters(const QList<SummaryRow>& rows, quint64 generation, double visibleStartMs,
                                       double visibleEndMs, double axisWidth, const std::array<bool, 4>& sources,
                                       int& eventsInView);
    std::optional<int> findRow(const QString& stableId) const;
    void rebuildStableIdIndex();
    void closeConnections();
    void resetState();
    void applyRange(qint64 recordedStart, qint64 recordedEnd);

    // The read-only, query-only connections of the three files, for the details.
    bool openSqliteReadOnly(const QString& path, const QString& baseName, QSqlDatabase& database,
                            QString& connectionName, QString& error);
    static bool tableColumns(const QSqlDatabase& database, const QString& table, QSet<QString>& columns,
                             QString& error);
    void readAcquisitionBounds(qint64& start, qint64& end) const;

    // The row sources and the recording context.
    bool loadVideoRows(QList<SummaryRow>& rows, QString& error) const;
    void discoverVideoContext();
    // The name a downloaded artifact was offered under, where it differs from its stored name.
    QString artifactOriginalName(const QString& filePath, const QString& evidenceId) const;

    // The details per source.
    QVariantMap timelineRecordDetail(const SummaryRow& row, bool cookie) const;
    QVariantMap evidenceDetail(const SummaryRow& row) const;
    QVariantMap videoDetail(const SummaryRow& row) const;

    QList<SummaryRow> m_rows;
    // Built on a worker once the rows are in place; taken at the first look-up.
    mutable QFuture<QHash<QString, int>> m_stableIdIndexBuild;
    mutable std::optional<QHash<QString, int>> m_stableIdIndex;
    QSqlDatabase m_evidenceDatabase;
    QSqlDatabase m_cookieDatabase;
    QSqlDatabase m_certificateDatabase;
    QString m_evidenceConnectionName;
    QString m_cookieConnectionName;
    QString m_certificateConnectionName;
    SourceState m_evidenceState;
    SourceState m_cookieState;
    SourceState m_certificateState;
    SourceState m_videoState;
    QString m_recordingFilePath;
    QString m_recordingError;
    QString m_mappingQuality;
    qint64 m_recordingStartUtcMs = 0;
    qint64 m_recordingDurationMs = 0;
    bool m_recordingAvailable = false;
    QString m_error;
    qint64 m_acquisitionStartUtcMs = 0;
    qint64 m_acquisitionEndUtcMs = 0;
    bool m_available = false;
    // Counts the openings and closings: a marker laid out before is stale.
    quint64 m_generation = 0;
    int m_layoutRequest = 0;
    // The model's own workers, so that no other work delays its index.
    QThreadPool m_workers;
};

// Its members are implicitly shared texts and numbers: moved as bytes while a
// list of a million rows grows.
Q_DECLARE_TYPEINFO(AcquisitionTimelineModel::SummaryRow, Q_RELOCATABLE_TYPE);
