/*
 * Reads a HAR file once, in blocks, and feeds it to Boost.JSON's incremental parser, so the
 * document is never held in memory as a whole. HarStreamHandler receives the parser's events and
 * keeps a stack of frames that tells which part of the HAR a value belongs to. It then either
 * builds bounded entry records or passes the body text of one chosen entry to a consumer.
 * runHarStream() drives the parser, hashes the same bytes and decides which failure is reported.
 * collectEntries() and readTargetBody() choose the mode through the handler's constructor
 * arguments.
 */
#include "browser/network/HarStreamReader.h"

#include "browser/network/HarReviewText.h"
#include "core/records/Sha256.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <boost/json/basic_parser_impl.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using boost::json::error_code;
using boost::json::string_view;

constexpr qint64 HarStreamReadBytes = 65536;
// Counted in UTF-8 bytes. A longer key is treated as unknown rather than as an error.
constexpr qsizetype HarStreamKeyBytes = 1024;
// The most UTF-16 units kept for all request headers, or all response headers, of one entry, line
// breaks included.
constexpr qsizetype HarStreamHeaderBlock = 262144;
// Bounds the nesting the parser accepts, and with it the height of the handler's frame stack.
constexpr std::size_t HarStreamMaximumDepth = 512;

// The place in the HAR that an open object or array stands for. Unknown containers get an ignored
// frame instead of none, so that each end event still removes exactly the frame its begin event
// added.
enum HarFrameKind : int {
    HarRootFrame = 0,
    HarLogFrame,
    HarEntryFrame,
    HarRequestFrame,
    HarResponseFrame,
    HarContentFrame,
    HarDownloadFrame,
    HarTimingsFrame,
    HarCustomFrame,
    HarRequestHeaderFrame,
    HarResponseHeaderFrame,
    HarEntriesFrame,
    HarRequestHeadersFrame,
    HarResponseHeadersFrame,
    HarIgnoredObjectFrame,
    HarIgnoredArrayFrame
};

// What a string is kept as, by the frame and key it belongs to.
enum HarStringTarget : int {
    HarIgnoredString = 0,
    HarStartedString,
    HarMethodString,
    HarUrlString,
    HarStatusString,
    HarStatusTextString,
    HarMimeTypeString,
    HarCapturedSizeString,
    HarSizeString,
    HarBodySizeString,
    HarEncodingString,
    HarCaptureStateString,
    HarOmittedBytesString,
    HarTruncationReasonString,
    HarHeaderNameString,
    HarHeaderValueString,
    HarBodyTextString
};

// Two bounds for one kept string: the raw UTF-8 bytes held while its pieces arrive, and the UTF-16
// units kept after decoding.
struct HarStringRule
{
    qsizetype byteCap;
    qint64 characters; // 0: an integer or a header part
};

// Where a character limit is given, the byte cap is four times as large. UTF-8 needs at most three
// bytes per UTF-16 unit, so 1024 bytes hold at least 341 units, more than the 256 kept. A
// character split by the byte cap therefore lies beyond the final cut. Keep this ratio when
// changing a limit; header parts follow it too, with their limits given in appendHeader().
HarStringRule harStringRule(int target)
{
    switch (target) {
    case HarStartedString:
        return {1024, 256};
    case HarMethodString:
        return {256, 64};
    case HarUrlString:
        return {32768, 8192};
    case HarStatusTextString:
    case HarMimeTypeString:
        return {16384, 4096};
    case HarEncodingString:
    case HarCaptureStateString:
        return {1024, 256};
    case HarTruncationReasonString:
        return {4096, 1024};
    case HarHeaderNameString:
        return {16384, 0};
    case HarHeaderValueString:
        return {65536, 0};
    default:
        return {128, 0};
    }
}

struct HarFrame
{
    // A frame is taken as ignored unless the handler recognises its key.
    int kind = HarIgnoredObjectFrame;
    // The key read last in this object, whose value is still to come. It stays empty in arrays,
    // whose items have no key.
    QString pendingKey;
    bool object = true;
};

// A number as an integer member: whole and in the signed 64-bit range.
HarStreamInteger harIntegerFromDouble(double value)
{
    HarStreamInteger integer;
    integer.present = true;
    // The upper bound is excluded because 2^63 does not fit in qint64 and the cast would be
    // undefined, while -2^63 does fit. So 1e3 gives 1000, and 3.5 is present but not valid.
    integer.valid = std::isfinite(value) && std::floor(value) == value && value >= -9223372036854775808.0 &&
                    value < 9223372036854775808.0;
    if (integer.valid)
        integer.value = qint64(value);
    return integer;
}

