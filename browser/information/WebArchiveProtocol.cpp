// The two web archives' formats: provider ids, page URL normalisation (with the
// unwrapping of replay URLs), date fields, request URLs, the JSON answers, the
// next-page link of the Portuguese archive, replay URLs and the identity and
// order of captures. No network input or output here.

#include "browser/information/WebArchiveModel.h"

#include "core/records/WebArchiveTexts.h"

#include "core/services/ServiceSettings.h"
#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrlQuery>

#include <limits>

namespace {

const QString ArchiveCaptureTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'");

// The configured origin of an archive: scheme, lower-case host and port.
struct ArchiveOrigin
{
    QString scheme;
    QString host;
    int port = -1;

    QString text() const
    {
        return scheme + QStringLiteral("://") + host + (port >= 0 ? QStringLiteral(":%1").arg(port) : QString());
    }
    // The port given, or the scheme's own.
    bool portMatches(int other) const
    {
        const int standard = scheme == QLatin1String("http") ? 80 : 443;
        return other == port || (port < 0 && (other < 0 || other == standard)) || (other < 0 && port == standard);
    }
};

ArchiveOrigin archiveOrigin(const char* key)
{
    const QUrl url(ServiceSettings::value(key), QUrl::StrictMode);
    return {url.scheme().toLower(), url.host(QUrl::FullyDecoded).toLower(), url.port()};
}

const ArchiveOrigin& waybackOrigin()
{
    static const ArchiveOrigin origin = archiveOrigin(ServiceSettings::WebArchiveWayback);
    return origin;
}

const ArchiveOrigin& arquivoOrigin()
{
    static const ArchiveOrigin origin = archiveOrigin(ServiceSettings::WebArchiveArquivo);
    return origin;
}

QString arquivoName()
{
    static const QString name = ServiceSettings::value(ServiceSettings::WebArchiveArquivoName);
    return name;
}

bool archiveTimestamp(const QString& text, QDateTime* at)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{14}$"));
    if (!pattern.match(text).hasMatch())
        return false;
    const QDate date = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(text.mid(8), QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid())
        return false;
    *at = QDateTime(date, time, QTimeZone::utc());
    return at->isValid();
}

QString archiveJsonString(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', 0);
    return {};
}

QString archiveJsonMember(const QJsonObject& object, const QString& name)
{
    return archiveJsonString(object.value(name)).trimmed();
}

// RFC 3986 removal of "." and ".." segments; adjacent slashes stay.
QString archiveRemoveDotSegments(QString input)
{
    QString output;
    const auto dropLastSegment = [&output] {
        output.truncate(std::max<qsizetype>(0, output.lastIndexOf(QLatin1Char('/'))));
    };
    while (!input.isEmpty()) {
        if (input.startsWith(QLatin1String("../"))) {
            input.remove(0, 3);
        } else if (input.startsWith(QLatin1String("./"))) {
            input.remove(0, 2);
        } else if (input.startsWith(QLatin1String("/./"))) {
            input.remove(0, 2);
        } else if (input == QLatin1String("/.")) {
            input = QStringLiteral("/");
        } else if (input.startsWith(QLatin1String("/../"))) {
            input.remove(0, 3);
            dropLastSegment();
        } else if (input == QLatin1String("/..")) {
            input = QStringLiteral("/");
            dropLastSegment();
        } else if (input == QLatin1String(".") || input == QLatin1String("..")) {
            input.clear();
        } else {
            const qsizetype next = input.indexOf(QLatin1Char('/'), input.startsWith(QLatin1Char('/')) ? 1 : 0);
            const qsizetype length = next < 0 ? input.size() : next;
            output += input.left(length);
            input.remove(0, length);
        }
    }
    return output;
}

// Any user information, even an empty one ("http://@host", "http://:@host"): the
// fully encoded authority holds an "@" only as its separator.
bool archiveHasUserInfo(const QUrl& url)
{
    return url.authority(QUrl::FullyEncoded).contains(QLatin1Char('@'));
}

bool isArquivoReplayHost(const QString& host)
{
    const QString lower = host.toLower();
    const QString archive = arquivoOrigin().host;
    return lower == archive || lower == QStringLiteral("www.") + archive;
}

// "key=value" with every byte but the unreserved ones escaped.
QByteArray archiveQueryPair(const char* key, const QString& value)
{
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
}

