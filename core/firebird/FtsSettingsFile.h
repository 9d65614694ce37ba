#pragma once

// The settings files of the full-text plug-in in the Firebird root, and the
// one reader and writer of fts.ini: sections in brackets, "key = value" lines,
// comments from "#" ("\#" keeps the character). The plug-in reads the file
// with this reader, the workspace writes its section with this writer, so
// that both sides see the same sections. Plain C++ without Qt: the plug-in,
// which runs inside the engine, compiles it too. Written here because its
// grammar is fixed to the byte, line numbers of its messages included; no
// Debian library reads exactly it.

#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace FtsSettingsFile {

// The settings files, in the order in which the plug-in tries them.
inline constexpr const char* ConfFileName = "fts.conf";
inline constexpr const char* IniFileName = "fts.ini";
// The key that names the full-text directory, in both files.
inline constexpr const char* DirectoryKey = "ftsDirectory";

// The fts.ini text with the section of the database naming the directory: it
// takes the place of the first section of that name (compared byte for byte,
// as the plug-in does), every other section of that name goes with all its
// lines, and the rest of the text is kept; without such a section it is
// appended. False with the reason when the grammar cannot carry the name or
// the directory (a name empty or holding "]" or a line feed, a directory
// holding a line feed or starting or ending with a blank).
bool withDirectory(std::string_view text, std::string_view database, std::string_view directory, std::string* result,
                   std::string* error);

} // namespace FtsSettingsFile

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
