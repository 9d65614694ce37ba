#include "shared/useractivity/Logger.h"

#include "core/records/CheckedFile.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/Storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QRegularExpression>

namespace {

const QString Placeholder = QStringLiteral("%%DATA%%");

// The rows statement of a page: where its array stands and the rows it holds.
struct PageData
{
    qsizetype start = -1; // -1: the page has no "const data = [...];" line
    qsizetype length = 0;
    bool readable = false;
    QJsonArray rows;
};

PageData pageData(const QString& page)
{
    // The data is compact JSON: no line break inside it.
    static const QRegularExpression data(QStringLiteral("const data = (\\[.*?\\]);\\s*\\n"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = data.match(page);
    PageData found;
    if (!match.hasMatch())
        return found;
    found.start = match.capturedStart(1);
    found.length = match.capturedLength(1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(match.captured(1).toUtf8(), &error);
    found.readable = error.error == QJsonParseError::NoError && document.isArray();
    found.rows = document.array();
    return found;
}

// The whole content of a log that its session wrote; false, with the reason,
// when it cannot be read or is empty (the reason's %1 is the path).
bool readLog(const QString& path, QByteArray* bytes, const QString& emptyReason, QString* error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        *bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    if (bytes->isEmpty()) {
        *error = emptyReason.arg(path);
        return false;
    }
    return true;
}

// The rows of a page written earlier: the array after "const data = ".
QJsonArray previousRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return pageData(QString::fromUtf8(file.readAll())).rows;
}

bool usableTemplate(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString content = QString::fromUtf8(file.readAll());
    if (content.isEmpty() || !content.contains(Placeholder))
        return false;
    *text = content;
    return true;
}

} // namespace

LoggerBase::LoggerBase(const QString& filePath) : m_file(filePath) {}

LoggerBase::~LoggerBase()
{
    if (m_stream)
        m_stream->flush();
    m_file.close();
}

QStringList LoggerBase::record(const Event& event)
{
    const char* type = QMetaEnum::fromType<Enums::EventType>().valueToKey(int(event.type));
    QString fileName;
    QString fileHash;
    if (event.evidenceFile) {
        fileName = event.evidenceFile->RelativePath;
        if (event.evidenceFile->fileInfo() && event.evidenceFile->fileInfo()->hashInfo())
            fileHash = event.evidenceFile->fileInfo()->hashInfo()->sha2_256();
    }
    return {event.timeStampGUI, type ? QString::fromLatin1(type) : QString(),
            event.description,  event.custodyUrl(),
            fileName,           fileHash};
}

LoggerText::LoggerText(const QString& filePath) : LoggerBase(filePath)
{
    // Appending: the lines of an earlier session of this acquisition stay.
    m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    m_stream = std::make_shared<QTextStream>(&m_file);
    if (m_file.isOpen() && m_file.size() == 0) {
        *m_stream << line({QStringLiteral("TimeStamp"), QStringLiteral("Event Type"),
                           QStringLiteral("Event Description"), QStringLiteral("URL"), QStringLiteral("File Name"),
                           QStringLiteral("SHA2_256 File Hash")})
                  << '\n';
        m_stream->flush();
    }
}

LoggerText::~LoggerText() = default;

QString LoggerText::line(const QStringList& fields)
{
    // One pass: a "%2" inside a field stays as it is.
    return fields.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}

void LoggerText::Log(const Event& event)
{
    if (!m_file.isOpen())
        return;
    *m_stream << line(record(event)) << '\n';
    m_stream->flush();
}

bool LoggerText::append(const QString& filePath, const QList<const Event*>& events, QString* error)
{
    // Its lines stay byte for byte.
    QByteArray text;
    if (!readLog(filePath, &text, QStringLiteral("%1 holds no log"), error))
        return false;
    // A line that the session's end cut short stays on its own.
    if (!text.endsWith('\n'))
        text += '\n';
    for (const Event* event : events)
        text += line(record(*event)).toUtf8() + '\n';
    return CheckedFileWriter::writeFile(filePath, text, error);
}

const QString LoggerHtml::FallbackTemplate = QStringLiteral(
    "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>User Activity Log - Chain of Custody</title>\n"
    "<style>\ntable { border-collapse: collapse; }\ntd, th { border: 1px solid #999; padding: 2px 4px; }\n"
    "th { background: #2d3748; color: #fff; }\ntr:nth-child(even) td { background: #f0f0f0; }\n</style>\n"
    "</head>\n<body>\n<table>\n<thead><tr><th>Timestamp</th><th>Type</th><th>Description</th><th>File Name</th>"
    "<th>SHA2_256 File Hash</th><th>URL</th></tr></thead>\n<tbody id=\"tableBody\"></tbody>\n</table>\n<script>\n"
    "const data = %%DATA%%;\n"
    "const body = document.getElementById('tableBody');\n"
    "for (const row of data) {\n"
    "  const tr = document.createElement('tr');\n"
    "  for (const index of [0, 1, 2, 4, 5, 3]) {\n"
    "    const td = document.createElement('td');\n"
    "    const value = row[index];\n"
    "    td.textContent = value ? value : '-';\n"
    "    tr.appendChild(td);\n"
    "  }\n"
    "  body.appendChild(tr);\n"
    "}\n</script>\n</body>\n</html>\n");

LoggerHtml::LoggerHtml(const QString& filePath) : LoggerBase(filePath), m_rows(previousRows(filePath))
{
    // The file exists from the start; an earlier page is only replaced at the end,
    // by a page that holds its rows too.
    m_file.open(QIODevice::ReadWrite | QIODevice::Text);
    m_stream = std::make_shared<QTextStream>(&m_file);
}

LoggerHtml::~LoggerHtml()
{
    if (!m_file.isOpen())
        return;
    QString page = templateText();
    page.replace(Placeholder, dataText(m_rows));
    m_file.resize(0);
    m_file.seek(0);
    *m_stream << page;
    m_stream->flush();
}

void LoggerHtml::Log(const Event& event)
{
    m_rows.append(QJsonArray::fromStringList(record(event)));
}

bool LoggerHtml::append(const QString& filePath, const QList<const Event*>& events, QString* error)
{
    // A session that ended before it wrote its page leaves it empty: a page of
    // these rows alone would read as the whole custody.
    QByteArray bytes;
    if (!readLog(filePath, &bytes, QStringLiteral("%1 holds no page: its session ended before writing it"), error))
        return false;
    // Only the rows change: a page that its text would not give back whole stays.
    QString page = QString::fromUtf8(bytes);
    PageData data = pageData(page);
    if (page.toUtf8() != bytes || !data.readable) {
        *error = QStringLiteral("the rows of the page %1 cannot be read").arg(filePath);
        return false;
    }
    for (const Event* event : events)
        data.rows.append(QJsonArray::fromStringList(record(*event)));
    page.replace(data.start, data.length, dataText(data.rows));
    return CheckedFileWriter::writeFile(filePath, page.toUtf8(), error);
}

QString LoggerHtml::dataText(const QJsonArray& rows)
{
    QString text = QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
    text.replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
    text.replace(QLatin1Char('>'), QStringLiteral("\\u003e"));
    text.replace(QLatin1Char('&'), QStringLiteral("\\u0026"));
    text.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    text.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return text;
}

QString LoggerHtml::templateText()
{
    const QString name = QStringLiteral("/User-Activity.html");
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList candidates = {QDir::currentPath() + name, programFolder + name,
                                    programFolder + QStringLiteral("/../Resources") + name, QStringLiteral(":") + name};
    QString text;
    for (const QString& candidate : candidates) {
        if (usableTemplate(candidate, &text))
            return text;
    }
    qWarning() << "User activity HTML template was not found; using fallback template";
    return FallbackTemplate;
}

Logger::Logger(std::shared_ptr<Storage> storage) : m_storage(std::move(storage))
{
    m_text = std::make_shared<LoggerText>(m_storage->ActivityTextFile());
    m_html = std::make_shared<LoggerHtml>(m_storage->ActivityHtmlFile());
}

Logger::~Logger()
{
    m_storage.reset();
    m_html.reset();
    m_text.reset();
}

void Logger::Log(const Event& event)
{
    m_text->Log(event);
    m_html->Log(event);
}

bool Logger::append(const Storage& storage, const QList<const Event*>& events, QString* error)
{
    QStringList problems;
    QString problem;
    if (!LoggerText::append(storage.ActivityTextFile(), events, &problem))
        problems << problem;
    if (!LoggerHtml::append(storage.ActivityHtmlFile(), events, &problem))
        problems << problem;
    *error = problems.join(QStringLiteral("; "));
    return problems.isEmpty();
}
