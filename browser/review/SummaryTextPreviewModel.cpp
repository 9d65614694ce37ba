/*
 * Loads a preview of one acquisition file on a worker thread and publishes it as text or as a file
 * URL. `load` copies its inputs into a Request, `startPending` hands that to `read`, and the
 * finished handler copies the Result into the members. One read runs at a time per model, and one
 * newer request can wait behind it. `clear` raises `m_generation`, so a result whose request
 * carries an older number is dropped. A file is read only after its path was found to lie inside
 * the acquisition root.
 */
#include "browser/review/SummaryTextPreviewModel.h"

#include "browser/review/TextFileSniff.h"
#include "shared/mailaccount/MailContent.h"
#include "shared/mailaccount/MailWire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QStringDecoder>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Turns a native path or a file URL into a clean absolute path with forward slashes; an empty
// result means the input was refused.
QString summaryPreviewLocalPath(const QString& input)
{
    QString text = input;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString path;
    // Tested before the URL parse, which would take the drive letter for a scheme: "C:\case\a.txt"
    // becomes "C:/case/a.txt" and is used as a path.
    if (text.size() >= 3 && text.at(0).isLetter() && text.at(1) == QLatin1Char(':') && text.at(2) == QLatin1Char('/')) {
        path = text;
    } else {
        const QUrl url(text, QUrl::TolerantMode);
        if (!url.scheme().isEmpty()) {
            if (!url.isValid() || !url.isLocalFile() || !url.host(QUrl::FullyDecoded).isEmpty())
                return {};
            path = url.toLocalFile();
        } else {
            path = text;
        }
    }
    // Relative paths would depend on the working directory, and a leading "//" is a network share.
    if (QDir::isRelativePath(path) || path.startsWith(QStringLiteral("//")))
        return {};
    // Must come before `cleanPath`, which would resolve the ".." parts and hide them. Whole parts
    // are compared, so a name such as "a..b" still passes.
    if (path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    return QDir::cleanPath(path);
}

bool summaryPreviewWithin(const QString& path, const QString& root)
{
    // The added slash keeps a sibling out: "/data/case2/a.txt" is not within "/data/case". The
    // root itself is not within the root either.
    return !root.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

QString summaryPreviewValidatedFile(const QString& file, const QString& root)
{
    const QString cleanFile = summaryPreviewLocalPath(file);
    const QString cleanRoot = summaryPreviewLocalPath(root);
    if (cleanFile.isEmpty() || cleanRoot.isEmpty())
        return {};
    const QFileInfo rootInfo(cleanRoot);
    const QFileInfo fileInfo(cleanFile);
    const QString canonicalRoot = rootInfo.canonicalFilePath();
    const QString canonicalFile = fileInfo.canonicalFilePath();
    if (!rootInfo.isDir() || rootInfo.isSymLink() || !fileInfo.isFile())
        return {};
    // Checked twice: the path as given, and the canonical one with links resolved, so that a link
    // inside the root cannot lead to a file outside it.
    if (!summaryPreviewWithin(cleanFile, cleanRoot) || !summaryPreviewWithin(canonicalFile, canonicalRoot))
        return {};
    // Climbs from the file to just below the root and refuses a link at any level. For the root
    // "/data/case" and the file "/data/case/mail/a.eml" it tests "a.eml", then "mail", and stops
    // at the root, which was tested above.
    for (QString current = cleanFile; summaryPreviewWithin(current, cleanRoot); current = QFileInfo(current).path()) {
        if (QFileInfo(current).isSymLink())
            return {};
    }
    return canonicalFile;
}

} // namespace

SummaryTextPreviewModel::SummaryTextPreviewModel(QObject* parent) : QObject(parent) {}

SummaryTextPreviewModel::SummaryTextPreviewModel(Content content, QObject* parent) : QObject(parent), m_content(content)
{}

void SummaryTextPreviewModel::setAcquisitionRoot(const QString& root, const QString& networkSummaryPath)
{
    // Comes first so that a read still running under the old root is outdated and its result is
    // dropped.
    clear();
    m_acquisitionRoot = root;
    m_networkSummaryPath = networkSummaryPath;
    emit acquisitionRootChanged();
}

// Goes by the name alone and does not open the file. Only the last suffix counts, in any case:
// "a.LOG" is accepted, "a.log.gz" is not, and a name without a dot is refused.
bool SummaryTextPreviewModel::supportsText(const QString& path)
{
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (name.isEmpty() || dot < 0)
        return false;
    static const QStringList suffixes{QStringLiteral("json"), QStringLiteral("csv"), QStringLiteral("txt"),
                                      QStringLiteral("log"),  QStringLiteral("har"), QStringLiteral("xml"),
                                      QStringLiteral("eml"),  QStringLiteral("js"),  QStringLiteral("css"),
                                      QStringLiteral("srt"),  QStringLiteral("vtt"), QStringLiteral("md")};
    return suffixes.contains(name.mid(dot + 1).toLower());
}

bool SummaryTextPreviewModel::previewsAsText(const QString& file)
{
    return supportsText(file) || TextFileSniff::isText(file);
}

// Runs on a worker thread, so it works from the request alone and touches no member of the model;
// the answer, errors included, travels back in the Result.
SummaryTextPreviewModel::Result SummaryTextPreviewModel::read(const Request& request)
{
    Result result;
    const QString unavailable = tr("The selected file is not an available local file in this acquisition.");
    QString file = summaryPreviewValidatedFile(request.path, request.acquisitionRoot);
    // A packet capture is replaced by the network summary, which has to pass the same path checks.
    if (!file.isEmpty() && file.endsWith(QStringLiteral(".pcapng"), Qt::CaseInsensitive))
        file = summaryPreviewValidatedFile(request.networkSummaryPath, request.acquisitionRoot);
    if (file.isEmpty()) {
        result.error = unavailable;
        return result;
    }
    if (request.content == Content::MailText)
        return readMail(file);
    if (request.content == Content::MailSource)
        return readMailSource(file);
    result.textPreview = previewsAsText(file);
    if (!result.textPreview) {
        result.previewUrl = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
        return result;
    }
    QByteArray bytes;
    if (!readHead(file, MaximumTextBytes, &bytes, &result))
        return result;
    // A byte order mark decides the encoding; without one the bytes are read as UTF-8.
    const QStringConverter::Encoding encoding =
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(bytes);
    // The cut at the byte limit can fall between the two halves of a UTF-16 surrogate pair; the
    // lone first half is dropped. A UTF-8 sequence cut there stays in the decoder's state and does
    // not count as an error.
    if (result.truncated && !text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    if (decoder.hasError()) {
        result.error = tr("The selected file could not be decoded as text.");
        return result;
    }
    result.text = text;
    result.tabColumns = tabColumnWidths(text);
    return result;
}

SummaryTextPreviewModel::Result SummaryTextPreviewModel::readMail(const QString& file)
{
    Result result;
    QByteArray bytes;
    if (!readHead(file, MailWire::MaxMailBytes, &bytes, &result))
        return result;
    // No stored mail is longer than a download takes.
    const MailContent::TextBody body = result.truncated ? MailContent::TextBody() : MailContent::textBody(bytes);
    if (body.hasHtml || !body.hasText) {
        // The URL stands for the whole file, so a cut made while reading does not apply to what is
        // shown.
        result.truncated = false;
        result.previewUrl = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
        return result;
    }
    QString text = body.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The limit is applied to UTF-16 code units here, not to bytes as in `readHead`.
    result.truncated = text.size() > MaximumTextBytes;
    if (result.truncated) {
        text.truncate(MaximumTextBytes);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    result.textPreview = true;
    result.text = text;
    return result;
}

// Asks for one byte more than `limit` to learn whether the file goes on, without trusting its
// reported size. With a limit of 10, a 10-byte file gives 10 bytes and is complete; an 11-byte
// file gives 11, is marked truncated and cut back to 10.
bool SummaryTextPreviewModel::readHead(const QString& file, qint64 limit, QByteArray* bytes, Result* result)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        result->error = tr("The selected file could not be opened.");
        return false;
    }
    *bytes = input.read(limit + 1);
    if (input.error() != QFileDevice::NoError) {
        result->error = tr("The selected file could not be read.");
        return false;
    }
    result->truncated = bytes->size() > limit;
    if (result->truncated)
        bytes->truncate(limit);
    return true;
}

SummaryTextPreviewModel::Result SummaryTextPreviewModel::readMailSource(const QString& file)
{
    Result result;
    QByteArray bytes;
    if (!readHead(file, MaximumTextBytes, &bytes, &result))
        return result;
    bytes.replace("\r\n", "\n");
    // Invalid bytes become replacement characters instead of an error, so a mail in another
    // encoding can still be viewed as source.
    result.text = QString::fromUtf8(bytes);
    result.textPreview = true;
    return result;
}

// Measures, for each tab-separated column, its longest field in UTF-16 code units. A field counts
// only if a tab ends it, so "ab\tc\nabcd\te" gives [4]: "ab" is 2, "abcd" raises it to 4, and the
// last fields "c" and "e" are left out.
QList<int> SummaryTextPreviewModel::tabColumnWidths(const QString& text)
{
    QList<int> widths;
    qsizetype column = 0;
    qsizetype fieldStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar(u'\n');
        if (c == QLatin1Char('\t')) {
            if (column < MaximumTabColumns) {
                // One append is enough: a line reaches a column only by passing the ones before
                // it, so the list is never more than one entry short.
                if (widths.size() <= column)
                    widths.append(0);
                widths[column] = qMax(widths.at(column), int(i - fieldStart));
            }
            ++column;
            fieldStart = i + 1;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            column = 0;
            fieldStart = i + 1;
        }
    }
    return widths;
}

