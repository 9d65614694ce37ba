// The investigation preview and the asynchronous DNS look-ups of SecurityTools.
// The resolver works on worker threads and reports through queued signals, so
// the bookkeeping is only touched on the object's own thread.

#include "core/textsecurity/SecurityDnsLookup.h"
#include "core/textsecurity/SecurityInvestigator.h"
#include "core/textsecurity/SecurityRecordQuery.h"
#include "core/textsecurity/SecurityTools.h"

#include <QHostInfo>
#include <QSharedPointer>
#include <QTimer>

#include <limits>

namespace {

// What the four record look-ups of one forward request gather.
struct ForwardDnsLookupState
{
    int requestId = 0;
    // Raised once for each record type before any look-up starts and lowered as each finishes; the
    // result goes out when it reaches zero.
    int pendingLookups = 0;
    QString query;
    QStringList aRecords;
    QStringList aaaaRecords;
    QList<SecurityDnsLookup::MailExchange> mxRecords;
    QStringList nsRecords;
    // At most one entry for each record type that failed, prefixed with its label, as in "MX: "
    // and the resolver's message.
    QStringList warnings;
};

struct ForwardRecordType
{
    QDnsLookup::Type type;
    // Points to a string literal, so the copies held by the finish handlers stay valid for the
    // whole run.
    const char* label;
};

constexpr ForwardRecordType forwardRecordTypes[] = {
    {QDnsLookup::A, "A"}, {QDnsLookup::AAAA, "AAAA"}, {QDnsLookup::MX, "MX"}, {QDnsLookup::NS, "NS"}};

// Adds what a finished look-up holds to the request's lists.
void collectAnswer(const SecurityRecordQuery& lookup, const char* label, ForwardDnsLookupState* state)
{
    // A missing record type is an ordinary outcome and a cancelled look-up needs no report, so
    // neither gives a warning. Any other error becomes a warning, and the answers of the remaining
    // types are still gathered.
    if (lookup.error() != QDnsLookup::NoError) {
        if (lookup.error() != QDnsLookup::NotFoundError && lookup.error() != QDnsLookup::OperationCancelledError)
            state->warnings.append(QStringLiteral("%1: %2").arg(QLatin1String(label), lookup.errorString()));
        return;
    }
    const SecurityRecordQuery::Answer& answer = lookup.answer();
    switch (lookup.type()) {
    case QDnsLookup::A:
        state->aRecords.append(answer.addresses);
        break;
    case QDnsLookup::AAAA:
        state->aaaaRecords.append(answer.addresses);
        break;
    case QDnsLookup::MX:
        state->mxRecords.append(answer.exchanges);
        break;
    case QDnsLookup::NS:
        state->nsRecords.append(answer.names);
        break;
    default:
        break;
    }
}

} // namespace

SecurityTools::~SecurityTools()
{
    // The numbers are copied first because each cancellation removes entries from these
    // containers. Cancelling here, while the members still exist, also matters because the
    // look-ups are children that QObject's destructor deletes only after the members are gone.
    const QList<int> pending = m_pendingDnsLookups.keys() + m_pendingReverseDnsLookups.values();
    for (const int requestId : pending)
        cancelSecurityDnsLookup(requestId);
}

SecurityResultMap SecurityTools::securityInvestigationPreview(const QString& text, int operation) const
{
    return SecurityInvestigator::preview(text, operation, m_limits);
}

int SecurityTools::securityDnsLookup(const QString& text, bool reverse)
{
    // Code 3 checks the text as a reverse query and code 2 as a forward one, so a look-up accepts
    // just what the preview for the same code accepts.
    SecurityResultMap preview = SecurityInvestigator::preview(text, reverse ? 3 : 2, m_limits);
    if (preview.value(SecurityResult::Valid) != QVariant(true)) {
        const int requestId = m_nextRejectedDnsRequestId;
        // Refusals count down from -1 to -2 and so on. At the smallest int a further step would
        // overflow, so the sequence starts again at -1.
        m_nextRejectedDnsRequestId = requestId == std::numeric_limits<int>::min() ? -1 : m_nextRejectedDnsRequestId - 1;
        preview.insert(QStringLiteral("requestId"), requestId);
        preview.insert(QStringLiteral("reverse"), reverse);
        // The zero timer emits from the event loop, after the caller has received the number to
        // match it with. With this object as context, the refusal is dropped if the object is
        // destroyed first.
        QTimer::singleShot(0, this, [this, requestId, preview] { emit securityDnsLookupFinished(requestId, preview); });
        return requestId;
    }
    // The query the preview produced is looked up, not the raw text.
    const QString query = preview.value(QStringLiteral("query")).toString();
    return reverse ? startReverseDnsLookup(query) : startForwardDnsLookup(query);
}

int SecurityTools::allocateForwardDnsRequestId()
{
    int candidate = m_nextForwardDnsRequestId;
    // Skips numbers still in use, which can occur once the sequence has wrapped: after 2147483647
    // comes 1000000000 again, and if that request is still pending, 1000000001 is tried.
    while (m_pendingDnsLookups.contains(candidate)) {
        candidate = candidate == std::numeric_limits<int>::max() ? FirstForwardDnsRequestId : candidate + 1;
        m_nextForwardDnsRequestId = candidate;
    }
    m_nextForwardDnsRequestId = candidate == std::numeric_limits<int>::max() ? FirstForwardDnsRequestId : candidate + 1;
    return candidate;
}

