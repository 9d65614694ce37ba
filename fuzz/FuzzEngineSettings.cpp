// The capture engine's reading of the domain settings document and the user's
// domain file (the bytes before the first zero byte, and those after it): every
// host is filed under a non-empty lower-case key, and every pattern literal of an
// expander stays one "/(...)/gi" literal whatever the patterns hold.

#include "fuzz/FuzzTarget.h"

#include "forensics/capture/DomainSettings.h"

#include <QJsonDocument>

namespace {

// True when the text between "/(" and ")/gi" holds no line terminator and no
// "/" that is not escaped.
bool fuzzEngineSettingsLiteralSound(const QString& literal)
{
    if (!literal.startsWith(QLatin1String("/(")) || !literal.endsWith(QLatin1String(")/gi")))
        return false;
    const QString body = literal.mid(2, literal.size() - 6);
    int backslashes = 0;
    for (const QChar c : body) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029))
            return false;
        if (c == QLatin1Char('/') && backslashes % 2 == 0)
            return false;
        backslashes = c == QLatin1Char('\\') ? backslashes + 1 : 0;
    }
    // A trailing lone backslash would escape the closing parenthesis.
    return backslashes % 2 == 0;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzEngineSettings)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QJsonDocument domains = QJsonDocument::fromJson(split < 0 ? bytes : bytes.left(split));
    const QJsonDocument user = QJsonDocument::fromJson(split < 0 ? QByteArray() : bytes.mid(split + 1));
    QObject owner;
    const QMap<QString, DomainSettings*> settings = DomainSettings::readDocuments(domains, user, &owner);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        FUZZ_CHECK(!it.key().isEmpty() && it.key() == it.key().toLower(), "a host filed under another key");
        FUZZ_CHECK(it.value() && it.value()->domain == it.key(), "settings filed under another host");
        const ExpanderSettings* expander = it.value()->expander;
        if (expander && expander->isGenericOn) {
            FUZZ_CHECK(fuzzEngineSettingsLiteralSound(expander->regex), "a comment pattern breaks its literal");
            FUZZ_CHECK(fuzzEngineSettingsLiteralSound(expander->preBeginRegex), "a pre pattern breaks its literal");
            FUZZ_CHECK(fuzzEngineSettingsLiteralSound(expander->preEndRegex), "a post pattern breaks its literal");
        }
    }
    return 0;
}
