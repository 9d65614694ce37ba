/*
 * Accepts or refuses parsed package content by its shape alone, answering with a bare bool and no
 * reason. The overrides check walks from each rule to its members and hands them to the selector,
 * scope or fallback check, and scopes recurse through their child filters. The rules-file check is
 * separate and looks at detectors and their matchers. Unknown members are refused throughout the
 * overrides but tolerated inside rules, detectors and matchers. Nothing is shared except constant
 * names and patterns, so the checks can run in any order.
 */
#include "shared/rulepackages/ConsentRuleValidation.h"

#include "shared/rulepackages/RulePackageSupport.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QString ConsentSchemaMember = QStringLiteral("$schema");

// A phrase in normalisation form C, every run of white space one space, no
// space at either end.
QString consentPhrase(const QString& text)
{
    // Spelt out because "\s" without the Unicode option matches nothing above U+00FF, and U+FEFF
    // would not count as white space even with it.
    static const QRegularExpression whitespace(QStringLiteral(
        "[\\x{0009}-\\x{000d}\\x{0020}\\x{0085}\\x{00a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}"
        "\\x{205f}\\x{3000}\\x{feff}]+"));
    // Runs after the folding, when only plain spaces can be left at the edges: a tab, "Accept",
    // two spaces, "all" becomes " Accept all" and then "Accept all".
    static const QRegularExpression edgeSpaces(QStringLiteral("^ +| +$"));
    QString phrase = text.normalized(QString::NormalizationForm_C);
    phrase.replace(whitespace, QStringLiteral(" "));
    phrase.remove(edgeSpaces);
    return phrase;
}

// A matcher member: one matcher or an array of them; null elements skipped.
bool consentMatchers(const QJsonValue& member)
{
    // A matcher the detector lacks arrives here as undefined, is wrapped like a single value and
    // skipped below, so it passes, as does an empty array.
    const QJsonArray elements = member.isArray() ? member.toArray() : QJsonArray{member};
    for (const QJsonValue& element : elements) {
        if (element.isNull() || element.isUndefined())
            continue;
        if (!element.isObject())
            return false;
        // Compared as JSON values, so an absent type, a number or "CSS" in capitals all fail.
        const QJsonValue type = element.toObject().value(QLatin1String("type"));
        if (type != QJsonValue(QStringLiteral("css")) && type != QJsonValue(QStringLiteral("checkbox")) &&
            type != QJsonValue(QStringLiteral("url")) && type != QJsonValue(QStringLiteral("onoff")))
            return false;
    }
    return true;
}

} // namespace

namespace ConsentRulePackage {

bool licenceText(const QByteArray& bytes)
{
    // The byte check comes first because fromUtf8 turns broken bytes into U+FFFD, which would
    // count as visible text.
    return RulePackageSupport::validUtf8(bytes) && !QString::fromUtf8(bytes).trimmed().isEmpty();
}

bool structuralSelector(const QJsonValue& value)
{
    // Attribute names count only right after "[", so "[title=x]" is refused and ".title" passes.
    // "\b" also ends a name at a hyphen, so "[data-text-id]" is refused while "[data-testid]"
    // passes.
    static const QRegularExpression textOrPosition(
        QStringLiteral(
            ":(?:contains|has-text|text(?:-is|-matches)?|nth-child|nth-last-child|nth-of-type|nth-last-of-type|"
            "first-child|last-child|first-of-type|last-of-type)\\b|\\[\\s*(?:aria-label(?:ledby)?|title|alt|value|"
            "data-(?:label|text|title))\\b|^\\s*(?:text|xpath)\\s*="),
        QRegularExpression::CaseInsensitiveOption);
    if (!value.isString())
        return false;
    const QString selector = value.toString();
    // CSS escapes and comments can spell a name the pattern would not recognise: ":\66irst-child"
    // means ":first-child". Refusing both keeps the plain text match below sufficient.
    if (selector.trimmed().isEmpty() || selector.contains(QLatin1Char('\\')) || selector.contains(QLatin1String("/*")))
        return false;
    for (const QChar character : selector) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7f)
            return false;
    }
    return !textOrPosition.match(selector).hasMatch();
}

