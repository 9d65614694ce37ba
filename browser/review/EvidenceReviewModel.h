#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <memory>

// The evidences of the reviewed acquisition, one row per evidence id (newest
// first), each with its comment. The records are read through their properties
// by name and not kept.
class EvidenceReviewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList evidences READ evidences NOTIFY evidencesChanged)
    Q_PROPERTY(QVariantList files READ files NOTIFY filesChanged)
    Q_PROPERTY(QString selectedEvidenceId READ selectedEvidenceId NOTIFY selectedEvidenceIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    struct EvidenceGroup
    {
        QVariantMap fields;
        QStringList filePaths;
        int rank = -1;
    };

    struct ScanResult
    {
        QVariantList files;
        QString error;
    };

    static constexpr qint64 MaximumPreviewBytes = 1048576;

    explicit EvidenceReviewModel(QObject* parent = nullptr);
    ~EvidenceReviewModel() override;

    // Rebuilds the rows from the acquisition folder, its evidence records and the
    // comments that could be read (an id is absent when its comment could not be);
    // an evidence whose pictures show the engine's error page has the rows that
    // say so (their stored words), shown as its "errorPage".
    void setAcquisition(const QString& root, const QList<QObject*>& evidences, const QHash<QString, QString>& comments,
                        const QHash<QString, QStringList>& errorPages = {});

    // Selects the evidence and lists its files on a worker.
    Q_INVOKABLE void selectEvidence(const QString& uid);
    // The text of a listed text file of the selected evidence: "text", "error"
    // and "truncated" (at most 1 MiB is shown). Reads on the calling thread.
    Q_INVOKABLE QVariantMap readTextPreview(const QString& path) const;

    // The files of one evidence inside the unpacked acquisition, sorted; runs on
    // a worker and stops early once the flag is set.
    static ScanResult scanFiles(const QString& root, const QString& evidenceId, const QStringList& filePaths,
                                const std::shared_ptr<std::atomic_bool>& cancelFlag);

    QVariantList evidences() const { return m_evidences; }
    QVariantList files() const { return m_files; }
    QString selectedEvidenceId() const { return m_selectedEvidenceId; }
    bool loading() const { return m_loading; }
    QString lastError() const { return m_lastError; }
    QString acquisitionRoot() const { return m_acquisitionRoot; }

    // "Evidences/<id>" inside the root.
    static QString evidenceDirectory(const QString& root, const QString& evidenceId);
    // An id that can name a folder: ASCII letters, digits, '.', '_' and '-', no
    // "..", not ending in '.'.
    static bool safeEvidenceId(const QString& evidenceId);

signals:
    void evidencesChanged();
    void filesChanged();
    void selectedEvidenceIdChanged();
    void loadingChanged();
    void lastErrorChanged();

private:
    void cancelScan();
    void setLoading(bool loading);
    void setLastError(const QString& error);

    QString m_acquisitionRoot;
    QHash<QString, EvidenceGroup> m_groups;
    QVariantList m_evidences;
    QVariantList m_files;
    QString m_selectedEvidenceId;
    QString m_lastError;
    bool m_loading = false;
    quint64 m_generation = 0;
    std::shared_ptr<std::atomic_bool> m_cancelFlag;
};
