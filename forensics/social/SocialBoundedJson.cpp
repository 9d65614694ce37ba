/*
 * Limits the size and shape of JSON before other code walks it. The byte scan comes first and
 * needs no parser; the tree check then bounds what the parser produced. The remaining helpers
 * check keys, rule paths and whole numbers, and validPath relies on wholeNumber for its array
 * indexes. No state is kept between calls: counters and diagnostics belong to the caller.
 */
#include "forensics/social/SocialBoundedJson.h"

namespace SocialMetadata {

// A flat loop without recursion, so deeply nested input cannot exhaust the stack here. With
// maxDepth 2, [[1]] passes and [[[1]]] fails at the third bracket.
bool depthBounded(const QByteArray& bytes, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : bytes) {
        if (inString) {
            // The byte after a backslash is skipped, so in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (byte == '\\')
                escaped = true;
            else if (byte == '"')
                inString = false;
            continue;
        }
        switch (byte) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > maxDepth)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

// All branches share one counter, so the limit holds for the whole tree and not for each array.
bool boundedTree(const QJsonValue& value, int depth, int& counter)
{
    if (depth > MaximumTreeDepth)
        return false;
    if (++counter > MaximumTreeValues)
        return false;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array) {
            if (!boundedTree(element, depth + 1, counter))
                return false;
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!boundedTree(it.value(), depth + 1, counter))
                return false;
        }
    }
    return true;
}

bool knownKeys(const QJsonObject& object, const QStringList& allowed)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!allowed.contains(it.key()))
            return false;
    }
    return true;
}

bool validPath(const QJsonValue& path, bool wildcards)
{
    if (!path.isArray())
        return false;
    const QJsonArray steps = path.toArray();
    if (steps.isEmpty() || steps.size() > 16)
        return false;
    int stars = 0;
    for (const QJsonValue& step : steps) {
        if (step.isString()) {
            const QString key = step.toString();
            if (key.isEmpty() || key.size() > 128)
                return false;
            // Stars are counted only where wildcards are allowed; the third one fails.
            if (key == QLatin1String("*") && (!wildcards || ++stars > 2))
                return false;
        } else if (step.isDouble()) {
            qint64 index = 0;
            if (!wholeNumber(step, &index) || index < 0 || index > 100000)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

void diagnostic(QJsonArray& diagnostics, const QString& code, int scriptIndex)
{
    QJsonObject entry{{QStringLiteral("code"), code}};
    if (scriptIndex >= 0)
        entry.insert(QStringLiteral("scriptIndex"), scriptIndex);
    diagnostics.append(entry);
}

bool wholeNumber(const QJsonValue& value, qint64* number)
{
    if (!value.isDouble())
        return false;
    // Both defaults come back only for a value that is not a whole 64-bit number.
    const qint64 first = value.toInteger(0);
    // 1.5 returns 0 and then 1 and is refused, while 7 returns 7 twice. On failure *number is left
    // untouched.
    if (first != value.toInteger(1))
        return false;
    *number = first;
    return true;
}

} // namespace SocialMetadata