int SecurityTools::startForwardDnsLookup(const QString& query)
{
    const int requestId = allocateForwardDnsRequestId();
    // Each of the four finish handlers holds a reference, so the state lives until the last
    // connection is gone, whether the request completes or is cancelled.
    const auto state = QSharedPointer<ForwardDnsLookupState>::create();
    state->requestId = requestId;
    state->query = query;
    QList<SecurityRecordQuery*> lookups;
    for (const ForwardRecordType& recordType : forwardRecordTypes) {
        auto* lookup = new SecurityRecordQuery(recordType.type, query, this);
        lookups.append(lookup);
        ++state->pendingLookups;
        connect(lookup, &SecurityRecordQuery::finished, this, [this, lookup, recordType, state] {
            const auto entry = m_pendingDnsLookups.find(state->requestId);
            // No entry means that the request is no longer pending; the look-up is only freed and
            // nothing is reported.
            if (entry == m_pendingDnsLookups.end()) {
                lookup->deleteLater();
                return;
            }
            // Taken off the list so that a later cancellation aborts and frees only the look-ups
            // still running.
            entry->removeOne(lookup);
            collectAnswer(*lookup, recordType.label, state.get());
            --state->pendingLookups;
            // Deferred, because this handler runs inside a signal of the very object being freed.
            lookup->deleteLater();
            if (state->pendingLookups > 0)
                return;
            // Removed before the signal is emitted, so a slot that cancels this number or starts
            // another look-up finds the request already closed. The iterator is still valid
            // because nothing above alters the hash itself.
            m_pendingDnsLookups.erase(entry);
            SecurityResultMap result = SecurityDnsLookup::buildForwardResult(
                state->query, state->aRecords, state->aaaaRecords, state->mxRecords, state->nsRecords, state->warnings);
            result.insert(QStringLiteral("requestId"), state->requestId);
            emit securityDnsLookupFinished(state->requestId, result);
        });
    }
    // Registered before the first look-up starts, since a handler that finds no entry discards its
    // answer. By now the pending count is also complete, so one early finish cannot end the
    // request. The loop below walks the local list, which stays whole while handlers shorten the
    // one in the hash.
    m_pendingDnsLookups.insert(requestId, lookups);
    for (SecurityRecordQuery* lookup : std::as_const(lookups))
        lookup->lookup();
    return requestId;
}

int SecurityTools::startReverseDnsLookup(const QString& query)
{
    const int requestId = QHostInfo::lookupHost(query, this, [this, query](const QHostInfo& info) {
        // Read from the answer, because the outer number is not yet known when this lambda is
        // created.
        const int requestId = info.lookupId();
        // A cancelled request has already left the set, so remove() returns false and a late
        // answer is ignored.
        if (!m_pendingReverseDnsLookups.remove(requestId))
            return;
        // These keys are present whatever the outcome; "hostName" is added only on success.
        SecurityResultMap result{{SecurityResult::Valid, false},     {SecurityResult::Result, QString()},
                                 {SecurityResult::Error, QString()}, {QStringLiteral("query"), query},
                                 {QStringLiteral("reverse"), true},  {QStringLiteral("requestId"), requestId}};
        const QString hostName = info.hostName().trimmed();
        if (info.error() != QHostInfo::NoError) {
            result.insert(SecurityResult::Error, tr("DNS lookup failed: %1").arg(info.errorString()));
        } else if (!hostName.isEmpty() && hostName.compare(query, Qt::CaseInsensitive) != 0) {
            result.insert(SecurityResult::Valid, true);
            result.insert(QStringLiteral("hostName"), hostName);
            result.insert(SecurityResult::Result, tr("IP address: %1\n\nHost name: %2").arg(query, hostName));
        } else {
            result.insert(SecurityResult::Error, tr("No reverse DNS name was found for %1.").arg(query));
        }
        emit securityDnsLookupFinished(requestId, result);
    });
    // Recorded only once lookupHost has handed out the number; the answer arrives through the
    // event loop, so the callback finds it here.
    m_pendingReverseDnsLookups.insert(requestId);
    return requestId;
}

void SecurityTools::cancelSecurityDnsLookup(int requestId)
{
    const auto entry = m_pendingDnsLookups.find(requestId);
    if (entry != m_pendingDnsLookups.end() && !entry->isEmpty()) {
        // Copied because erasing the entry destroys the list the iterator refers to.
        const QList<SecurityRecordQuery*> lookups = *entry;
        m_pendingDnsLookups.erase(entry);
        for (SecurityRecordQuery* lookup : lookups) {
            // Before the abort, whose finish notification must reach no handler.
            disconnect(lookup, nullptr, this, nullptr);
            lookup->abort();
            lookup->deleteLater();
        }
        // A forward number must not reach the host-name resolver, which has numbers of its own.
        return;
    }
    m_pendingReverseDnsLookups.remove(requestId);
    // Negative numbers belong to refused input and were never given to the resolver.
    if (requestId >= 0)
        QHostInfo::abortHostLookup(requestId);
}
