#pragma once

#include "core/integrity/IntegrityCheck.h"

#include <QAbstractItemModel>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class IntegrityResultModel;

// Runs the integrity check of sealed packages for the views, one run at a time on
// the global worker pool, brings its progress, log lines and results to the
// interface thread every 100 ms and keeps the recorded results of packages in
// "integrity-status.json".
class IntegrityVerifier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString currentFile READ currentFile NOTIFY progressChanged)
    // The line of what a one-acquisition run checks now ("[Checking...] ..."),
    // which the log takes only once it is checked, with its verdict; empty
    // between files and once the run ends.
    Q_PROPERTY(QString checkingLine READ checkingLine NOTIFY progressChanged)
    Q_PROPERTY(QString acquisitionId READ acquisitionId NOTIFY progressChanged)
    Q_PROPERTY(int acquisitionIndex READ acquisitionIndex NOTIFY progressChanged)
    Q_PROPERTY(int acquisitionCount READ acquisitionCount NOTIFY progressChanged)
    Q_PROPERTY(int completedAcquisitions READ completedAcquisitions NOTIFY progressChanged)
    Q_PROPERTY(QString outcome READ outcome NOTIFY finished)
    Q_PROPERTY(QVariantList results READ results NOTIFY finished)
    Q_PROPERTY(QAbstractItemModel* tableResults READ tableResults CONSTANT)
    Q_PROPERTY(QString warning READ warning NOTIFY finished)
    // The last run ended at once because the case package's password was wrong.
    Q_PROPERTY(bool passwordRefused READ passwordRefused NOTIFY finished)
    // The last run ended at once because the case package needs a password and
    // none was given.
    Q_PROPERTY(bool passwordRequired READ passwordRequired NOTIFY finished)

public:
    // The mailbox between a run's task and the interface thread.
    struct PendingUpdates
    {
        QMutex mutex;
        QStringList lines;
        QString checkingLine;
        QList<IntegrityCheck::Record> records;
        QString currentFile;
        int percent = 0;
        QString acquisitionId;
        int acquisitionIndex = 0;
        int acquisitionCount = 0;
        int completedAcquisitions = 0;
        bool changed = false;
    };

    explicit IntegrityVerifier(const QString& stateFilePath, QObject* parent = nullptr);
    ~IntegrityVerifier() override;

    bool busy() const { return m_busy; }
    int progress() const { return m_progress; }
    QString currentFile() const { return m_currentFile; }
    QString checkingLine() const { return m_checkingLine; }
    QString acquisitionId() const { return m_acquisitionId; }
    int acquisitionIndex() const { return m_acquisitionIndex; }
    int acquisitionCount() const { return m_acquisitionCount; }
    int completedAcquisitions() const { return m_completedAcquisitions; }
    QString outcome() const { return m_outcome; }
    QVariantList results() const { return m_results; }
    QAbstractItemModel* tableResults() const;
    QString warning() const { return m_warning; }
    bool passwordRefused() const { return m_passwordRefused; }
    bool passwordRequired() const { return m_passwordRequired; }
    QString stateFilePath() const { return m_stateFilePath; }

    Q_INVOKABLE QString logText() const { return m_logText; }
    Q_INVOKABLE void cancel();

    // Begins a run; false while one is busy, and then nothing changes.
    bool start(const IntegrityCheck::Request& request);
    // Whether the package is recorded as altered, as intact with a time stamp of
    // an authority that this machine does not trust, or as intact without a time
    // stamp (from the status held in memory).
    bool altered(const QString& caseDirectory, const QString& packageId) const;
    // The files that the check (or import) that found the package altered
    // named, by their paths as it showed them; empty when it is not altered or
    // its record names none.
    QStringList alteredFiles(const QString& caseDirectory, const QString& packageId) const;
    bool untrusted(const QString& caseDirectory, const QString& packageId) const;
    bool unstamped(const QString& caseDirectory, const QString& packageId) const;
    // Whether something in the case is altered: whether the last check of one of
    // its acquisitions (of the case or of that acquisition) found it altered.
    bool contentAltered(const QString& caseDirectory, const QStringList& acquisitionIds) const;
    // The copies in the case folder that the recorded check of the package
    // compared with its sealed files (absolute paths; actual: what the check
    // found), from the status held in memory.
    QList<IntegrityCheck::ComparedCopy> comparedCopies(const QString& caseDirectory, const QString& packageId) const;
    // Records each package of the case by the verdict given for it (an imported
    // case starts from its import's own), replacing what was recorded of a
    // package of that name; Incomplete counts as Verified. An altered package
    // keeps the files given for it. False (logged) when the state file could
    // not be written; the status held in memory has them.
    bool recordVerdicts(const QString& caseDirectory, const QMap<QString, IntegrityCheck::Status>& verdicts,
                        const QMap<QString, QStringList>& alteredFiles = {});
    // Each package given, found altered before only in files that have just
    // been compared again with its seal and found to match (their paths given
    // for it), is recorded as found intact. False (logged) when the state file
    // could not be written.
    bool recordMatching(const QString& caseDirectory, const QMap<QString, QStringList>& comparedFiles);
    static QString key(const QString& caseDirectory, const QString& packageId);
    // values: those of the issue (IntegrityCheck::Issue::values), whose row of
    // the chain of custody the line names in the window's language.
    static QString fileLine(const QString& recordName, const QString& item, IntegrityCheck::Status status,
                            const QString& code, const QString& detail, const QStringList& values = {});
    static QVariantMap recordResult(const IntegrityCheck::Record& record);
    // Merges the entries into the state file under its lock; false when anything fails.
    bool saveState(const QJsonObject& entries);
    void drainUpdates();

signals:
    void busyChanged();
    void progressChanged();
    void finished();
    void logReset();
    void logAppended(const QString& text);

private:
    void finishRun();
    bool statusFlag(const QString& caseDirectory, const QString& packageId, const QString& name) const;

    QString m_stateFilePath;
    QJsonObject m_status;
    IntegrityCheck::Request m_request;
    QFutureWatcher<IntegrityCheck::Result> m_watcher;
    IntegrityCheck::CancelFlag m_cancel;
    std::shared_ptr<PendingUpdates> m_pending;
    QTimer m_drainTimer;
    QString m_logText;
    bool m_busy = false;
    int m_progress = 0;
    QString m_currentFile;
    QString m_checkingLine;
    QString m_acquisitionId;
    int m_acquisitionIndex = 0;
    int m_acquisitionCount = 0;
    int m_completedAcquisitions = 0;
    QString m_outcome;
    QVariantList m_results;
    QString m_warning;
    bool m_passwordRefused = false;
    bool m_passwordRequired = false;
    IntegrityResultModel* m_resultModel = nullptr;
};