bool scopeObject(const QJsonObject& scope, int depth)
{
    // The override's own scope has depth 0, so depths 0 to 16 pass and 17 is refused, which also
    // bounds the recursion.
    if (depth > MaxScopeDepth || !structuralSelector(scope.value(QLatin1String("selector"))))
        return false;
    for (auto member = scope.constBegin(); member != scope.constEnd(); ++member) {
        const QString name = member.key();
        if (name == QLatin1String("selector"))
            continue;
        if (name == QLatin1String("displayFilter") || name == QLatin1String("iframeFilter") ||
            name == QLatin1String("childFilterNegated")) {
            if (!member.value().isBool())
                return false;
            continue;
        }
        if (name != QLatin1String("childFilter") || !member.value().isObject())
            return false;
        const QJsonObject filter = member.value().toObject();
        const QJsonValue target = filter.value(QLatin1String("target"));
        // The target is required and so checked outside the loop, which then skips it; "parent" is
        // optional and is the one other part allowed.
        if (!target.isObject() || !scopeObject(target.toObject(), depth + 1))
            return false;
        for (auto part = filter.constBegin(); part != filter.constEnd(); ++part) {
            if (part.key() == QLatin1String("target"))
                continue;
            if (part.key() != QLatin1String("parent") || !part.value().isObject() ||
                !scopeObject(part.value().toObject(), depth + 1))
                return false;
        }
    }
    return true;
}

bool textFallbackObject(const QJsonValue& value)
{
    if (!value.isObject() || value.toObject().isEmpty())
        return false;
    const QJsonObject fallback = value.toObject();
    QSet<QString> accept;
    QSet<QString> reject;
    for (auto member = fallback.constBegin(); member != fallback.constEnd(); ++member) {
        const bool accepting = member.key() == QLatin1String("accept");
        if ((!accepting && member.key() != QLatin1String("reject")) || !member.value().isArray())
            return false;
        const QJsonArray phrases = member.value().toArray();
        if (phrases.isEmpty() || phrases.size() > MaxFallbackPhrases)
            return false;
        QSet<QString>& seen = accepting ? accept : reject;
        for (const QJsonValue& element : phrases) {
            if (!element.isString())
                return false;
            const QString phrase = consentPhrase(element.toString());
            // Length is counted in code points after folding, so a character stored as a surrogate
            // pair counts once. Case is kept: "Accept" and "ACCEPT" are two phrases.
            if (phrase.isEmpty() || phrase.toUcs4().size() > MaxFallbackPhraseLength || seen.contains(phrase))
                return false;
            seen.insert(phrase);
        }
    }
    // A list that was not given leaves its set empty and so cannot overlap the other.
    return !accept.intersects(reject);
}

bool overridesObject(const QJsonObject& overrides)
{
    // An empty "rules" object passes, as does a rule whose override has no members.
    if (overrides.size() != 1 || !overrides.value(QLatin1String("rules")).isObject())
        return false;
    const QJsonObject rules = overrides.value(QLatin1String("rules")).toObject();
    for (auto rule = rules.constBegin(); rule != rules.constEnd(); ++rule) {
        if (rule.key().trimmed().isEmpty() || !rule.value().isObject())
            return false;
        const QJsonObject override = rule.value().toObject();
        for (auto member = override.constBegin(); member != override.constEnd(); ++member) {
            const QString name = member.key();
            if (name == QLatin1String("accept") || name == QLatin1String("reject")) {
                if (!structuralSelector(member.value()))
                    return false;
            } else if (name == QLatin1String("scope")) {
                if (!member.value().isObject() || !scopeObject(member.value().toObject(), 0))
                    return false;
            } else if (name == QLatin1String("textFallback")) {
                if (!textFallbackObject(member.value()))
                    return false;
            } else {
                return false;
            }
        }
    }
    return true;
}

bool ruleObject(const QJsonObject& file)
{
    int counted = 0;
    for (auto rule = file.constBegin(); rule != file.constEnd(); ++rule) {
        // Skipped whatever its value and left out of the count, so a file with nothing but
        // "$schema" fails at the end.
        if (rule.key() == ConsentSchemaMember)
            continue;
        if (rule.key().trimmed().isEmpty() || !rule.value().isObject())
            return false;
        const QJsonValue detectors = rule.value().toObject().value(QLatin1String("detectors"));
        if (!detectors.isArray() || detectors.toArray().isEmpty())
            return false;
        for (const QJsonValue& detector : detectors.toArray()) {
            if (!detector.isObject() || detector.toObject().isEmpty())
                return false;
            const QJsonObject object = detector.toObject();
            if (!consentMatchers(object.value(QLatin1String("presentMatcher"))) ||
                !consentMatchers(object.value(QLatin1String("showingMatcher"))))
                return false;
        }
        ++counted;
    }
    return counted > 0;
}

} // namespace ConsentRulePackage