QUrl archiveRequestUrl(const ArchiveOrigin& origin, const char* path, const QList<QByteArray>& pairs)
{
    return QUrl::fromEncoded(origin.text().toLatin1() + path + '?' + pairs.join('&'), QUrl::StrictMode);
}

QString archiveUrlText(const QUrl& url)
{
    return QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
}

// A link of a text-search item into the archive's replay.
bool arquivoReplayLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (link.isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    if (!isArquivoReplayHost(url.host(QUrl::FullyDecoded)) ||
        (url.port() >= 0 && url.port() != 443 && !arquivoOrigin().portMatches(url.port())))
        return false;
    if (archiveHasUserInfo(url))
        return false;
    const QString path = url.path(QUrl::FullyDecoded);
    return path.startsWith(QLatin1String("/wayback/")) || path.startsWith(QLatin1String("/noFrame/replay/"));
}

// The JSON reader's reason in Qt's own English words (JsonReaderText), which
// the records keep whatever the window's language is.
const char* jsonReaderReason(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::NoError:
        return "";
    case QJsonParseError::UnterminatedObject:
        return JsonReaderText::UnterminatedObject;
    case QJsonParseError::MissingNameSeparator:
        return JsonReaderText::MissingNameSeparator;
    case QJsonParseError::UnterminatedArray:
        return JsonReaderText::UnterminatedArray;
    case QJsonParseError::MissingValueSeparator:
        return JsonReaderText::MissingValueSeparator;
    case QJsonParseError::IllegalValue:
        return JsonReaderText::IllegalValue;
    case QJsonParseError::TerminationByNumber:
        return JsonReaderText::TerminationByNumber;
    case QJsonParseError::IllegalNumber:
        return JsonReaderText::IllegalNumber;
    case QJsonParseError::IllegalEscapeSequence:
        return JsonReaderText::IllegalEscapeSequence;
    case QJsonParseError::IllegalUTF8String:
        return JsonReaderText::IllegalUtf8String;
    case QJsonParseError::UnterminatedString:
        return JsonReaderText::UnterminatedString;
    case QJsonParseError::MissingObject:
        return JsonReaderText::MissingObject;
    case QJsonParseError::DeepNesting:
        return JsonReaderText::DeepNesting;
    case QJsonParseError::DocumentTooLarge:
        return JsonReaderText::DocumentTooLarge;
    case QJsonParseError::GarbageAtEnd:
        return JsonReaderText::GarbageAtEnd;
    }
    return "";
}

// The failure of a body that the JSON reader refused: its reason in English in
// the records' words, in the window's language in the shown ones.
WebArchiveModel::Failure refusedJson(const char* text, const QString& archive, QJsonParseError::ParseError error)
{
    const char* reason = jsonReaderReason(error);
    const QString english = QString::fromLatin1(reason);
    const QString translated = QCoreApplication::translate(JsonReaderText::Context, reason);
    const QString shown = QCoreApplication::translate(WebArchiveText::Context, text);
    if (archive.isNull())
        return {QString::fromUtf8(text).arg(english), shown.arg(translated)};
    return {QString::fromUtf8(text).arg(archive, english), shown.arg(archive, translated)};
}

} // namespace

WebArchiveModel::Failure WebArchiveModel::failure(const char* text, const QString& first, const QString& second,
                                                  const QString& third)
{
    // Each value once, in one pass: a value's own "%1" stays as it is. The
    // window shows the server's words in their own direction.
    const auto filled = [&](const QString& pattern, const QString& words) {
        if (!third.isNull())
            return pattern.arg(first, second, words);
        if (!second.isNull())
            return pattern.arg(first, second);
        if (!first.isNull())
            return pattern.arg(first);
        return pattern;
    };
    return {filled(QString::fromUtf8(text), third),
            filled(QCoreApplication::translate(WebArchiveText::Context, text), DisplayText::firstStrong(third))};
}

QString WebArchiveModel::providerName(Provider provider)
{
    return provider == Arquivo ? arquivoName() : QStringLiteral("Wayback Machine");
}

QString WebArchiveModel::arquivoProviderId()
{
    return ServiceSettings::value(ServiceSettings::WebArchiveArquivoId);
}

