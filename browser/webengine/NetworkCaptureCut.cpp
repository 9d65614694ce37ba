// The close's end of the requests still loading: each recorded as cut, with
// what the engine had received of it.

#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/NetworkCapture.h"
#include "core/records/Sha256.h"

#include <QLoggingCategory>
#include <QTimer>

#include <cmath>

// Ends a capture at the close by taking each request out of m_requests and handing the sink a
// stopped body with a reason. cutLoading marks the open requests, then asks the engine for the
// partial bodies of those that have a response. Each reply goes through onCutBodyRead, and
// finishCut takes what is left when nothing is pending or the wait runs out. Every request cut
// passes through deliverCut, which keeps the count in m_cut that the callback receives.
Q_DECLARE_LOGGING_CATEGORY(lcNetworkCapture)

namespace {

const QString kCutNetId = QStringLiteral("requestId");

// Gives, for example, "cut by the close of the acquisition: no response had come". Both parts are
// filled in by one arg call, so a percent sign in an engine error text is not taken for a
// placeholder.
QString cutReason(const QString& what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(NetworkCapture::CutByCloseText), what);
}

} // namespace

void NetworkCapture::onDataReceived(const QJsonObject& params)
{
    const auto it = m_requests.find(params.value(kCutNetId).toString());
    if (it == m_requests.end() || it->captureId == 0 || it->end != End::Open || it->cut)
        return;
    // The engine's count of one piece; a value that makes no sense adds nothing.
    const double length = params.value(QStringLiteral("dataLength")).toDouble();
    // The bounds also keep the conversion to qint64 defined: 1500 adds 1500, while a missing value
    // reads as 0 and adds nothing.
    if (std::isfinite(length) && length > 0 && length < 1e15)
        it->bytesReceived += qint64(length);
}

void NetworkCapture::cutLoading(int readWaitMs, std::function<void(int cut)> done)
{
    // A second call during a cut gets 0 at once and does not join the one under way.
    if (m_stopped || m_cut) {
        done(0);
        return;
    }
    m_cut = Cut{std::move(done), 0};
    // What the engine has told of each request is reported as it stands.
    reportWhatStands();
    // A copy of the keys, since entries are erased while cuts are delivered.
    const QStringList networkIds = m_requests.keys();
    // All are marked first: a reply that comes at once must not find the cut
    // over while others are still to be asked for.
    QStringList cutIds;
    for (const QString& networkId : networkIds) {
        const auto it = m_requests.find(networkId);
        if (it == m_requests.end() || it->captureId == 0 || !it->sink || it->end != End::Open)
            continue;
        // From here the byte count stands still, because onDataReceived passes over marked
        // entries.
        it->cut = true;
        cutIds.append(networkId);
    }
    const int cutNumber = ++m_cutNumber;
    m_cut->number = cutNumber;
    QPointer<NetworkCapture> self(this);
    for (const QString& networkId : std::as_const(cutIds)) {
        const auto it = m_requests.find(networkId);
        if (it == m_requests.end() || !it->cut)
            continue;
        // There is no body to ask for without a response, and nobody to ask without a target. The
        // entry leaves the table before the sink is called.
        if (!it->hop.hasResponse || !m_target) {
            const Tracked cut = std::move(*it);
            m_requests.erase(it);
            deliverCut(cut, {},
                       cut.hop.hasResponse
                           ? cutReason(QStringLiteral("the response was still loading; %1 bytes of its body had "
                                                      "been received, which the engine could not hand over")
                                           .arg(cut.bytesReceived))
                           : cutReason(QStringLiteral("no response had come")));
            continue;
        }
        // The engine keeps what it has received of a body while it loads. The
        // reply may come at once (the connection is closed): nothing of the
        // entry is used after the call.
        const quint64 captureId = it->captureId;
        // The reply carries the ids by value and looks the entry up again, as the entry or the
        // whole capture may be gone by then.
        m_target->sendForBody(QStringLiteral("Network.getResponseBody"), {{kCutNetId, networkId}},
                              [self, networkId, captureId](const QJsonObject&, QByteArray part, const QString& error) {
                                  if (self)
                                      self->onCutBodyRead(networkId, captureId, part, error);
                              });
    }
    // The number ties the timer to its own cut: if cut 1 ended early and cut 2 is running, the
    // timer of cut 1 finds 2 and does nothing.
    QTimer::singleShot(readWaitMs, this, [this, cutNumber] {
        if (m_cut && m_cut->number == cutNumber)
            finishCut();
    });
    // With nothing to wait for, `done` runs before this method returns. m_cut is already empty if
    // a reply that came at once ended the cut.
    if (m_cut && !cutPending())
        finishCut();
}

