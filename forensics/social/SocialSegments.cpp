#include "forensics/social/SocialSegments.h"

#include "forensics/social/SocialBoundedJson.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <array>

namespace {

// The anti-hijacking prefixes, in the order they are tried.
constexpr std::array<const char*, 3> SocialFramingPrefixes{"for (;;);", "while(1);", ")]}',"};

// The length of the framing prefix at the very start of the text, or 0.
qsizetype socialPrefixLength(QByteArrayView text)
{
    for (const char* prefix : SocialFramingPrefixes) {
        const QByteArrayView view(prefix);
        if (text.startsWith(view))
            return view.size();
    }
    return 0;
}

bool socialAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The range [begin, end) without ASCII white space at both ends.
void socialTrim(const QByteArray& text, qsizetype& begin, qsizetype& end)
{
    while (begin < end && socialAsciiSpace(text.at(begin)))
        ++begin;
    while (end > begin && socialAsciiSpace(text.at(end - 1)))
        --end;
}

void socialSegmentDiagnostic(QJsonArray& diagnostics, const QString& code, int scriptIndex, int segmentIndex,
                             qint64 byteOffset)
{
    QJsonObject entry{{QStringLiteral("code"), code},
                      {QStringLiteral("scriptIndex"), scriptIndex},
                      {QStringLiteral("segmentIndex"), segmentIndex},
                      {QStringLiteral("segmentByteOffset"), byteOffset}};
    diagnostics.append(entry);
}

struct SocialSegmentContext
{
    const QJsonObject& source;
    int scriptIndex;
    QList<SocialMetadata::Segment>& segments;
    int& nodeTotal;
    QJsonArray& diagnostics;
};

bool socialParseOne(const QByteArray& piece, int segmentIndex, qint64 byteOffset, SocialSegmentContext& context)
{
    if (!SocialMetadata::depthBounded(piece, SocialMetadata::MaximumSegmentDepth)) {
        socialSegmentDiagnostic(context.diagnostics, QStringLiteral("segment_too_deep"), context.scriptIndex,
                                segmentIndex, byteOffset);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(piece, &error);
    if (error.error != QJsonParseError::NoError || (!document.isObject() && !document.isArray())) {
        socialSegmentDiagnostic(context.diagnostics, QStringLiteral("segment_malformed"), context.scriptIndex,
                                segmentIndex, byteOffset);
        return false;
    }
    const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    int count = 0;
    if (!SocialMetadata::boundedTree(root, 0, count) ||
        qint64(count) + context.nodeTotal > SocialMetadata::MaximumTreeValues) {
        SocialMetadata::diagnostic(context.diagnostics, QStringLiteral("segment_node_limit"), context.scriptIndex);
        return false;
    }
    QJsonObject source = context.source;
    source.insert(QStringLiteral("segmentIndex"), segmentIndex);
    source.insert(QStringLiteral("segmentByteOffset"), byteOffset);
    context.segments.append(SocialMetadata::Segment{root, source, context.scriptIndex});
    context.nodeTotal += count;
    return true;
}

bool socialWholeDocument(const QByteArray& body)
{
    if (!SocialMetadata::depthBounded(body, SocialMetadata::MaximumSegmentDepth))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    return error.error == QJsonParseError::NoError && (document.isObject() || document.isArray());
}

} // namespace

namespace SocialMetadata {

bool parseSegments(const QByteArray& text, const QJsonObject& source, int scriptIndex, QList<Segment>& segments,
                   int& nodeTotal, QJsonArray& diagnostics)
{
    SocialSegmentContext context{source, scriptIndex, segments, nodeTotal, diagnostics};
    const qsizetype prefix = socialPrefixLength(text);
    const QByteArray body = text.mid(prefix);
    if (source.value(QStringLiteral("sourceKind")) != QJsonValue(QStringLiteral("captured_response")) ||
        socialWholeDocument(body))
        return socialParseOne(body, 0, prefix, context);

    qsizetype begin = prefix;
    qsizetype end = text.size();
    socialTrim(text, begin, end);
    if (begin == end || (text.at(begin) != '{' && text.at(begin) != '[')) {
        diagnostic(diagnostics, QStringLiteral("script_framing_unsupported"), scriptIndex);
        return false;
    }

    bool complete = true;
    int parsed = 0;
    qsizetype start = prefix;
    while (start < text.size()) {
        qsizetype feed = text.indexOf('\n', start);
        const qsizetype lineEnd = feed < 0 ? text.size() : feed;
        qsizetype first = start;
        qsizetype last = lineEnd;
        socialTrim(text, first, last);
        if (first < last) {
            if (parsed == MaximumSegmentLines) {
                diagnostic(diagnostics, QStringLiteral("segment_count_limit"), scriptIndex);
                return false;
            }
            const qsizetype linePrefix = socialPrefixLength(QByteArrayView(text).sliced(first, last - first));
            const QByteArray piece = text.mid(first + linePrefix, last - first - linePrefix);
            // A line's offset is its start; past a prefix it is where the JSON
            // text begins, so that it never points into the prefix.
            const qsizetype offset = linePrefix > 0 ? first + linePrefix : start;
            if (!socialParseOne(piece, parsed, offset, context))
                complete = false;
            ++parsed;
        }
        if (feed < 0)
            break;
        start = feed + 1;
    }
    return complete;
}

} // namespace SocialMetadata