bool WebArchiveModel::parseProviderId(const QString& id, Provider* provider)
{
    const QString wanted = id.trimmed().toLower();
    if (wanted == QLatin1String("wayback")) {
        *provider = Wayback;
        return true;
    }
    if (wanted == QLatin1String("arquivo") ||
        wanted == ServiceSettings::value(ServiceSettings::WebArchiveArquivoId).toLower()) {
        *provider = Arquivo;
        return true;
    }
    return false;
}

QUrl WebArchiveModel::normalizeOriginalUrl(const QString& text, QString* error)
{
    const auto refused = [error] {
        if (error)
            *error = QCoreApplication::translate("WebArchiveModel", "Enter a complete HTTP or HTTPS URL.");
        return QUrl();
    };
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return refused();
    QUrl url(trimmed, QUrl::StrictMode);
    if (url.isValid()) {
        const QString host = url.host(QUrl::FullyDecoded);
        const QString path = url.path(QUrl::FullyDecoded);
        const QRegularExpression* pattern = nullptr;
        static const QRegularExpression waybackReplay(QStringLiteral("^/web/[^/]+/(https?://.+)$"),
                                                      QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression arquivoReplay(
            QStringLiteral("^/(?:wayback|noFrame/replay)/[0-9]{14}(?:id_)?/(https?://.+)$"),
            QRegularExpression::CaseInsensitiveOption);
        if (host.compare(waybackOrigin().host, Qt::CaseInsensitive) == 0 && path.startsWith(QLatin1String("/web/")))
            pattern = &waybackReplay;
        else if (isArquivoReplayHost(host) &&
                 (path.startsWith(QLatin1String("/wayback/")) || path.startsWith(QLatin1String("/noFrame/replay/"))))
            pattern = &arquivoReplay;
        if (pattern) {
            const QString decoded = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
            const QRegularExpressionMatch match = pattern->match(decoded);
            if (match.hasMatch()) {
                QString candidate = match.captured(1);
                if (url.hasQuery() && !candidate.contains(QLatin1Char('?')))
                    candidate += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
                url = QUrl(candidate, QUrl::StrictMode);
            }
        }
    }
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host(QUrl::FullyDecoded).isEmpty() || archiveHasUserInfo(url))
        return refused();
    url.setScheme(scheme);
    url.setHost(url.host(QUrl::FullyDecoded).toLower(), QUrl::DecodedMode);
    url = url.adjusted(QUrl::RemoveFragment);
    url.setPath(archiveRemoveDotSegments(url.path(QUrl::FullyEncoded)), QUrl::StrictMode);
    if (error && !error->isEmpty())
        *error = QString();
    return url;
}

QString WebArchiveModel::normalizeUrl(const QString& url) const
{
    QString ignored;
    const QUrl normalized = normalizeOriginalUrl(url, &ignored);
    return normalized.isEmpty() || !normalized.isValid() ? QString() : archiveUrlText(normalized);
}

bool WebArchiveModel::parseDate(const QString& text, const QString& field, QDate* date, QString* error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *date = QDate();
        return true;
    }
    const QDate parsed = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (!parsed.isValid() || parsed.toString(QStringLiteral("yyyy-MM-dd")) != trimmed) {
        if (error)
            *error = QCoreApplication::translate("WebArchiveModel", "%1 must use YYYY-MM-DD.").arg(field);
        return false;
    }
    *date = parsed;
    return true;
}

QUrl WebArchiveModel::buildCdxRequestUrl(const QUrl& url, const QDate& from, const QDate& to, const QString& resumeKey)
{
    QList<QByteArray> pairs{archiveQueryPair("url", archiveUrlText(url)), archiveQueryPair("matchType", "exact"),
                            archiveQueryPair("output", "json"),
                            archiveQueryPair("fl", "urlkey,timestamp,original,statuscode,mimetype,digest")};
    if (from.isValid())
        pairs.append(archiveQueryPair("from", from.toString(QStringLiteral("yyyyMMdd"))));
    if (to.isValid())
        pairs.append(archiveQueryPair("to", to.toString(QStringLiteral("yyyyMMdd"))));
    pairs.append({archiveQueryPair("limit", QStringLiteral("100")), archiveQueryPair("showResumeKey", "true"),
                  archiveQueryPair("gzip", "false")});
    if (!resumeKey.isEmpty())
        pairs.append("resumeKey=" + resumeKey.toLatin1());
    return archiveRequestUrl(waybackOrigin(), "/cdx/search/cdx", pairs);
}