// Boost.JSON calls the on_ methods in document order, and a false return with the error code set
// stops the parse. Strings and keys may come in several parts, so their state lives in members
// between calls. The object serves a single document, as nothing resets its flags.
class HarStreamHandler
{
public:
    // The parser requires these four limits. They are set to the largest value so that a long body
    // or key is not refused by the parser; the handler bounds what it keeps instead.
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    // With collect set, entries are recorded. Otherwise only the entry at targetIndex matters and
    // its body goes to the consumer, which is not owned.
    HarStreamHandler(bool collect, int targetIndex, StreamBodyConsumer* consumer)
        : m_collect(collect), m_targetIndex(targetIndex), m_consumer(consumer)
    {}

    QString error() const { return m_error; }
    // Moves the list out, so it can be taken once, after the parse.
    QList<HarStreamEntry> takeEntries() { return std::move(m_entries); }
    HarStreamTarget target() const { return m_target; }

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code& ec)
    {
        // Members may come in any order, so a missing one is only certain at the end. A root that
        // is a plain number or string also arrives here, with no object ever begun.
        if (!m_rootSeen)
            return fail(ec, QCoreApplication::translate("HarReview", "Invalid HAR: the root value is not an object."));
        if (!m_logSeen)
            return fail(ec, QCoreApplication::translate("HarReview", "Invalid HAR: log object is missing."));
        if (!m_entriesSeen)
            return fail(ec, QCoreApplication::translate("HarReview", "Invalid HAR: log.entries array is missing."));
        return true;
    }

    bool on_object_begin(error_code& ec)
    {
        // An empty stack means this is the root value, as the parser accepts just one.
        if (m_frames.isEmpty()) {
            m_rootSeen = true;
            m_frames.append({HarRootFrame, {}, true});
            return true;
        }
        HarFrame& top = m_frames.last();
        // Taking the key also clears it, so it cannot be applied to a second value.
        const QString key = std::exchange(top.pendingKey, QString());
        int kind = HarIgnoredObjectFrame;
        switch (top.kind) {
        case HarRootFrame:
            if (key == QLatin1String("log")) {
                // Only an object named "log" counts. A "log" holding an array or a number leaves
                // the flag unset and is reported as missing at the end.
                if (m_logSeen)
                    return fail(ec, QCoreApplication::translate("HarReview", "Invalid HAR: log object is duplicated."));
                m_logSeen = true;
                kind = HarLogFrame;
            }
            break;
        case HarEntryFrame:
            if (key == QLatin1String("request")) {
                kind = HarRequestFrame;
                // Here and below, m_current is empty when only one body is read, so the records
                // are skipped while the frames are still tracked.
                if (m_current)
                    m_current->hasRequest = true;
            } else if (key == QLatin1String("response")) {
                kind = HarResponseFrame;
                if (m_current)
                    m_current->hasResponse = true;
            } else if (key == QLatin1String("timings")) {
                kind = HarTimingsFrame;
            } else if (key == QLatin1String("_quorvex")) {
                kind = HarCustomFrame;
            }
            break;
        case HarResponseFrame:
            if (key == QLatin1String("content")) {
                kind = HarContentFrame;
                if (m_current)
                    m_current->hasContent = true;
                // The target flags are kept apart from the entry record, because they are needed
                // in the mode that records no entries.
                if (isTargetEntry())
                    m_target.contentSeen = true;
            }
            break;
        case HarContentFrame:
            if (key == QLatin1String("_download"))
                kind = HarDownloadFrame;
            break;
        case HarEntriesFrame:
            // The count is limited only while collecting, where each entry takes memory. It is
            // tested before the new entry is created, so an entry at the limit is never stored.
            if (m_collect && m_entriesBegun >= HarStreamReader::MaximumEntries)
                return fail(ec,
                            QCoreApplication::translate(
                                "HarReview", "HAR contains more than 100,000 entries and cannot be reviewed safely."));
            if (m_collect) {
                m_current.emplace();
                m_current->index = m_entriesBegun;
            }
            // Indexes start at 0 and count in both modes, so an index taken from a collected entry
            // names the same entry in a later body read of the same file.
            m_currentIndex = m_entriesBegun++;
            if (isTargetEntry())
                m_target.entrySeen = true;
            kind = HarEntryFrame;
            break;
        case HarRequestHeadersFrame:
        case HarResponseHeadersFrame:
            kind = top.kind == HarRequestHeadersFrame ? HarRequestHeaderFrame : HarResponseHeaderFrame;
            // A header that lacks its name or value must not inherit one from the header before
            // it.
            m_headerName.clear();
            m_headerValue.clear();
            break;
        default:
            break;
        }
        m_frames.append({kind, {}, true});
        return true;
    }

    bool on_object_end(std::size_t, error_code&)
    {
        const int kind = m_frames.last().kind;
        // The header is added when its object closes, because name and value may come in either
        // order.
        if (m_current && (kind == HarRequestHeaderFrame || kind == HarResponseHeaderFrame))
            appendHeader(kind == HarRequestHeaderFrame ? m_current->requestHeaders : m_current->responseHeaders);
        if (kind == HarEntryFrame) {
            if (m_collect && m_current)
                m_entries.append(std::move(*m_current));
            // Without an open entry, members that follow the entries array have nothing to write
            // to, and the index of -1 keeps them from matching the target.
            m_current.reset();
            m_currentIndex = -1;
        }
        m_frames.removeLast();
        return true;
    }

    bool on_array_begin(error_code& ec)
    {
        if (m_frames.isEmpty())
            return fail(ec, QCoreApplication::translate("HarReview", "Invalid HAR: the root value is not an object."));
        HarFrame& top = m_frames.last();
        // Items of log.entries must be objects; an array is refused here and a scalar in
        // scalarAllowed().
        if (top.kind == HarEntriesFrame)
            return notAnEntry(ec);
        const QString key = std::exchange(top.pendingKey, QString());
        int kind = HarIgnoredArrayFrame;
        if (top.kind == HarLogFrame && key == QLatin1String("entries")) {
            // A second entries array would continue the numbering of the first and make indexes
            // ambiguous.
            if (m_entriesSeen)
                return fail(ec, QCoreApplication::translate("HarReview", "Invalid HAR: log.entries is duplicated."));
            m_entriesSeen = true;
            kind = HarEntriesFrame;
        } else if (top.kind == HarRequestFrame && key == QLatin1String("headers")) {
            // Header objects are recognised by this parent frame alone, so an array called
            // "headers" elsewhere stays ignored.
            kind = HarRequestHeadersFrame;
        } else if (top.kind == HarResponseFrame && key == QLatin1String("headers")) {
            kind = HarResponseHeadersFrame;
        }
        m_frames.append({kind, {}, false});
        return true;
    }

    bool on_array_end(std::size_t, error_code&)
    {
        m_frames.removeLast();
        return true;
    }

    bool on_key_part(string_view piece, std::size_t, error_code&)
    {
        appendKey(piece);
        return true;
    }
    // Delivers the last piece of a key. Decoding waits for it, since an earlier piece may end
    // inside a UTF-8 character. An overlong key becomes an empty one, which equals none of the
    // known names, so its value is skipped.
    bool on_key(string_view piece, std::size_t, error_code&)
    {
        appendKey(piece);
        const QString key = m_keyOverflow ? QString() : QString::fromUtf8(m_key);
        m_key.clear();
        m_keyOverflow = false;
        if (!m_frames.isEmpty())
            m_frames.last().pendingKey = key;
        return true;
    }

    bool on_string_part(string_view piece, std::size_t, error_code& ec) { return consumeString(piece, false, ec); }
    bool on_string(string_view piece, std::size_t, error_code& ec) { return consumeString(piece, true, ec); }

    // The digits are not needed: the parsed value arrives in one of the three calls below.
    bool on_number_part(string_view, error_code&) { return true; }
    bool on_int64(std::int64_t value, string_view, error_code& ec)
    {
        HarStreamInteger integer;
        integer.present = integer.valid = true;
        integer.value = value;
        // A double holds integers exactly only up to 2^53, so the exact value travels beside it.
        return consumeNumber(double(value), integer, ec);
    }
    bool on_uint64(std::uint64_t value, string_view, error_code& ec)
    {
        HarStreamInteger integer;
        integer.present = true;
        // Values above 2^63 - 1 are marked present but not valid, which keeps them distinct from a
        // missing member.
        integer.valid = value <= std::uint64_t(std::numeric_limits<qint64>::max());
        integer.value = integer.valid ? qint64(value) : 0;
        return consumeNumber(double(value), integer, ec);
    }
    bool on_double(double value, string_view, error_code& ec)
    {
        return consumeNumber(value, harIntegerFromDouble(value), ec);
    }

    bool on_bool(bool value, error_code& ec)
    {
        if (!scalarAllowed(ec))
            return false;
        // Only real JSON booleans are taken for these members; a string such as "true" changes
        // nothing.
        if (m_current && !m_frames.isEmpty()) {
            const HarFrame& top = m_frames.last();
            if (top.kind == HarContentFrame && top.pendingKey == QLatin1String("_truncated"))
                m_current->contentTruncated = value;
            else if (top.kind == HarCustomFrame && top.pendingKey == QLatin1String("incomplete"))
                m_current->incomplete = value;
            else if (top.kind == HarCustomFrame && top.pendingKey == QLatin1String("correlationAmbiguous"))
                m_current->correlationAmbiguous = value;
        }
        clearPendingKey();
        return true;
    }
    // A null leaves the member as if it had not been there: no field is set, and a null text does
    // not count as a body.
    bool on_null(error_code& ec)
    {
        if (!scalarAllowed(ec))
            return false;
        clearPendingKey();
        return true;
    }

    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }

