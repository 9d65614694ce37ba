#pragma once

#include "manager/casefiles/CaseFileStore.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>

// The files attached to the selected case, for the views. Runs one add or
// removal at a time on the global worker pool, reports its progress (thinned to
// one report per phase and 100 ms) and lets the user stop it safely. The
// controller hands over the case and whether files may be changed.
class CaseFilesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList files READ files NOTIFY filesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY canWriteChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY progressChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY messagesChanged)
    Q_PROPERTY(QString warningText READ warningText NOTIFY messagesChanged)

public:
    using Context = CaseFileStore::Context;
    using CancelFlag = std::shared_ptr<std::atomic_bool>;
    using Operation = std::function<CaseFileStore::Result(const CaseFileStore::Progress&)>;

    explicit CaseFilesModel(QObject* parent = nullptr);
    ~CaseFilesModel() override;

    void setContext(const Context& context, bool writable);
    Context context() const { return m_context; }

    QVariantList files() const { return m_files; }
    bool busy() const { return m_busy; }
    bool canWrite() const { return m_writable && !m_busy; }
    int progress() const { return m_progress; }
    QString statusText() const { return m_statusText; }
    QString errorText() const { return m_errorText; }
    QString warningText() const { return m_warningText; }

    Q_INVOKABLE bool addFile(const QUrl& source, const QString& comment, bool removeOriginal);
    Q_INVOKABLE bool removeFile(const QString& id);
    Q_INVOKABLE bool openFile(const QString& id);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void cancel();

signals:
    void filesChanged();
    void busyChanged();
    void canWriteChanged();
    void progressChanged();
    void messagesChanged();
    void operationFinished(bool success, const QString& message);

protected:
    // Shows the folder that holds the archive in the file manager.
    virtual bool revealArchive(const QString& archivePath);

    bool rejectWrite();
    void reloadFiles();
    bool start(const Operation& operation);

private:
    void finishOperation();
    void applyProgress(const QString& phase, int percent, const CancelFlag& flag);

    Context m_context;
    QVariantList m_files;
    QFutureWatcher<CaseFileStore::Result> m_watcher;
    CancelFlag m_cancel;
    bool m_busy = false;
    bool m_writable = false;
    int m_progress = 0;
    QString m_statusText;
    QString m_errorText;
    QString m_warningText;
};
