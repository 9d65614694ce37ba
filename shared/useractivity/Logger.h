#pragma once

#include <QFile>
#include <QJsonArray>
#include <QList>
#include <QStringList>
#include <QTextStream>

#include <memory>

class Event;
class Storage;

// Common base of the two user-activity writers.
class LoggerBase
{
public:
    explicit LoggerBase(const QString& filePath);
    virtual ~LoggerBase();
    LoggerBase(const LoggerBase&) = delete;
    LoggerBase& operator=(const LoggerBase&) = delete;

    virtual void Log(const Event& event) = 0;
    QString FilePath() const { return m_file.fileName(); }

    // The six fields of an event: time stamp, type, description, URL, file name
    // and SHA-256 of the file.
    static QStringList record(const Event& event);

protected:
    QFile m_file;
    std::shared_ptr<QTextStream> m_stream;
};

// "User-Activity": a pipe table, one flushed line per event. An existing log is
// continued, never emptied.
class LoggerText : public LoggerBase
{
public:
    explicit LoggerText(const QString& filePath);
    ~LoggerText() override;
    void Log(const Event& event) override;

    static QString line(const QStringList& fields);
    // The log of that file continued with the lines of these events; false, with
    // the reason, when the file holds no log or could not be replaced whole.
    static bool append(const QString& filePath, const QList<const Event*>& events, QString* error);
};

// "User-Activity.html": the page is written when the writer ends; the rows of an
// earlier page of the same acquisition are kept.
class LoggerHtml : public LoggerBase
{
public:
    explicit LoggerHtml(const QString& filePath);
    ~LoggerHtml() override;
    void Log(const Event& event) override;

    static QString dataText(const QJsonArray& rows);
    static QString templateText();
    static const QString FallbackTemplate;
    // The page of that file, as its writer made it, with the rows of these
    // events after its own; false, with the reason, when the file holds no page
    // whose rows can be read or could not be replaced whole.
    static bool append(const QString& filePath, const QList<const Event*>& events, QString* error);

private:
    QJsonArray m_rows;
};

// Fans each event out to the text log and the page, both in the acquisition's
// "Chain of Custody" folder.
class Logger
{
public:
    explicit Logger(std::shared_ptr<Storage> storage);
    ~Logger();

    void Log(const Event& event);

    // After the session, when no writer of its logs is open: both logs of that
    // acquisition continued with these events, in their order. Each log is
    // continued where the session left it, also when the other cannot be; false
    // with the reasons when one could not.
    static bool append(const Storage& storage, const QList<const Event*>& events, QString* error);

private:
    std::shared_ptr<LoggerText> m_text;
    std::shared_ptr<LoggerHtml> m_html;
    std::shared_ptr<Storage> m_storage;
};
