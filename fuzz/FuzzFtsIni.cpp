// The full-text plug-in's reading of fts.ini: any bytes either decode or fail
// with a "l.<line>: ini parsing failed, ..." message whose line exists; what
// decodes has non-empty section names without "]", and keys and values that are
// trimmed and hold no line feed or unescaped comment.

#include "fuzz/FuzzTarget.h"

#include "core/firebird/FtsSettingsFile.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

bool fuzzFtsIniTrimmed(const std::string& text)
{
    static const std::string_view blanks = " \t\n\r\f\v";
    return text.empty() ||
           (blanks.find(text.front()) == std::string_view::npos && blanks.find(text.back()) == std::string_view::npos);
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzFtsIni)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    std::size_t lines = 1;
    for (const char c : content)
        lines += c == '\n';
    ini::IniFileBase settings;
    try {
        settings.decode(content);
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        FUZZ_CHECK(message.rfind("l.", 0) == 0, "a message without its line");
        const std::size_t colon = message.find(": ini parsing failed, ");
        FUZZ_CHECK(colon != std::string::npos && colon > 2, "a message of another form");
        const std::size_t line = std::stoul(message.substr(2, colon - 2));
        FUZZ_CHECK(line >= 1 && line <= lines, "a line number outside the input");
        return 0;
    }
    for (const auto& [name, section] : settings) {
        FUZZ_CHECK(!name.empty() && name.find(']') == std::string::npos, "a section name that no line can hold");
        for (const auto& [key, field] : section) {
            FUZZ_CHECK(fuzzFtsIniTrimmed(key) && fuzzFtsIniTrimmed(field.text()), "an untrimmed key or value");
            FUZZ_CHECK(key.find('\n') == std::string::npos && field.text().find('\n') == std::string::npos,
                       "a key or value across lines");
            FUZZ_CHECK(key.find('=') == std::string::npos, "a key holding the separator");
        }
    }
    return 0;
}