private:
    // The first message is kept. A consumer that has already written its own reason into m_error
    // is thus not covered by the general text passed here. The error code only stops the parser;
    // runHarStream() prefers the message over it.
    bool fail(error_code& ec, const QString& text)
    {
        if (m_error.isEmpty())
            m_error = text;
        ec = boost::json::error::syntax;
        return false;
    }
    bool notAnEntry(error_code& ec)
    {
        // The number shown starts at 1. With two entries begun, a bad third item is reported as
        // entry 3.
        return fail(ec, QCoreApplication::translate("HarReview", "Invalid HAR: entry %1 is not an object.")
                            .arg(m_entriesBegun + 1));
    }
    // Called before any scalar is used, so that a number, string, boolean or null directly in
    // log.entries is refused.
    bool scalarAllowed(error_code& ec)
    {
        if (!m_frames.isEmpty() && m_frames.last().kind == HarEntriesFrame)
            return notAnEntry(ec);
        return true;
    }
    void clearPendingKey()
    {
        if (!m_frames.isEmpty())
            m_frames.last().pendingKey.clear();
    }
    // The first test is needed because both indexes are -1 outside an entry when no target is set,
    // and would otherwise match.
    bool isTargetEntry() const { return m_targetIndex >= 0 && m_currentIndex == m_targetIndex; }

    void appendKey(string_view piece)
    {
        if (m_keyOverflow)
            return;
        // With 1000 bytes held, a piece of 30 would pass 1024: the key is dropped and its
        // remaining pieces are ignored until on_key() resets the flag.
        if (m_key.size() + qsizetype(piece.size()) > HarStreamKeyBytes) {
            m_key.clear();
            m_keyOverflow = true;
            return;
        }
        m_key.append(piece.data(), qsizetype(piece.size()));
    }

    // Looks up what the string about to start is for, from the innermost frame and its pending
    // key. Integer members are listed as well, since some are accepted as strings of digits.
    int stringTarget() const
    {
        if (m_frames.isEmpty())
            return HarIgnoredString;
        const HarFrame& top = m_frames.last();
        const QString& key = top.pendingKey;
        switch (top.kind) {
        case HarEntryFrame:
            return key == QLatin1String("startedDateTime") ? HarStartedString : HarIgnoredString;
        case HarRequestFrame:
            if (key == QLatin1String("method"))
                return HarMethodString;
            return key == QLatin1String("url") ? HarUrlString : HarIgnoredString;
        case HarResponseFrame:
            if (key == QLatin1String("status"))
                return HarStatusString;
            if (key == QLatin1String("statusText"))
                return HarStatusTextString;
            return key == QLatin1String("bodySize") ? HarBodySizeString : HarIgnoredString;
        case HarContentFrame: {
            static const QList<QPair<QLatin1String, int>> members{
                {QLatin1String("mimeType"), HarMimeTypeString},
                {QLatin1String("_capturedSize"), HarCapturedSizeString},
                {QLatin1String("size"), HarSizeString},
                {QLatin1String("encoding"), HarEncodingString},
                {QLatin1String("_captureState"), HarCaptureStateString},
                {QLatin1String("_omittedBytes"), HarOmittedBytesString},
                {QLatin1String("_truncationReason"), HarTruncationReasonString},
                {QLatin1String("text"), HarBodyTextString}};
            for (const auto& [name, target] : members) {
                if (key == name)
                    return target;
            }
            return HarIgnoredString;
        }
        case HarRequestHeaderFrame:
        case HarResponseHeaderFrame:
            if (key == QLatin1String("name"))
                return HarHeaderNameString;
            return key == QLatin1String("value") ? HarHeaderValueString : HarIgnoredString;
        default:
            return HarIgnoredString;
        }
    }

    // Handles one piece of a string. The first piece fixes the target for the whole string, each
    // piece is passed on or stored, and the last one closes it. A string given in a single piece
    // goes through all three steps in one call.
    bool consumeString(string_view piece, bool complete, error_code& ec)
    {
        if (!m_stringActive) {
            if (!scalarAllowed(ec))
                return false;
            m_stringActive = true;
            m_string.clear();
            m_stringTruncated = false;
            m_stringTarget = stringTarget();
            // Runs once per body, even for an empty text, so the body counts as seen and
            // duplicates are caught before any byte is passed on.
            if (m_stringTarget == HarBodyTextString && !beginBodyText(ec))
                return false;
        }
        // Body text is never gathered in m_string, as it can be as large as the file. The target's
        // pieces go straight to the consumer and those of other entries are dropped.
        if (m_stringTarget == HarBodyTextString) {
            if (isTargetEntry() && m_consumer &&
                !m_consumer->consume(QByteArrayView(piece.data(), piece.size()), &m_error))
                return fail(
                    ec, QCoreApplication::translate("HarReview", "Could not process the selected HAR response body."));
        } else if (m_stringTarget != HarIgnoredString) {
            const qsizetype cap = harStringRule(m_stringTarget).byteCap;
            const qsizetype room = cap - m_string.size();
            // Bytes beyond the cap are dropped but the string is still read to its end. The stored
            // size never passes the cap, so room does not go below 0.
            if (qsizetype(piece.size()) > room)
                m_stringTruncated = true;
            m_string.append(piece.data(), qMin(room, qsizetype(piece.size())));
        }
        if (!complete)
            return true;
        m_stringActive = false;
        // The consumer is finished only when the target has a text string. With no such member,
        // finish() is not called and textSeen stays false.
        if (m_stringTarget == HarBodyTextString) {
            if (isTargetEntry() && m_consumer && !m_consumer->finish(&m_error))
                return fail(ec, QCoreApplication::translate(
                                    "HarReview", "Could not finish processing the selected HAR response body."));
        } else if (m_stringTarget != HarIgnoredString && m_current) {
            storeString();
        }
        clearPendingKey();
        return true;
    }

    // The flags belong to the entry, not to the content object, so a second text is also refused
    // when it sits in a second content object. Otherwise the consumer would receive two bodies run
    // together.
    bool beginBodyText(error_code& ec)
    {
        const QString duplicated =
            QCoreApplication::translate("HarReview", "Invalid HAR: response content.text is duplicated.");
        if (m_current) {
            if (m_current->contentTextSeen)
                return fail(ec, duplicated);
            m_current->contentTextSeen = true;
        }
        if (isTargetEntry()) {
            if (m_target.textSeen)
                return fail(ec, duplicated);
            m_target.textSeen = true;
        }
        return true;
    }

    // Writes the finished string to the open entry, which the caller has checked for. If a member
    // occurs twice, the later value replaces the earlier one.
    void storeString()
    {
        HarStreamEntry& entry = *m_current;
        // Bytes lost at the cap are noted here; boundedPlainText() adds its own cuts to the same
        // flag and never clears it.
        if (m_stringTruncated)
            entry.truncated = true;
        const QString text = QString::fromUtf8(m_string);
        const qint64 characters = harStringRule(m_stringTarget).characters;
        const auto integer = [&text] {
            HarStreamInteger value;
            value.present = true;
            // The text "200" gives a valid 200, while "12.5" or "abc" is present but not valid.
            value.value = text.toLongLong(&value.valid, 10);
            return value;
        };
        switch (m_stringTarget) {
        case HarStartedString:
            entry.startedDateTime = boundedPlainText(text, characters, &entry.truncated);
            break;
        case HarMethodString:
            entry.method = boundedPlainText(text, characters, &entry.truncated);
            break;
        case HarUrlString:
            entry.url = boundedPlainText(text, characters, &entry.truncated);
            break;
        case HarStatusString:
            entry.status = integer();
            break;
        case HarStatusTextString:
            entry.statusText = boundedPlainText(text, characters, &entry.truncated);
            break;
        case HarMimeTypeString:
            entry.mimeType = boundedPlainText(text, characters, &entry.truncated);
            break;
        case HarCapturedSizeString:
            entry.capturedSize = integer();
            break;
        case HarSizeString:
            entry.size = integer();
            break;
        case HarBodySizeString:
            entry.bodySize = integer();
            break;
        case HarEncodingString:
            entry.contentEncoding = boundedPlainText(text, characters, &entry.truncated);
            break;
        case HarCaptureStateString:
            entry.captureState = boundedPlainText(text, characters, &entry.truncated);
            break;
        case HarOmittedBytesString:
            entry.omittedBytes = integer();
            break;
        case HarTruncationReasonString:
            entry.truncationReason = boundedPlainText(text, characters, &entry.truncated);
            break;
        // Header parts wait in members until their object ends, where their limits are applied.
        case HarHeaderNameString:
            m_headerName = text;
            break;
        case HarHeaderValueString:
            m_headerValue = text;
            break;
        default:
            break;
        }
    }

    // Takes both readings of one number: members that may have fractions use the double, counts
    // and sizes the checked integer.
    bool consumeNumber(double value, const HarStreamInteger& integer, error_code& ec)
    {
        if (!scalarAllowed(ec))
            return false;
        if (m_current && !m_frames.isEmpty()) {
            HarStreamEntry& entry = *m_current;
            const HarFrame& top = m_frames.last();
            const QString& key = top.pendingKey;
            if (top.kind == HarEntryFrame && key == QLatin1String("time")) {
                entry.time = value;
                entry.timePresent = true;
            } else if (top.kind == HarResponseFrame && key == QLatin1String("status")) {
                entry.status = integer;
            } else if (top.kind == HarResponseFrame && key == QLatin1String("bodySize")) {
                entry.bodySize = integer;
            } else if (top.kind == HarContentFrame && key == QLatin1String("_capturedSize")) {
                entry.capturedSize = integer;
            } else if (top.kind == HarContentFrame && key == QLatin1String("size")) {
                entry.size = integer;
            } else if (top.kind == HarContentFrame && key == QLatin1String("_omittedBytes")) {
                entry.omittedBytes = integer;
            } else if (top.kind == HarDownloadFrame && key == QLatin1String("receivedBytes")) {
                entry.downloadedBytes = integer;
            } else if (top.kind == HarTimingsFrame) {
                // The position in this list is the index into entry.timings, from blocked at 0 to
                // ssl at 6. Reordering it would move values to other phases without any error.
                static const QList<QLatin1String> names{
                    QLatin1String("blocked"), QLatin1String("dns"),     QLatin1String("connect"), QLatin1String("send"),
                    QLatin1String("wait"),    QLatin1String("receive"), QLatin1String("ssl")};
                const qsizetype at = names.indexOf(QLatin1String(key.toLatin1()));
                if (at >= 0)
                    entry.timings[std::size_t(at)] = value;
            }
        }
        clearPendingKey();
        return true;
    }

    // Adds one header as a "name: value" line. Needs an open entry, whose truncated flag it sets
    // whenever something is lost.
    void appendHeader(QString& block)
    {
        bool& truncated = m_current->truncated;
        const QString name = HarStreamReader::headerFieldText(m_headerName, 4096, &truncated);
        const QString value = HarStreamReader::headerFieldText(m_headerValue, 16384, &truncated);
        // The parts are cleared before the early returns, so they are gone however the method
        // ends.
        m_headerName.clear();
        m_headerValue.clear();
        if (name.isEmpty() && value.isEmpty())
            return;
        const QString line = name + QStringLiteral(": ") + value;
        // One unit is set aside for the line break between headers. With 262,000 units in the
        // block, 262,144 - 1 - 262,000 = 143 remain for the next line. A first line needs no break
        // and fits in any case, as its parts are limited to 4096 and 16384 units.
        const qsizetype room = block.isEmpty() ? HarStreamHeaderBlock : HarStreamHeaderBlock - 1 - block.size();
        if (!block.isEmpty() && room <= 0) {
            truncated = true;
            return;
        }
        if (!block.isEmpty())
            block.append(QLatin1Char('\n'));
        if (line.size() <= room) {
            block.append(line);
        } else {
            // The line that crosses the limit is shortened with an ellipsis. Once the room is used
            // up, later headers are left out and only the flag shows it.
            block.append(boundedPlainText(line, room, &truncated));
            truncated = true;
        }
    }

    bool m_collect;
    int m_targetIndex;
    StreamBodyConsumer* m_consumer;
    // The open containers, innermost last. Each begin event adds one and each end event removes
    // one.
    QList<HarFrame> m_frames;
    QList<HarStreamEntry> m_entries;
    // Holds a value only while collecting and inside an entry, so testing it answers both
    // questions.
    std::optional<HarStreamEntry> m_current;
    QString m_headerName;
    QString m_headerValue;
    // Key and string have separate buffers, and each keeps its content between the pieces of one
    // token.
    QByteArray m_key;
    QByteArray m_string;
    QString m_error;
    // The number of entries started so far, which is also the index of the next one.
    int m_entriesBegun = 0;
    int m_currentIndex = -1;
    // Fixed at a string's first piece and valid while m_stringActive is set.
    int m_stringTarget = HarIgnoredString;
    bool m_rootSeen = false;
    bool m_logSeen = false;
    bool m_entriesSeen = false;
    HarStreamTarget m_target;
    bool m_keyOverflow = false;
    bool m_stringActive = false;
    bool m_stringTruncated = false;
};

