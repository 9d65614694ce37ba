#pragma once

#include "browser/timelines/TlsCertificateObservation.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <memory>

// The TLS certificate timeline of one browser session: each page load's
// certificate chain, classified per endpoint as first observed, re-observed or
// changed, written record by record into an SQLite evidence file on a writer
// thread of its own, and the newest observations as a list for the live panel.
class TlsCertificateTimelineRecorder : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(qulonglong totalObservationCount READ totalObservationCount NOTIFY countsChanged)
    Q_PROPERTY(qulonglong firstObservedCount READ firstObservedCount NOTIFY countsChanged)
    Q_PROPERTY(qulonglong reobservedCount READ reobservedCount NOTIFY countsChanged)
    Q_PROPERTY(qulonglong changedCount READ changedCount NOTIFY countsChanged)
    Q_PROPERTY(QStringList hosts READ hosts NOTIFY hostsChanged)
    Q_PROPERTY(QString sqliteOutputPath READ sqliteOutputPath CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QString sqliteStatus READ sqliteStatus NOTIFY statusChanged)
    Q_PROPERTY(QString sqliteLastError READ sqliteLastError NOTIFY lastErrorChanged)

public:
    enum Role {
        SequenceRole = Qt::UserRole + 1,
        EventTypeRole,
        ProfileIdRole,
        ObservedAtUtcRole,
        UrlRole,
        HostRole,
        PortRole,
        TlsProtocolRole,
        LeafSubjectRole,
        LeafIssuerRole,
        LeafSha256Role,
        ValidFromUtcRole,
        ValidToUtcRole,
        ChainLengthRole,
        CertificateStatusRole,
        CertificateHasErrorRole,
        EvidenceRecordJsonRole,
        // How the page load ended: "SUCCEEDED", "FAILED", "STOPPED" or "UNKNOWN".
        TerminalStatusRole,
        // The status as the views show it (TlsCertificateDescription::statusText).
        StatusTextRole,
    };
    Q_ENUM(Role)

    explicit TlsCertificateTimelineRecorder(const QString& sqliteOutputPath, QObject* parent = nullptr,
                                            int rowCapacity = 2000);
    ~TlsCertificateTimelineRecorder() override;

    // True when the observation's record was handed to the writer; false, with
    // the reason in lastError, when it was rejected. Any thread.
    Q_INVOKABLE bool recordObservation(const TlsCertificateObservation& observation);
    Q_INVOKABLE void clearView();
    // Ends the run; true when the writer never failed. Any thread; only the
    // first call does the work.
    Q_INVOKABLE bool finalize();
    bool sqliteFinalizedSuccessfully() const;

    qulonglong totalObservationCount() const;
    qulonglong firstObservedCount() const;
    qulonglong reobservedCount() const;
    qulonglong changedCount() const;
    QStringList hosts() const;
    QString sqliteOutputPath() const;
    QString status() const;
    QString lastError() const;
    QString sqliteStatus() const;
    QString sqliteLastError() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    class Private;

signals:
    void countsChanged();
    void hostsChanged();
    void statusChanged();
    void lastErrorChanged();
    void writeError(const QString& message);

private:
    void handleWriterError(const QString& message);

    std::unique_ptr<Private> d;
};