QUrl WebArchiveModel::buildArquivoRequestUrl(const QUrl& url, const QDate& from, const QDate& to, qint32 offset)
{
    QList<QByteArray> pairs{archiveQueryPair("versionHistory", archiveUrlText(url))};
    if (from.isValid())
        pairs.append(archiveQueryPair("from", from.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000")));
    if (to.isValid())
        pairs.append(archiveQueryPair("to", to.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("235959")));
    pairs.append({archiveQueryPair("maxItems", QStringLiteral("100")),
                  archiveQueryPair("offset", QString::number(std::max<qint32>(0, offset))),
                  archiveQueryPair("prettyPrint", "false")});
    return archiveRequestUrl(arquivoOrigin(), "/textsearch", pairs);
}

QUrl WebArchiveModel::validatedArquivoNextPageUrl(const QString& nextPage, const QUrl& url, const QDate& from,
                                                  const QDate& to, qint32 currentOffset)
{
    const QUrl link(nextPage, QUrl::StrictMode);
    const ArchiveOrigin& origin = arquivoOrigin();
    if (nextPage.isEmpty() || link.isEmpty() || !link.isValid())
        return {};
    if (link.scheme().compare(origin.scheme, Qt::CaseInsensitive) != 0 ||
        link.host(QUrl::FullyDecoded).compare(origin.host, Qt::CaseInsensitive) != 0 ||
        !origin.portMatches(link.port()))
        return {};
    if (archiveHasUserInfo(link) || link.hasFragment() || link.path(QUrl::FullyDecoded) != QLatin1String("/textsearch"))
        return {};
    const QUrlQuery query(link);
    const auto item = [&query](const char* key) {
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    };
    if (item("versionHistory") != archiveUrlText(url) || item("maxItems") != QLatin1String("100") ||
        item("prettyPrint").toLower() != QLatin1String("false"))
        return {};
    if (from.isValid() && item("from") != from.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000"))
        return {};
    if (to.isValid() && item("to") != to.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("235959"))
        return {};
    bool ok = false;
    const qint64 offset = item("offset").toLongLong(&ok, 10);
    if (!ok || offset > std::numeric_limits<qint32>::max() || offset < std::numeric_limits<qint32>::min() ||
        offset <= currentOffset)
        return {};
    return buildArquivoRequestUrl(url, from, to, qint32(offset));
}

bool WebArchiveModel::parseCdxJson(const QByteArray& body, ParsedPage* page, Failure* error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        if (error)
            *error = refusedJson(WebArchiveText::WaybackInvalidJson, QString(), parse.error);
        return false;
    }
    // JSON of another shape has no CDX header row to begin with.
    if (!document.isArray()) {
        if (error)
            *error = failure(WebArchiveText::NoCdxHeader);
        return false;
    }
    const QJsonArray rows = document.array();
    if (rows.isEmpty())
        return true;
    if (!rows.at(0).isArray()) {
        if (error)
            *error = failure(WebArchiveText::NoCdxHeader);
        return false;
    }
    QHash<QString, int> columns;
    const QJsonArray header = rows.at(0).toArray();
    for (int position = 0; position < header.size(); ++position) {
        const QString name = header.at(position).toString().trimmed().toLower();
        if (!name.isEmpty() && !columns.contains(name))
            columns.insert(name, position);
    }
    if (!columns.contains(QStringLiteral("timestamp")) || !columns.contains(QStringLiteral("original"))) {
        if (error)
            *error = failure(WebArchiveText::NoCdxFields);
        return false;
    }
    ParsedPage parsed;
    for (qsizetype index = 1; index < rows.size(); ++index) {
        const QJsonValue element = rows.at(index);
        if (element.isObject()) {
            const QJsonObject object = element.toObject();
            if (object.contains(QStringLiteral("resumeKey")))
                parsed.resumeKey = object.value(QStringLiteral("resumeKey")).toString();
            continue;
        }
        if (!element.isArray())
            continue;
        const QJsonArray row = element.toArray();
        if (row.isEmpty()) {
            if (index + 1 < rows.size() && rows.at(index + 1).isArray() && rows.at(index + 1).toArray().size() == 1)
                parsed.resumeKey = archiveJsonString(rows.at(index + 1).toArray().at(0)).trimmed();
            continue;
        }
        if (row.size() == 1 && index == rows.size() - 1) {
            parsed.resumeKey = archiveJsonString(row.at(0)).trimmed();
            continue;
        }
        const auto column = [&columns, &row](const char* name) {
            const int position = columns.value(QString::fromLatin1(name), -1);
            return position >= 0 && position < row.size() ? archiveJsonString(row.at(position)).trimmed() : QString();
        };
        Capture capture;
        const QString timestamp = column("timestamp");
        if (!archiveTimestamp(timestamp, &capture.capturedAt))
            continue;
        const QUrl original = normalizeOriginalUrl(column("original"));
        if (original.isEmpty())
            continue;
        capture.provider = Wayback;
        capture.captureTimestampUtc = capture.capturedAt.toString(ArchiveCaptureTimeFormat);
        capture.replayUrl = makeReplayUrl(timestamp, original);
        capture.originalUrl = archiveUrlText(original);
        capture.statusCode = column("statuscode");
        capture.mimeType = column("mimetype");
        capture.digest = column("digest");
        parsed.captures.append(capture);
    }
    page->captures.append(parsed.captures);
    page->resumeKey = parsed.resumeKey;
    return true;
}

bool WebArchiveModel::parseArquivoJson(const QByteArray& body, ParsedPage* page, Failure* error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        if (error)
            *error = refusedJson(WebArchiveText::InvalidJson, arquivoName(), parse.error);
        return false;
    }
    const QJsonObject root = document.object();
    if (!root.value(QStringLiteral("response_items")).isArray()) {
        if (error)
            *error = failure(WebArchiveText::NoItems, arquivoName());
        return false;
    }
    ParsedPage parsed;
    if (root.value(QStringLiteral("next_page")).isString())
        parsed.nextPageUrl = root.value(QStringLiteral("next_page")).toString().trimmed();
    const ArchiveOrigin& origin = arquivoOrigin();
    for (const QJsonValue& element : root.value(QStringLiteral("response_items")).toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject item = element.toObject();
        Capture capture;
        const QString timestamp = archiveJsonMember(item, QStringLiteral("tstamp"));
        if (!archiveTimestamp(timestamp, &capture.capturedAt))
            continue;
        const QUrl original = normalizeOriginalUrl(archiveJsonMember(item, QStringLiteral("originalURL")));
        if (original.isEmpty())
            continue;
        if (!arquivoReplayLink(archiveJsonMember(item, QStringLiteral("linkToNoFrame"))) &&
            !arquivoReplayLink(archiveJsonMember(item, QStringLiteral("linkToArchive"))))
            continue;
        capture.provider = Arquivo;
        capture.captureTimestampUtc = capture.capturedAt.toString(ArchiveCaptureTimeFormat);
        capture.replayUrl = origin.text() + QStringLiteral("/noFrame/replay/") + timestamp + QLatin1Char('/') +
                            archiveUrlText(original);
        capture.originalUrl = archiveUrlText(original);
        capture.statusCode = archiveJsonMember(item, QStringLiteral("statusCode"));
        if (capture.statusCode.isEmpty())
            capture.statusCode = archiveJsonMember(item, QStringLiteral("status"));
        capture.mimeType = archiveJsonMember(item, QStringLiteral("mimeType"));
        capture.digest = archiveJsonMember(item, QStringLiteral("digest"));
        parsed.captures.append(capture);
    }
    page->captures.append(parsed.captures);
    page->nextPageUrl = parsed.nextPageUrl;
    return true;
}

QString WebArchiveModel::makeReplayUrl(const QString& timestamp, const QUrl& url)
{
    return waybackOrigin().text() + QStringLiteral("/web/") + timestamp + QLatin1Char('/') + archiveUrlText(url);
}

QString WebArchiveModel::captureKey(const Capture& capture)
{
    return providerName(capture.provider) + QLatin1Char('\n') + capture.captureTimestampUtc + QLatin1Char('\n') +
           capture.originalUrl;
}

bool WebArchiveModel::captureLess(const Capture& a, const Capture& b)
{
    if (a.capturedAt != b.capturedAt)
        return a.capturedAt < b.capturedAt;
    for (const auto field : {&Capture::originalUrl, &Capture::statusCode, &Capture::mimeType, &Capture::digest}) {
        const int order = QString::compare(a.*field, b.*field, Qt::CaseSensitive);
        if (order != 0)
            return order < 0;
    }
    return a.provider < b.provider;
}
