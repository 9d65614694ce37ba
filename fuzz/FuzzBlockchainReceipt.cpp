// The blockchain time-stamp service's reply, as a case file record reads it:
// every "@" of the input stands for the record's request id, so replies that
// name the right request are reached. Only a reply whose every entry is for
// this request and this hash is "timestamped"; a link is http(s) or nothing;
// the time of the stamp is a moment between the epoch and the year 9999.

#include "fuzz/FuzzTarget.h"

#include "manager/casefiles/CaseFileTimestamp.h"

#include <QDateTime>
#include <QSet>
#include <QUrl>

QUORVEX_FUZZ_TARGET(fuzzBlockchainReceipt)
{
    static const QString hash = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    static const QString requestId = CaseFileTimestamp::requestIdForSummary(hash);
    QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    reply.replace('@', requestId.toLatin1());

    const QVariantMap result = CaseFileTimestamp::inspect(reply, requestId, hash);
    static const QSet<QString> statuses{QStringLiteral("timestamped"), QStringLiteral("disabled"),
                                        QStringLiteral("unavailable"), QStringLiteral("invalid")};
    const QString status = result.value(QStringLiteral("status")).toString();
    FUZZ_CHECK(statuses.contains(status), "a status outside the four");
    const QVariantList transactions = result.value(QStringLiteral("transactions")).toList();
    FUZZ_CHECK((status == QLatin1String("timestamped")) == !transactions.isEmpty(),
               "transactions without a time stamp, or a time stamp without them");
    if (result.contains(QStringLiteral("stampedAt"))) {
        const QDateTime stampedAt =
            QDateTime::fromString(result.value(QStringLiteral("stampedAt")).toString(), Qt::ISODateWithMs);
        FUZZ_CHECK(status == QLatin1String("timestamped") && stampedAt.isValid() && stampedAt.date().year() <= 9999 &&
                       stampedAt.toSecsSinceEpoch() > 0,
                   "a time of a stamp that is none, or without a time stamp");
    }
    for (const QVariant& value : transactions) {
        const QVariantMap transaction = value.toMap();
        FUZZ_CHECK(transaction.value(QStringLiteral("submittedHash")).toString().compare(hash, Qt::CaseInsensitive) ==
                       0,
                   "a transaction for another hash");
        FUZZ_CHECK(!transaction.value(QStringLiteral("id")).toString().trimmed().isEmpty(), "a transaction with no id");
        const QString link = transaction.value(QStringLiteral("url")).toString();
        if (link.isEmpty())
            continue;
        const QUrl url(link);
        FUZZ_CHECK(url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() &&
                       (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")),
                   "an explorer link the views must not open");
    }
    return 0;
}
