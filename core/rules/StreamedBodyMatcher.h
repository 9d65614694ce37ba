#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>

class RequestResponse;

// Decides the body predicates of rule conditions ("in", "starts_with",
// "ends_with", "==", "!=", "regex" on a body variable) over a body that arrives
// in chunks, without holding the body: all predicates are registered before
// the first chunk, the chunks are consumed in order, and resolution replaces
// each predicate of a condition by its verdict. Bounded state: the longest
// equality or prefix constant, the longest suffix constant, one failure table
// per needle and at most RegexCarryWindow units of text per live pattern.
// A plain value used by one thread at a time.
struct VELMO_LIB_EXPORT StreamedBodyMatcher
{
    static constexpr qsizetype RegexCarryWindow = 1048576; // UTF-16 units per pattern
    static constexpr qsizetype LongestPattern = 1024;      // UTF-16 units

    struct ContainsState
    {
        QByteArray needle;
        QList<qint64> failure; // Knuth-Morris-Pratt prefix function of needle
        qint64 matched = 0;    // needle bytes matching the end of the body so far
        bool found = false;
    };

    struct RegexState
    {
        QRegularExpression regex;
        QString buffer; // decoded text carried from chunk to chunk
        bool valid = false;
        bool matched = false;
        bool exhausted = false; // the carried text outgrew the window: counts as a match
    };

    StreamedBodyMatcher() = default;
    StreamedBodyMatcher(const StreamedBodyMatcher&) = delete;
    StreamedBodyMatcher& operator=(const StreamedBodyMatcher&) = delete;

    void registerEquals(const QString& constant);
    void registerStartsWith(const QString& constant);
    void registerEndsWith(const QString& constant);
    void registerContains(const QString& constant);
    // Patterns over LongestPattern units, with nested quantifiers or that do
    // not compile are kept as invalid: they never match.
    void registerRegex(const QString& pattern);
    void consume(QByteArrayView chunk);

    QHash<QByteArray, ContainsState> containsStates;
    QHash<QString, RegexState> regexStates;
    QByteArray prefix;
    QByteArray suffix;
    qint64 prefixLimit = 0;
    qint64 suffixLimit = 0;
    qint64 totalBytes = 0;
    QStringDecoder decoder{QStringDecoder::Utf8};
};

// Whether the node is exactly {"var": variable}.
VELMO_LIB_EXPORT bool isBodyVariable(const QJsonValue& node, const QString& variable);
// Whether a reference to the variable stands anywhere in the node.
VELMO_LIB_EXPORT bool referencesBodyVariable(const QJsonValue& node, const QString& variable);
// Registers every streamable predicate on the variable found in the conditions.
VELMO_LIB_EXPORT void registerBodyPredicates(const QJsonValue& conditions, const QString& variable,
                                             StreamedBodyMatcher* matcher);
// The node with every predicate on the variable, and every bare reference to
// it, replaced by its verdict. *ok, set true by the caller, is cleared when the
// variable stands under an operator other than "and", "or", "!" and "if"
// outside a decidable predicate; the result is then false.
VELMO_LIB_EXPORT QJsonValue resolveBodyPredicates(const QJsonValue& node, const QString& variable,
                                                  const StreamedBodyMatcher& matcher, bool* ok);

// One request body under inspection, from its first chunk to the end of the
// upload; the exchange is not owned and must outlive the inspection.
struct ZOLTRequestBodyInspectionState
{
    static constexpr qsizetype BodyHeadBytes = 65536;

    RequestResponse* request = nullptr;
    StreamedBodyMatcher matcher;
    QByteArray bodyHead; // the first BodyHeadBytes bytes of the body
    QMutex mutex;        // guards matcher and bodyHead
};
