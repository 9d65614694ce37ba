#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

// The text preview of a file picked in the reviewed acquisition's file tree:
// only a regular file inside the acquisition folder, reached without a symbolic
// link, is read (at most 1 MiB, on a worker) or handed back as a file URL. One
// read runs at a time; a newer request makes every older one stale. For the
// mails of the review (Content::MailText) a mail without an HTML body gives
// the text of its plain body, decoded from its transfer encoding and charset;
// any other mail is handed back as a file URL. For their source
// (Content::MailSource) a mail is read as the text of its bytes, each line
// ending in a line feed alone.
class SummaryTextPreviewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QString path READ path NOTIFY stateChanged)
    Q_PROPERTY(QString previewUrl READ previewUrl NOTIFY stateChanged)
    Q_PROPERTY(bool textPreview READ textPreview NOTIFY stateChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // Tab-separated text (a hash list): the widest field of each column but the
    // last, in characters; empty for text without tabs.
    Q_PROPERTY(QVariantList tabColumns READ tabColumns NOTIFY stateChanged)

public:
    enum class Content { Files, MailText, MailSource };

    struct Request
    {
        QString acquisitionRoot;
        QString path;
        QString networkSummaryPath;
        quint64 generation = 0;
        Content content = Content::Files;
    };

    struct Result
    {
        QString text;
        QString error;
        QString previewUrl;
        bool textPreview = false;
        bool truncated = false;
        QList<int> tabColumns;
    };

    static constexpr qint64 MaximumTextBytes = 1048576;

    explicit SummaryTextPreviewModel(QObject* parent = nullptr);
    SummaryTextPreviewModel(Content content, QObject* parent);

    // The acquisition folder and the network capture's summary document; checked
    // only when a file is read.
    void setAcquisitionRoot(const QString& root, const QString& networkSummaryPath);

    Q_INVOKABLE void load(const QString& path);
    Q_INVOKABLE void clear();
    // The name's suffix is one of the text suffixes; no file is touched.
    Q_INVOKABLE static bool supportsText(const QString& path);
    // Read as text rather than shown in the web view: a text suffix, a name
    // whose media type is text (a page or a picture is shown as such), or a
    // name of no known type whose first bytes read as text.
    static bool previewsAsText(const QString& file);

    // The worker's body; touches no member.
    static Result read(const Request& request);
    // A mail's plain text as the preview shows it: each line ending in a
    // line feed alone, at most MaximumTextBytes characters.
    static Result readMail(const QString& file);
    // A mail's bytes as text, at most MaximumTextBytes of them: UTF-8, a byte
    // of no character shown as U+FFFD.
    static Result readMailSource(const QString& file);
    // The widest field of each tab-separated column but the last, in
    // characters, over the lines that hold a tab (at most MaximumTabColumns).
    static QList<int> tabColumnWidths(const QString& text);
    static constexpr int MaximumTabColumns = 64;

    QString text() const { return m_text; }
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    QString previewUrl() const { return m_previewUrl; }
    bool textPreview() const { return m_textPreview; }
    bool truncated() const { return m_truncated; }
    bool loading() const { return m_loading; }
    QVariantList tabColumns() const;

signals:
    void stateChanged();
    void acquisitionRootChanged();
    void requestStarted(const QString& path);

private:
    void startPending();
    // The first `limit` bytes of the file, `truncated` set where it holds
    // more; false with the error set where it cannot be read.
    static bool readHead(const QString& file, qint64 limit, QByteArray* bytes, Result* result);

    const Content m_content = Content::Files;
    QString m_acquisitionRoot;
    QString m_networkSummaryPath;
    QString m_path;
    QString m_text;
    QString m_error;
    QString m_previewUrl;
    bool m_loading = false;
    bool m_textPreview = false;
    bool m_truncated = false;
    QList<int> m_tabColumns;
    Request m_pending;
    bool m_hasPending = false;
    bool m_running = false;
    quint64 m_generation = 0;
};
