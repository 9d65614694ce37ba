#pragma once

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Social post metadata of captured pages: rules documents are parsed and
// validated, page URLs classified, and a frozen rule set with a page snapshot
// turned into a bounded result of the post's or profile's identity, times,
// text, counts, flags and collections, every value with its provenance.
//
// Every operation is a pure function of its arguments, safe on any thread at
// once; none throws, logs or fails: refusals become statuses and diagnostics.
class VELMO_FORENSICS_EXPORT SocialPostMetadata
{
public:
    SocialPostMetadata() = delete;

    // What the page URL names: {"status": "direct", "share", "profile" or
    // "unsupported"}, with "platform" and the sanitised "url" once the URL is
    // on a platform's web domain (service settings), and "type", "id",
    // "shortcode", "username" as the post or profile has them.
    static QJsonObject classifyUrl(const QString& url);

    // Bounds, parses and validates the bytes of a rules document. True when
    // valid: *rules (when given) then holds the document. Otherwise *rules is
    // an empty object and *diagnostics (when given) holds the one diagnostic
    // "rules_limit", "rules_malformed" or "rules_invalid"; it is always
    // replaced, and empty on success.
    static bool parseRules(const QByteArray& bytes, QJsonObject* rules = nullptr, QJsonArray* diagnostics = nullptr);

    // The result of the rules for the snapshot's compact JSON bytes.
    static QJsonObject extractSnapshot(const QJsonObject& rules, const QByteArray& snapshot);
    // The result of the rules for the parsed snapshot.
    static QJsonObject extract(const QJsonObject& rules, const QJsonObject& snapshot);
};