// Two kinds of entry hold the cut open: those marked and not yet answered, and those that finished
// loading but whose wanted body is still being read.
bool NetworkCapture::cutPending() const
{
    for (const Tracked& tracked : m_requests) {
        if (tracked.captureId == 0 || !tracked.sink)
            continue;
        if (tracked.cut || (tracked.end == End::Finished && tracked.bodyWanted && !tracked.bodyRead))
            return true;
    }
    return false;
}

// A reply that comes after finishCut took the entry finds nothing, and the capture id rejects one
// meant for an earlier request under the same network id.
void NetworkCapture::onCutBodyRead(const QString& networkId, quint64 captureId, const QByteArray& part,
                                   const QString& error)
{
    const auto it = m_requests.find(networkId);
    if (it == m_requests.end() || it->captureId != captureId || !it->cut)
        return;
    const Tracked cut = std::move(*it);
    m_requests.erase(it);
    const QString loading =
        QStringLiteral("the response was still loading; %1 bytes of its body had been received").arg(cut.bytesReceived);
    if (error.isEmpty())
        deliverCut(cut, part,
                   cutReason(QStringLiteral("%1, of which the engine handed over %2").arg(loading).arg(part.size())));
    else
        deliverCut(cut, {},
                   cutReason(QStringLiteral("%1, of which the engine handed over none (%2)").arg(loading, error)));
    if (m_cut && !cutPending())
        finishCut();
}

void NetworkCapture::finishCut()
{
    const QStringList networkIds = m_requests.keys();
    for (const QString& networkId : networkIds) {
        const auto it = m_requests.find(networkId);
        if (it == m_requests.end() || it->captureId == 0 || !it->sink)
            continue;
        // Such an entry was never marked, since its load had ended, so it needs its own test and
        // its own reason.
        const bool reading = it->end == End::Finished && it->bodyWanted && !it->bodyRead;
        if (!it->cut && !reading)
            continue;
        const Tracked cut = std::move(*it);
        m_requests.erase(it);
        deliverCut(cut, {},
                   cutReason(reading ? QStringLiteral("the response had been received, but the engine had not "
                                                      "handed its body over when the wait for it ended")
                                     : QStringLiteral("the response was still loading; %1 bytes of its body had "
                                                      "been received, which the engine had not handed over when "
                                                      "the wait for them ended")
                                           .arg(cut.bytesReceived)));
    }
    if (!m_cut)
        return;
    // m_cut is emptied before the callback runs, so the callback comes only once and may itself
    // call cutLoading.
    const Cut cut = std::move(*std::exchange(m_cut, std::nullopt));
    cut.done(cut.count);
}

// Counts and logs the request even without a sink. One request without a response, one answered
// and one timed out make `done` receive 3.
void NetworkCapture::deliverCut(const Tracked& tracked, const QByteArray& part, const QString& reason)
{
    if (m_cut)
        ++m_cut->count;
    const QString url = tracked.hop.request.value(QStringLiteral("url")).toString();
    qCWarning(lcNetworkCapture).noquote() << QStringLiteral("The body of %1 is %2").arg(url, reason);
    if (!tracked.sink)
        return;
    const WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, tracked.hop, true);
    // The end is reported only where the sink accepted the start. Size and hash describe the part
    // handed over, not the whole body, which CaptureStopped and the reason make plain.
    if (tracked.sink->captureStarted(event))
        tracked.sink->captureEndedBody(event, part, Sha256::hex(part), WebEngineBodyCaptureSink::CaptureStopped,
                                       reason);
}
