/*
 * Converts JSON access-log records into Socket.IO messages and emits them as "event-logs" events.
 * Two tables name the members to copy and how each is read, so web-traffic and DNS records share
 * one conversion; the DNS message also gets an id, its answers and a log type of its own. A table
 * member that the record lacks, or holds with the wrong type, is still sent, as 0 or empty text,
 * so each kind of message has a constant set of members.
 */
#include "core/logging/LoggerSIO.h"

#include "core/network/SocketIoClient.h"
#include "core/services/ServiceSettings.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUuid>
#include <QVariant>

#include <cmath>
#include <limits>

namespace AccessLog {

namespace {

// Text becomes a string message; the other two become integer messages and differ only in the
// range they accept.
enum class Read { Text, Int32, Int64 };

struct Member
{
    // Both the key looked up in the record and the key written to the message.
    const char* name;
    Read read;
};

// The web-traffic event's members, in the order they are converted.
constexpr Member WebTrafficMembers[] = {
    {"event_uqid", Read::Text},       {"event_time_epoch", Read::Int64},
    {"event_time", Read::Text},       {"log_source_type", Read::Text},
    {"log_type", Read::Text},         {"event_status", Read::Text},
    {"conn_protocol", Read::Text},    {"conn_dst_ip", Read::Text},
    {"conn_dst_port", Read::Int32},   {"conn_dst_ip_reputation", Read::Text},
    {"conn_src_ip", Read::Text},      {"conn_src_port", Read::Int32},
    {"conn_bytes_in", Read::Int32},   {"conn_bytes_out", Read::Int32},
    {"http_method", Read::Text},      {"http_status_code", Read::Text},
    {"http_version", Read::Text},     {"parent_resource", Read::Text},
    {"res_url_full", Read::Text},     {"res_url_hostname", Read::Text},
    {"url_query", Read::Text},        {"url_path", Read::Text},
    {"res_url_category", Read::Text}, {"res_mime_type", Read::Text},
    {"res_size", Read::Int64},        {"res_uqid", Read::Text},
    {"res_parent_uqid", Read::Text},  {"res_referrer_url", Read::Text},
    {"res_cache_info", Read::Text},   {"res_TLD", Read::Text},
    {"res_domain", Read::Text},       {"file_name", Read::Text},
    {"file_md5", Read::Text},         {"file_sha1", Read::Text},
    {"file_sha256", Read::Text},      {"file_reputation", Read::Text},
    {"host_username", Read::Text},    {"host_name", Read::Text},
    {"host_serial", Read::Text},
};

// The DNS event's members read from the record (the id, the answers and the
// log type are made by the sink).
constexpr Member DnsMembers[] = {
    {"event_time_epoch", Read::Int64}, {"event_time", Read::Text}, {"event_status_string", Read::Text},
    {"dns_domain_TTL", Read::Int64},   {"dns_query", Read::Text},  {"dns_query_type", Read::Text},
    {"event_status", Read::Int64},
};

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// A whole number within the range, else 0 (a fraction, a text, out of range).
qint64 wholeNumber(const QJsonValue& value, qint64 lowest, qint64 highest)
{
    // A missing member arrives as undefined and a quoted "443" as a string, so both give 0.
    if (!value.isDouble())
        return 0;
    const QVariant number = value.toVariant();
    // Qt holds whole JSON numbers as 64-bit integers where it can. Reading them as such keeps
    // values above 2^53 exact, for example 9007199254740993, which a double would round.
    if (number.typeId() == QMetaType::LongLong) {
        const qint64 whole = number.toLongLong();
        return whole >= lowest && whole <= highest ? whole : 0;
    }
    // For the 64-bit range double(highest) itself rounds up to 2^63, so the comparison with it
    // would let 2^63 through; the literal test stops that value. A fraction such as 80.5 fails the
    // trunc comparison and gives 0.
    const double real = number.toDouble();
    // 2^63 is the first double beyond the 64-bit range.
    if (!std::isfinite(real) || std::trunc(real) != real || real < double(lowest) || real >= 9223372036854775808.0 ||
        real > double(highest))
        return 0;
    // The range tests must come before this cast, because converting a double that does not fit is
    // undefined behaviour.
    return qint64(real);
}

sio::message::ptr converted(const QJsonObject& record, const Member& member)
{
    const QJsonValue value = record.value(QLatin1String(member.name));
    switch (member.read) {
    case Read::Text:
        return sio::string_message::create(value.isString() ? utf8(value.toString()) : std::string());
    case Read::Int32:
        return sio::int_message::create(
            wholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    case Read::Int64:
        return sio::int_message::create(
            wholeNumber(value, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
    }
    // The enumerators all return above; this gives the function a result for any other value.
    return sio::string_message::create(std::string());
}

// Gives an answer as text whatever its JSON type. A number gets the fewest digits that read back
// as the same double, so 0.1 stays "0.1"; null, arrays and objects give empty text.
QString plainText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

} // namespace

LoggerSIO::LoggerSIO(const QString& userId, const QString& serverAddress, QObject* parent)
    : QObject(parent), m_client(std::make_unique<sio::client>())
{
    // The CA file and the event handler are set before connect(), so both are in place when the
    // connection starts.
    m_client->set_loopback_ca_file(utf8(ServiceSettings::value(ServiceSettings::LoopbackCaFile)));
    m_client->socket().on("user-policy-rule",
                          [this](const std::string& name, const sio::message::ptr& data, bool needAck,
                                 sio::message::list& ackResp) { onUserPolicyRules(name, data, needAck, ackResp); });
    // The user id travels as compact JSON text, such as {"userId":"u1"}, under the "auth" key
    // passed to connect().
    const QByteArray auth =
        QJsonDocument(QJsonObject{{QStringLiteral("userId"), userId}}).toJson(QJsonDocument::Compact);
    m_client->connect(utf8(serverAddress), {{"auth", auth.toStdString()}});
}

// Defined here because the header only declares sio::client, and unique_ptr needs the complete
// type to delete it.
LoggerSIO::~LoggerSIO() = default;

sio::message::ptr LoggerSIO::webTrafficMessage(const QJsonObject& record)
{
    auto object = sio::object_message::create();
    // Goes by the table, not by the record: members of the record that the table does not name are
    // left out.
    for (const Member& member : WebTrafficMembers)
        object->insert(member.name, converted(record, member));
    return object;
}

sio::message::ptr LoggerSIO::dnsMessage(const QJsonObject& record)
{
    auto object = sio::object_message::create();
    // The id is made anew on each call, so converting the same record twice gives two different
    // ids.
    object->insert("event_uqid", sio::string_message::create(utf8(QUuid::createUuid().toString(QUuid::WithBraces))));
    for (const Member& member : DnsMembers)
        object->insert(member.name, converted(record, member));
    auto answers = sio::array_message::create();
    // toArray() gives an empty array when the member is missing or is no array, so an empty list
    // is sent. An answer without a text form still adds an empty string, which keeps the positions
    // of the others.
    for (const QJsonValue& element : record.value(QLatin1String("dns_response")).toArray())
        answers->push(sio::string_message::create(utf8(plainText(element))));
    object->insert("dns_response", answers);
    object->insert("log_type", sio::string_message::create("dns-traffic"));
    return object;
}

void LoggerSIO::log(const QJsonObject& record)
{
    m_client->socket().emit_event("event-logs", {webTrafficMessage(record)});
}

void LoggerSIO::logDns(const QJsonObject& record)
{
    m_client->socket().emit_event("event-logs", {dnsMessage(record)});
}

void LoggerSIO::onUserPolicyRules(const std::string&, const sio::message::ptr&, bool, sio::message::list&)
{
    qDebug() << "onUserPolicyRules ";
}

} // namespace AccessLog
