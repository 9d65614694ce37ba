// The page script's answer to a social snapshot, decoded by the ticket that
// hands it to a worker. The first line is the page's address, the rest the
// answer. Whatever the page sends, the outcome has a known status; a captured
// snapshot is the page's own object for the same document, and every other
// outcome is the unavailable snapshot of its status.

#include "fuzz/FuzzTarget.h"

#include "browser/social/SocialPostCapture.h"
#include "forensics/social/SocialPostMetadata.h"

#include <QSet>

QUORVEX_FUZZ_TARGET(fuzzSocialTicket)
{
    static const QSet<QString> statuses{QStringLiteral("captured"), QStringLiteral("capture_timeout"),
                                        QStringLiteral("snapshot_size_limit"), QStringLiteral("snapshot_unavailable"),
                                        QStringLiteral("document_changed")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QUrl page(QString::fromUtf8(lineEnd < 0 ? bytes : bytes.left(lineEnd)));
    const QByteArray answer = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);

    SocialPostCapture::Ticket ticket(page, SocialPostCapture::Ticket::MaximumTimeoutMs);
    FUZZ_CHECK(ticket.completeSerialized(answer), "a fresh ticket refused the answer");
    FUZZ_CHECK(!ticket.completeSerialized(answer) && ticket.finished(), "a ticket completed twice");
    const SocialPostCapture::Ticket::Outcome outcome = ticket.take();
    FUZZ_CHECK(statuses.contains(outcome.status), "an unknown status");
    if (outcome.status == QLatin1String("captured")) {
        FUZZ_CHECK(answer.size() <= SocialPostCapture::Ticket::MaximumSnapshotBytes, "an answer over the limit taken");
        const QJsonValue expected = SocialPostMetadata::classifyUrl(page.toString()).value(QStringLiteral("url"));
        const QJsonValue observed =
            SocialPostMetadata::classifyUrl(outcome.snapshot.value(QStringLiteral("url")).toString())
                .value(QStringLiteral("url"));
        FUZZ_CHECK(expected == observed, "a snapshot of another document taken");
    } else {
        FUZZ_CHECK(outcome.snapshot == SocialPostCapture::unavailableSnapshot(page, outcome.status),
                   "a refused answer without its unavailable snapshot");
    }
    // Taking again gives the same outcome.
    const SocialPostCapture::Ticket::Outcome again = ticket.take();
    FUZZ_CHECK(again.status == outcome.status && again.snapshot == outcome.snapshot, "a second take differs");
    return 0;
}
