/*
 * Sends one DNS query through the system resolver on a pool thread and turns the reply into
 * records or a specific error. The constructor wires the future watcher, lookup() starts the work,
 * and finished() is emitted once the answer is stored, or early by abort(). The worker uses its
 * own resolver state and copies of the name and type, so it shares no data with the object.
 * m_finished is set once and not reset, so an object serves a single query. Replies with answer
 * records go through readReply(); for the rest, the resolver's error and the reply header decide.
 */
#include "core/textsecurity/SecurityRecordQuery.h"

#include <QHostAddress>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrentRun>

#include <arpa/nameser.h>
#include <netdb.h>
#include <netinet/in.h>
#include <resolv.h>

#include <cstring>

namespace {

// A pool of its own: a silent name server holds a thread until the resolver
// gives up, which must not stall the application's other work, nor, on a
// machine of two cores, the other queries of a look-up.
struct RecordQueryPool : QThreadPool
{
    // At most eight queries run at once; further ones wait in the pool's queue.
    RecordQueryPool() { setMaxThreadCount(8); }
};
// Created on first use, in a thread-safe way, and shared by all queries of the process.
Q_GLOBAL_STATIC(RecordQueryPool, recordQueryPool)

QString queryError(const char* text)
{
    // Callers mark their literals with QT_TRANSLATE_NOOP under this same context; with another
    // context here the translations would not be found.
    return QCoreApplication::translate("SecurityRecordQuery", text);
}

// The record's name data, uncompressed against the whole message.
QString expandedName(const ns_msg& message, const unsigned char* data)
{
    // Names in a reply may point back to earlier parts of the message, so the message's start and
    // end are needed as well as the data. An empty string tells the caller that the name could not
    // be read.
    char name[NS_MAXDNAME];
    if (ns_name_uncompress(ns_msg_base(message), ns_msg_end(message), data, name, sizeof name) < 0)
        return QString();
    return QString::fromLatin1(name);
}

SecurityRecordQuery::Answer recordQueryFailure(QDnsLookup::Error error, const char* text)
{
    SecurityRecordQuery::Answer answer;
    answer.error = error;
    answer.errorString = queryError(text);
    return answer;
}

// The error a reply's response code stands for; NoError for an answer.
SecurityRecordQuery::Answer answerOfResponseCode(int code)
{
    // A default-constructed Answer carries NoError and no records, which is how an existing name
    // without records of the type is reported.
    switch (code) {
    case ns_r_noerror:
        return {};
    case ns_r_nxdomain:
        return recordQueryFailure(QDnsLookup::NotFoundError,
                                  QT_TRANSLATE_NOOP("SecurityRecordQuery", "Non existent domain"));
    case ns_r_servfail:
        return recordQueryFailure(QDnsLookup::ServerFailureError,
                                  QT_TRANSLATE_NOOP("SecurityRecordQuery", "Server failure"));
    case ns_r_refused:
        return recordQueryFailure(QDnsLookup::ServerRefusedError,
                                  QT_TRANSLATE_NOOP("SecurityRecordQuery", "Server refused to answer"));
    case ns_r_formerr:
        return recordQueryFailure(QDnsLookup::InvalidRequestError,
                                  QT_TRANSLATE_NOOP("SecurityRecordQuery", "Server could not process query"));
    default:
        return recordQueryFailure(QDnsLookup::InvalidReplyError,
                                  QT_TRANSLATE_NOOP("SecurityRecordQuery", "Invalid reply received"));
    }
}

SecurityRecordQuery::Answer runRecordQuery(const QByteArray& name, QDnsLookup::Type type)
{
    // A state of its own keeps parallel queries apart. It must be zeroed before res_ninit() fills
    // it from the system's configuration.
    struct __res_state state;
    std::memset(&state, 0, sizeof state);
    if (res_ninit(&state) != 0)
        return recordQueryFailure(
            QDnsLookup::ResolverError,
            QT_TRANSLATE_NOOP("SecurityRecordQuery", "The system resolver cannot be initialised"));
    // Large enough for the longest DNS message. The zero fill matters too: if nothing arrives, the
    // header bytes tested further down are still zero.
    QByteArray reply(NS_MAXMSG, '\0');
    // The cast works because QDnsLookup::Type uses the DNS type numbers, for example 1 for A and
    // 15 for MX.
    const int length = res_nquery(&state, name.constData(), ns_c_in, int(type),
                                  reinterpret_cast<unsigned char*>(reply.data()), int(reply.size()));
    // Read before res_nclose(), while the state is still open.
    const int resolverError = state.res_h_errno;
    res_nclose(&state);
    if (length >= 0)
        return SecurityRecordQuery::readReply(reply.left(length), type);
    // No records: the reply's header, when one came, tells why; its length is
    // not handed out, so only the header is read.
    if (resolverError == HOST_NOT_FOUND)
        return recordQueryFailure(QDnsLookup::NotFoundError,
                                  QT_TRANSLATE_NOOP("SecurityRecordQuery", "Non existent domain"));
    // The top bit of the third header byte marks a message as a response. A buffer still full of
    // zeros lacks it, which means that no server answered.
    const bool replied = (uchar(reply.at(2)) & 0x80) != 0;
    if (!replied)
        return recordQueryFailure(QDnsLookup::ServerFailureError,
                                  QT_TRANSLATE_NOOP("SecurityRecordQuery", "The name server did not answer"));
    // The low four bits of the fourth byte are the response code: 0x82 gives 2, a server failure.
    // Code 0 gives an empty answer without error.
    return answerOfResponseCode(uchar(reply.at(3)) & 0x0F);
}

} // namespace