QVariantList SummaryTextPreviewModel::tabColumns() const
{
    QVariantList columns;
    for (int width : m_tabColumns)
        columns.append(width);
    return columns;
}

void SummaryTextPreviewModel::clear()
{
    // A running read is not stopped; the new number makes its result outdated when it arrives.
    ++m_generation;
    m_hasPending = false;
    m_path.clear();
    m_text.clear();
    m_error.clear();
    m_previewUrl.clear();
    m_loading = false;
    m_textPreview = false;
    m_truncated = false;
    m_tabColumns.clear();
    emit stateChanged();
}

void SummaryTextPreviewModel::load(const QString& path)
{
    clear();
    if (path.isEmpty())
        return;
    m_path = path;
    m_loading = true;
    // A mail is shown as text only once its body is known to be plain.
    m_textPreview = (m_content == Content::Files && supportsText(path)) || m_content == Content::MailSource;
    // Built after `clear`, so it carries the new generation. It overwrites a request that is still
    // waiting, since only the latest choice needs to be read.
    m_pending = Request{m_acquisitionRoot, path, m_networkSummaryPath, m_generation, m_content};
    m_hasPending = true;
    emit stateChanged();
    startPending();
}

// Starts the waiting request unless a read is running. If A, B and C are loaded in quick
// succession, A runs, C replaces B in the queue, A's result is dropped and then C is read; B is
// never opened.
void SummaryTextPreviewModel::startPending()
{
    if (m_running || !m_hasPending)
        return;
    const Request request = m_pending;
    m_running = true;
    m_hasPending = false;
    auto* watcher = new QFutureWatcher<Result>(this);
    // Connected before `setFuture`, so that a read that ends at once is still noticed.
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, request] {
        const Result result = watcher->result();
        watcher->deleteLater();
        // Must be lowered before the `startPending` call below, which would otherwise return at
        // once and leave the waiting request unread.
        m_running = false;
        if (request.generation == m_generation) {
            m_text = result.text;
            m_error = result.error;
            m_previewUrl = result.previewUrl;
            m_loading = false;
            m_textPreview = result.textPreview;
            m_truncated = result.truncated;
            m_tabColumns = result.tabColumns;
            emit stateChanged();
        }
        // Runs for an outdated result too, because the request that replaced it has been waiting
        // for this read to end.
        startPending();
    });
    watcher->setFuture(QtConcurrent::run(&SummaryTextPreviewModel::read, request));
    emit requestStarted(request.path);
}
