#pragma once

#include <QFile>
#include <QJsonArray>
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

private:
    std::shared_ptr<LoggerText> m_text;
    std::shared_ptr<LoggerHtml> m_html;
    std::shared_ptr<Storage> m_storage;
};
