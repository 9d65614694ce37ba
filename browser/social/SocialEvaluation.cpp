// The evaluation of one page: its snapshot out of the ticket, the captured
// platform responses merged into it within fixed bounds, and the extraction
// of the frozen rules over the result.

#include "browser/social/SocialPostCapture.h"

#include "forensics/social/SocialPostMetadata.h"

#include <QDebug>
#include <QJsonDocument>

#include <array>

namespace {

const QString SocialScriptsKey = QStringLiteral("scripts");
const QString SocialDiagnosticsKey = QStringLiteral("captureDiagnostics");
const QString SocialSnapshotFileKey = QStringLiteral("snapshotFile");

qsizetype socialCompactSize(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).size();
}

// ASCII letters, digits, "-", "_" and non-ASCII letters and numbers.
bool socialTokenCharacter(char32_t c)
{
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    }
    return QChar::isLetterOrNumber(c);
}

// The code point that ends just before position i, or starts at it.
char32_t socialCodePointBefore(const QString& text, qsizetype i)
{
    const QChar last = text.at(i - 1);
    if (last.isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(i - 2), last);
    return last.unicode();
}

char32_t socialCodePointAt(const QString& text, qsizetype i)
{
    const QChar first = text.at(i);
    if (first.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(first, text.at(i + 1));
    return first.unicode();
}

struct SocialSource
{
    QJsonObject entry;
    qint64 textBytes = 0;
    bool response = false;
};

} // namespace

bool SocialPostCapture::containsTargetToken(const QString& text, const QString& token)
{
    if (token.isEmpty())
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype i = text.indexOf(token, from, Qt::CaseSensitive);
        if (i < 0)
            return false;
        const qsizetype after = i + token.size();
        const bool freeBefore = i == 0 || !socialTokenCharacter(socialCodePointBefore(text, i));
        const bool freeAfter = after >= text.size() || !socialTokenCharacter(socialCodePointAt(text, after));
        if (freeBefore && freeAfter)
            return true;
        from = after;
    }
}

void SocialPostCapture::reason(QJsonObject& snapshot, const QString& code)
{
    QJsonArray diagnostics = snapshot.value(SocialDiagnosticsKey).toArray();
    for (const QJsonValue& diagnostic : std::as_const(diagnostics)) {
        if (diagnostic.toObject().value(QStringLiteral("code")).toString() == code)
            return;
    }
    diagnostics.append(QJsonObject{{QStringLiteral("code"), code}});
    snapshot.insert(SocialDiagnosticsKey, diagnostics);
}