using HarStreamParser = boost::json::basic_parser<HarStreamHandler>;

boost::json::parse_options harStreamParseOptions()
{
    boost::json::parse_options options;
    options.max_depth = HarStreamMaximumDepth;
    // Strict JSON only: comments, trailing commas and malformed UTF-8 end the parse with an error.
    options.allow_comments = false;
    options.allow_trailing_commas = false;
    options.allow_invalid_utf8 = false;
    return options;
}

// The offset of the first byte that is not JSON white space; -1 when none.
qsizetype harFirstNonWhiteSpace(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return i;
    }
    return -1;
}

// Reads and parses the whole file; the parse failure and the file checks are
// reported in the order the review promises.
HarStreamResult runHarStream(const QString& path, HarStreamParser& parser, const QByteArray& expectedDigest,
                             const QString& changedMessage, const HarCancelFlag& cancel)
{
    // Any early return leaves the digest unset. After a parse error the loop goes on reading,
    // because the digest and the change checks need the whole file and take precedence over the
    // syntax message: a file altered during the read is reported as changed, not as bad JSON.
    HarStreamResult result;
    // A null flag means that the read cannot be cancelled. The flag is looked at before each
    // block, so a request takes effect within 64 KiB of input.
    const auto cancelled = [&cancel] { return cancel && cancel->load(); };
    if (cancelled()) {
        result.cancelled = true;
        return result;
    }
    // A NUL inside the path could end it early at the system interface, so such a path is refused
    // outright.
    if (path.isEmpty() || path.contains(QChar(0))) {
        result.error = QCoreApplication::translate("HarReview", "HAR file path is empty or invalid.");
        return result;
    }
    const QFileInfo before(path);
    if (!before.exists() || !before.isFile() || !before.isReadable()) {
        result.error = QCoreApplication::translate("HarReview", "HAR file is not available or readable: %1").arg(path);
        return result;
    }
    // Size and time are noted before the file is opened and compared after the last read, which
    // covers the whole span in which it is used.
    const qint64 size = before.size();
    const QDateTime modified = before.lastModified();
    if (size < 1) {
        result.error = QCoreApplication::translate("HarReview", "HAR file is empty: %1").arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("HarReview", "Could not open HAR file: %1").arg(file.errorString());
        return result;
    }

    Sha256 digest;
    QByteArray block(HarStreamReadBytes, Qt::Uninitialized);
    // Exactly the size noted above is read. Bytes added meanwhile are not parsed; the comparison
    // after the loop reports the growth.
    qint64 remaining = size;
    qint64 parsed = 0; // bytes handed to the parser before this block
    bool parseFailed = false;
    qint64 failureOffset = 0;
    QString failureText;
    // Only white space may follow the root value. The offset is counted from the start of the
    // file: with data starting at byte 10 and two blanks before the extra text, it is 12.
    const auto trailing = [&](const char* data, qsizetype count, qint64 at) {
        const qsizetype extra = harFirstNonWhiteSpace(data, count);
        if (extra < 0)
            return;
        parseFailed = true;
        failureOffset = at + extra;
        failureText = QStringLiteral("extra data after the root JSON value");
    };
    while (remaining > 0) {
        if (cancelled()) {
            result.cancelled = true;
            return result;
        }
        const qint64 wanted = qMin(remaining, HarStreamReadBytes);
        const qint64 got = file.read(block.data(), wanted);
        // A short read with no device error means that the file has shrunk, as the amount asked
        // for never exceeds the size noted at the start.
        if (got != wanted) {
            result.error =
                got < 0 || file.error() != QFileDevice::NoError
                    ? QCoreApplication::translate("HarReview", "Could not read HAR file: %1").arg(file.errorString())
                    : QCoreApplication::translate("HarReview", "HAR file changed while it was being read.");
            return result;
        }
        // Hashing comes before the parse result is looked at, so no block can be left out of the
        // digest.
        digest.addData(QByteArrayView(block.constData(), got));
        remaining -= got;
        if (parseFailed)
            continue;
        // The root ended in an earlier block, so this one is only searched for extra data.
        if (parser.done()) {
            trailing(block.constData(), got, parsed);
        } else {
            error_code ec;
            // The first argument says whether more input follows; passing false with the last
            // block lets the parser finish the document. A token cut by the block end is continued
            // by the next call.
            const std::size_t taken = parser.write_some(remaining > 0, block.constData(), std::size_t(got), ec);
            if (ec) {
                parseFailed = true;
                failureOffset = parsed + got;
                failureText = QString::fromUtf8(ec.message());
            } else if (qint64(taken) < got) {
                // The root value ended inside this block, so the rest of it gets the same test as
                // later blocks.
                trailing(block.constData() + taken, got - qsizetype(taken), parsed + qint64(taken));
            }
        }
        parsed += got;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = QCoreApplication::translate("HarReview", "Could not read HAR file: %1").arg(file.errorString());
        return result;
    }
    result.sha256 = digest.hexResult();
    // A new QFileInfo is made because the first one may return cached values.
    const QFileInfo after(path);
    if (after.size() != size || after.lastModified() != modified) {
        // The caller's own wording is used only when a digest was expected, that is, when the file
        // had been read before.
        result.error = !expectedDigest.isEmpty() && !changedMessage.isEmpty()
                           ? changedMessage
                           : QCoreApplication::translate("HarReview", "HAR file changed while it was being read.");
        return result;
    }
    // Catches a file replaced before this read began, which the size and time comparison cannot
    // see.
    if (!expectedDigest.isEmpty() && expectedDigest != result.sha256) {
        result.error = !changedMessage.isEmpty()
                           ? changedMessage
                           : QCoreApplication::translate("HarReview", "The HAR file changed after it was loaded.");
        return result;
    }
    // The handler's message names the HAR rule that was broken, so it is preferred to the parser's
    // general text and offset.
    const QString handlerError = parser.handler().error();
    if (parseFailed) {
        result.error = !handlerError.isEmpty()
                           ? handlerError
                           : QCoreApplication::translate("HarReview", "Invalid HAR JSON at byte %1: %2")
                                 .arg(failureOffset)
                                 .arg(failureText);
        return result;
    }
    if (!parser.done())
        result.error = QCoreApplication::translate("HarReview", "Invalid HAR JSON: incomplete document.");
    return result;
}

} // namespace