SecurityRecordQuery::SecurityRecordQuery(QDnsLookup::Type type, const QString& name, QObject* parent)
    : QObject(parent), m_type(type), m_name(name)
{
    // With this as context, the handler runs on the object's thread, so m_answer and m_finished
    // need no lock.
    connect(&m_watcher, &QFutureWatcher<Answer>::finished, this, [this] {
        if (m_finished)
            return;
        m_finished = true;
        m_answer = m_watcher.result();
        emit finished();
    });
}

void SecurityRecordQuery::lookup()
{
    // Converts an international name to its ASCII "xn--" form; an invalid name comes back empty
    // and no query is sent.
    const QByteArray ascii = QUrl::toAce(m_name);
    if (ascii.isEmpty()) {
        m_finished = true;
        m_answer.error = QDnsLookup::InvalidRequestError;
        m_answer.errorString = queryError(QT_TRANSLATE_NOOP("SecurityRecordQuery", "Invalid domain name"));
        // Queued, so finished() does not fire inside lookup() and the caller sees the same order
        // of events as with a real query.
        QMetaObject::invokeMethod(this, &SecurityRecordQuery::finished, Qt::QueuedConnection);
        return;
    }
    const QDnsLookup::Type type = m_type;
    // The lambda captures copies and not this, so the object may be destroyed while the resolver
    // is still waiting.
    m_watcher.setFuture(QtConcurrent::run(static_cast<QThreadPool*>(recordQueryPool()),
                                          [ascii, type] { return runRecordQuery(ascii, type); }));
}

void SecurityRecordQuery::abort()
{
    if (m_finished)
        return;
    m_finished = true;
    // A running resolver call cannot be interrupted. It goes on in its pool thread, and cutting
    // the connection keeps its late result from replacing the cancelled answer.
    m_watcher.disconnect(this);
    m_answer = Answer();
    m_answer.error = QDnsLookup::OperationCancelledError;
    m_answer.errorString = queryError(QT_TRANSLATE_NOOP("SecurityRecordQuery", "Operation cancelled"));
    // Emitted directly, inside abort(), after the answer is set so that a slot can read it.
    emit finished();
}

SecurityRecordQuery::Answer SecurityRecordQuery::readReply(const QByteArray& reply, QDnsLookup::Type type)
{
    ns_msg message;
    if (ns_initparse(reinterpret_cast<const unsigned char*>(reply.constData()), int(reply.size()), &message) != 0)
        return recordQueryFailure(QDnsLookup::InvalidReplyError,
                                  QT_TRANSLATE_NOOP("SecurityRecordQuery", "Invalid reply received"));
    Answer answer = answerOfResponseCode(ns_msg_getflag(message, ns_f_rcode));
    if (answer.error != QDnsLookup::NoError)
        return answer;
    // Covers the answer section alone; authority and additional records are not read.
    const int count = ns_msg_count(message, ns_s_an);
    for (int index = 0; index < count; ++index) {
        ns_rr record;
        if (ns_parserr(&message, ns_s_an, index, &record) != 0)
            return recordQueryFailure(QDnsLookup::InvalidReplyError,
                                      QT_TRANSLATE_NOOP("SecurityRecordQuery", "Invalid reply received"));
        if (ns_rr_class(record) != ns_c_in || ns_rr_type(record) != int(type))
            continue; // the CNAME records of a chain and the like
        const unsigned char* data = ns_rr_rdata(record);
        const int size = ns_rr_rdlen(record);
        switch (type) {
        case QDnsLookup::A:
            if (size != 4)
                return recordQueryFailure(QDnsLookup::InvalidReplyError,
                                          QT_TRANSLATE_NOOP("SecurityRecordQuery", "Invalid IPv4 address record"));
            // Each byte is widened before the shift, as a first byte of 128 or more shifted by 24
            // would not fit a signed int.
            answer.addresses.append(
                QHostAddress(quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | quint32(data[3]))
                    .toString());
            break;
        case QDnsLookup::AAAA:
            if (size != 16)
                return recordQueryFailure(QDnsLookup::InvalidReplyError,
                                          QT_TRANSLATE_NOOP("SecurityRecordQuery", "Invalid IPv6 address record"));
            answer.addresses.append(QHostAddress(data).toString());
            break;
        case QDnsLookup::MX: {
            // The first two bytes are the preference, high byte first (0x00 0x0A is 10), and the
            // host name follows. A record of two bytes or fewer has no name, so data + 2 is not
            // read.
            const QString exchange = size > 2 ? expandedName(message, data + 2) : QString();
            if (exchange.isEmpty())
                return recordQueryFailure(QDnsLookup::InvalidReplyError,
                                          QT_TRANSLATE_NOOP("SecurityRecordQuery", "Invalid mail exchange record"));
            answer.exchanges.append({quint16(data[0] << 8 | data[1]), exchange});
            break;
        }
        case QDnsLookup::NS: {
            const QString server = size > 0 ? expandedName(message, data) : QString();
            if (server.isEmpty())
                return recordQueryFailure(QDnsLookup::InvalidReplyError,
                                          QT_TRANSLATE_NOOP("SecurityRecordQuery", "Invalid name server record"));
            answer.names.append(server);
            break;
        }
        default:
            break;
        }
    }
    return answer;
}