void SocialPostCapture::appendResponses(QJsonObject& snapshot, const QJsonArray& responses)
{
    const QJsonArray pageScripts = snapshot.value(SocialScriptsKey).toArray();
    const QJsonObject classification =
        SocialPostMetadata::classifyUrl(snapshot.value(QStringLiteral("url")).toString());
    const QString status = classification.value(QStringLiteral("status")).toString();
    const QString id = classification.value(QStringLiteral("id")).toString();
    const QString shortcode = classification.value(QStringLiteral("shortcode")).toString();
    const QString username =
        status == QLatin1String("profile") ? classification.value(QStringLiteral("username")).toString() : QString();
    const bool targeted = status == QLatin1String("direct") || status == QLatin1String("profile");

    qint64 dropped = 0;
    qint64 droppedTextBytes = 0;
    const auto drop = [&](const SocialSource& source, const char* responseCode, const char* scriptCode) {
        ++dropped;
        droppedTextBytes += source.textBytes;
        reason(snapshot, QString::fromLatin1(source.response ? responseCode : scriptCode));
    };

    std::array<QList<SocialSource>, 3> buckets;
    const auto collect = [&](const QJsonArray& elements, bool response) {
        for (const QJsonValue& element : elements) {
            const QJsonValue text = element.toObject().value(QStringLiteral("text"));
            const QString content = text.toString();
            SocialSource source{element.toObject(), content.toUtf8().size(), response};
            if (!element.isObject() || !text.isString() || source.textBytes > MaximumEntryTextBytes) {
                drop(source, "response_size_limit", "script_size_limit");
                continue;
            }
            const bool relevant =
                targeted && (containsTargetToken(content, id) || containsTargetToken(content, shortcode) ||
                             (!username.isEmpty() && containsTargetToken(content.toLower(), username)));
            buckets[relevant ? 0 : (response ? 1 : 2)].append(source);
        }
    };
    collect(responses, true);
    collect(pageScripts, false);

    snapshot.insert(SocialScriptsKey, QJsonArray());
    qsizetype total = socialCompactSize(snapshot);
    QJsonArray kept;
    for (const QList<SocialSource>& bucket : buckets) {
        for (const SocialSource& source : bucket) {
            if (kept.size() >= MaximumEntries) {
                drop(source, "response_count_limit", "script_count_limit");
                continue;
            }
            const qsizetype next = total + socialCompactSize(source.entry) + (kept.isEmpty() ? 0 : 1);
            if (next > MergeBudgetBytes) {
                drop(source, "response_total_limit", "snapshot_size_limit");
                continue;
            }
            kept.append(source.entry);
            total = next;
        }
    }
    snapshot.insert(SocialScriptsKey, kept);
    qInfo().noquote() << "Social metadata source selection: page" << pageScripts.size() << "response"
                      << responses.size() << "kept" << kept.size() << "dropped" << dropped << "droppedTextBytes"
                      << droppedTextBytes;
}

SocialPostCapture::Evaluation SocialPostCapture::evaluate(const FrozenRules& rules, const Page& page,
                                                          const ResponseReader& reader, const QString& snapshotFile)
{
    const QUrl url = page.ticket ? page.ticket->url() : QUrl();
    const Ticket::Outcome outcome =
        page.ticket ? page.ticket->take() : Ticket::Outcome{QStringLiteral("capture_cancelled"), QJsonObject()};
    QJsonObject snapshot = outcome.snapshot.isEmpty() ? unavailableSnapshot(url, outcome.status) : outcome.snapshot;
    snapshot.remove(SocialSnapshotFileKey);
    if (!snapshotFile.isEmpty())
        snapshot.insert(SocialSnapshotFileKey, snapshotFile);
    const QString version = ruleVersion(rules);
    const bool rulesValid = rules.status == QLatin1String("valid");

    QJsonObject record;
    if (outcome.status == QLatin1String("captured") && rulesValid) {
        if (reader)
            appendResponses(snapshot, reader(url));
        record =
            SocialPostMetadata::extractSnapshot(rules.rules, QJsonDocument(snapshot).toJson(QJsonDocument::Compact));
        const QJsonArray diagnostics = snapshot.value(SocialDiagnosticsKey).toArray();
        if (!diagnostics.isEmpty()) {
            record.insert(SocialDiagnosticsKey, diagnostics);
            record.insert(QStringLiteral("sourceStatus"), QStringLiteral("partial"));
            const QString status = record.value(QStringLiteral("status")).toString();
            if (status == QLatin1String("matched") || status == QLatin1String("not_found"))
                record.insert(QStringLiteral("status"), QStringLiteral("partial"));
        }
    } else {
        record = unavailableRecord(url, rulesValid ? outcome.status : rules.status, version);
    }

    if (socialCompactSize(snapshot) > Ticket::MaximumSnapshotBytes) {
        const QString limit = QStringLiteral("snapshot_size_limit");
        snapshot = unavailableSnapshot(url, limit);
        if (!snapshotFile.isEmpty())
            snapshot.insert(SocialSnapshotFileKey, snapshotFile);
        record = unavailableRecord(url, limit, version);
    }
    record.insert(QStringLiteral("side"), page.side);
    return Evaluation{snapshot, record};
}