namespace HarStreamReader {

HarStreamResult collectEntries(const QString& path, const HarCancelFlag& cancel, QList<HarStreamEntry>* entries)
{
    // The index of -1 and the null consumer turn body delivery off, so body texts are checked as
    // JSON but not kept.
    HarStreamParser parser(harStreamParseOptions(), true, -1, nullptr);
    HarStreamResult result = runHarStream(path, parser, {}, {}, cancel);
    // On an error or a cancelled read the caller's list is left as it was; entries parsed up to
    // then are discarded.
    if (result.error.isEmpty() && !result.cancelled)
        *entries = parser.handler().takeEntries();
    return result;
}

HarStreamResult readTargetBody(const QString& path, int targetIndex, StreamBodyConsumer* consumer,
                               const QByteArray& expectedDigest, const QString& changedMessage,
                               const HarCancelFlag& cancel, HarStreamTarget* target)
{
    // The consumer receives the body while the file is still being read, before the digest can be
    // compared. Its output therefore counts only if the returned result has no error and is not
    // cancelled. The target flags are filled in either way.
    HarStreamParser parser(harStreamParseOptions(), false, targetIndex, consumer);
    HarStreamResult result = runHarStream(path, parser, expectedDigest, changedMessage, cancel);
    *target = parser.handler().target();
    return result;
}

qint64 startedUtcMilliseconds(const QString& text)
{
    // Tries the form with milliseconds first, then the one without. An offset in the text is taken
    // into account, and a text with no zone is read as local time. "1970-01-01T00:00:01.500Z"
    // gives 1500, and unreadable text gives -1.
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? time.toMSecsSinceEpoch() : -1;
}

QString headerFieldText(const QString& text, qint64 limit, bool* truncated)
{
    QString field = text;
    // The first cut bounds the work of the replacements. They can make the text longer, so it is
    // bounded again at the end: at a limit of 4, two letters with CR and LF become six units and
    // are cut once more. The flag pointer must not be null.
    if (field.size() > limit) {
        field.truncate(limit);
        *truncated = true;
    }
    // Line breaks become visible escapes, which keeps each header on one line of the block. Left
    // as they are, boundedPlainText() would turn them into U+FFFD.
    field.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    field.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return boundedPlainText(field, limit, truncated);
}

} // namespace HarStreamReader
