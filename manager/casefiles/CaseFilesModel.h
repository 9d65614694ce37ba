#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

// The files attached to the selected case. This form keeps the case context
// and the write permission that the controller hands over; it lists no file and
// refuses every change.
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
    struct Context
    {
        QString caseDirectory;
        QString caseId;
        QString addedBy;
    };

    explicit CaseFilesModel(QObject* parent = nullptr);

    void setContext(const Context& context, bool writable);
    Context context() const { return m_context; }

    QVariantList files() const { return {}; }
    bool busy() const { return false; }
    bool canWrite() const { return m_writable; }
    int progress() const { return 0; }
    QString statusText() const { return {}; }
    QString errorText() const { return m_errorText; }
    QString warningText() const { return {}; }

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

private:
    bool refuse();

    Context m_context;
    bool m_writable = false;
    QString m_errorText;
};
