#pragma once

// The reader of fts.ini: sections in brackets, "key = value" lines, comments
// from "#" ("\#" keeps the character). Written here because the settings of the
// full-text directory are its only use and its grammar is fixed to the byte,
// line numbers of its messages included; no Debian library reads exactly it.

#include <istream>
#include <map>
#include <string>
#include <string_view>

namespace ini {

class IniField
{
public:
    IniField() = default;
    explicit IniField(std::string text) : value(std::move(text)) {}

    const std::string& text() const { return value; }

private:
    std::string value;
};

// Keys of a section, ordered byte by byte.
class IniSectionBase : public std::map<std::string, IniField, std::less<>>
{
};

// Sections by name, ordered byte by byte; names and keys are case-sensitive.
class IniFileBase : public std::map<std::string, IniSectionBase, std::less<>>
{
public:
    // Replaces the content with what the stream holds. Throws std::logic_error
    // with "l.<line>: ini parsing failed, ..." on a syntax error.
    void decode(std::istream& stream);
    void decode(std::string_view content);

    static constexpr char fieldSeparator = '=';
    static constexpr char escapeCharacter = '\\';
    static constexpr char commentPrefix = '#';
};

} // namespace ini
