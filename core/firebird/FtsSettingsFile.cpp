/*
 * Reads fts.ini into nested maps, and replaces one database's section in its text. Both directions
 * take lines apart with readIniLine, so the writer finds a section just where the decoder would.
 * They differ on broken lines: decode() throws at the first one, while withDirectory() copies
 * those outside the replaced section unchanged.
 */
#include "core/firebird/FtsSettingsFile.h"

#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* iniBlanks = " \t\n\r\f\v";

bool isIniBlank(char c)
{
    return std::string_view(iniBlanks).find(c) != std::string_view::npos;
}

std::string iniTrimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(iniBlanks);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(iniBlanks);
    return text.substr(first, last - first + 1);
}

// Cuts the line at the first unescaped "#" and unescapes those before it. With "a\#b#c" the first
// "#" loses its backslash, the search goes on behind it, and the second one cuts, leaving "a#b".
void removeIniComment(std::string& line)
{
    std::size_t position = line.find(ini::IniFileBase::commentPrefix);
    while (position != std::string::npos) {
        if (position > 0 && line[position - 1] == ini::IniFileBase::escapeCharacter) {
            // The escape goes, the character stays as text.
            line.erase(position - 1, 1);
            position = line.find(ini::IniFileBase::commentPrefix, position);
        } else {
            line.erase(position);
            return;
        }
    }
}

// One line of the file as the grammar reads it.
struct IniLine
{
    enum Kind { Blank, Section, Field, Broken };
    Kind kind = Blank;
    // A line that begins with "[", whether its section can be read or not.
    bool opensSection = false;
    std::string name;
    std::string key;
    std::string value;
    // What is wrong with a broken line, after ": ini parsing failed, ".
    std::string failure;
};

IniLine readIniLine(std::string raw)
{
    // Comments go before brackets are looked for, so "[a#b]" shrinks to "[a" and is a section not
    // closed.
    removeIniComment(raw);
    const std::string line = iniTrimmed(raw);
    IniLine read;
    if (line.empty())
        return read;
    if (line.front() == '[') {
        read.opensSection = true;
        const std::size_t close = line.find(']');
        if (close == std::string::npos || close == 1) {
            read.kind = IniLine::Broken;
            read.failure = close == 1 ? "section is empty" : "section not closed";
            return read;
        }
        // Text after the first "]" is ignored.
        read.kind = IniLine::Section;
        // The name is not trimmed: "[ a ]" names " a ", another section than "[a]".
        read.name = line.substr(1, close - 1);
        return read;
    }
    // The first separator splits the line: "k = a=b" gives the key "k" and the value "a=b".
    const std::size_t separator = line.find(ini::IniFileBase::fieldSeparator);
    if (separator == std::string::npos) {
        read.kind = IniLine::Broken;
        read.failure = std::string("no '") + ini::IniFileBase::fieldSeparator + "' found";
        return read;
    }
    read.kind = IniLine::Field;
    read.key = iniTrimmed(line.substr(0, separator));
    read.value = iniTrimmed(line.substr(separator + 1));
    return read;
}

[[noreturn]] void failIniAt(std::size_t line, const std::string& what)
{
    throw std::logic_error("l." + std::to_string(line) + ": ini parsing failed, " + what);
}

// The text as the reader gives it back: every comment character escaped.
std::string escapedIniText(std::string_view text)
{
    // A backslash needs no escape of its own: "a\#" becomes "a\\#", from which removeIniComment
    // takes one backslash, giving "a\#" again.
    std::string escaped;
    for (const char c : text) {
        if (c == ini::IniFileBase::commentPrefix)
            escaped += ini::IniFileBase::escapeCharacter;
        escaped += c;
    }
    return escaped;
}

} // namespace

namespace FtsSettingsFile {

bool withDirectory(std::string_view text, std::string_view database, std::string_view directory, std::string* result,
                   std::string* error)
{
    const auto refuse = [error](const char* why) {
        if (error)
            *error = why;
        return false;
    };
    if (database.empty())
        return refuse("the database name is empty");
    if (database.find_first_of("]\n") != std::string_view::npos)
        return refuse("the database name holds \"]\" or a line feed");
    if (directory.find('\n') != std::string_view::npos)
        return refuse("the directory holds a line feed");
    // readIniLine trims values, so blanks at the ends would be lost on reading.
    if (!directory.empty() && (isIniBlank(directory.front()) || isIniBlank(directory.back())))
        return refuse("the directory starts or ends with a blank");
    // For the database "a#b" and the directory "/d" this is "[a\#b]", a line feed,
    // "ftsDirectory=/d" and a line feed.
    const std::string entry =
        "[" + escapedIniText(database) + "]\n" + DirectoryKey + "=" + escapedIniText(directory) + "\n";
    std::string updated;
    bool placed = false;
    bool inside = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // Lines end at a line feed, as the reader takes them.
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view whole = text.substr(start, next - start);
        // The parser gets the line without its line feed; the copy in whole keeps it, so kept
        // lines stay the same byte for byte.
        const IniLine line =
            readIniLine(std::string(text.substr(start, (end == std::string_view::npos ? next : end) - start)));
        // Any line that begins with "[" ends the section before it, even a broken one, so what
        // follows a broken header is kept.
        if (line.opensSection)
            inside = line.kind == IniLine::Section && line.name == database;
        if (!inside) {
            updated += whole;
        } else if (!placed) {
            // Takes the place of the header; the section's other lines, comments included, are
            // dropped. For the database "a", the sections a, b, a become the new entry followed by
            // b.
            updated += entry;
            placed = true;
        }
        start = next;
    }
    if (!placed) {
        // Without this, a last line lacking its line feed would run into the new header.
        if (!updated.empty() && updated.back() != '\n')
            updated += '\n';
        updated += entry;
    }
    *result = std::move(updated);
    return true;
}

} // namespace FtsSettingsFile

namespace ini {

void IniFileBase::decode(std::istream& stream)
{
    clear();
    if (!stream.good())
        return;
    // Stays valid while sections are added, since a std::map does not move its elements.
    IniSectionBase* section = nullptr;
    std::string raw;
    std::size_t lineNumber = 0;
    while (std::getline(stream, raw)) {
        ++lineNumber;
        const IniLine line = readIniLine(raw);
        switch (line.kind) {
        case IniLine::Blank:
            break;
        case IniLine::Section:
            // Repeated sections merge.
            section = &(*this)[line.name];
            break;
        case IniLine::Broken:
            // Before the first section, a line without "=" is reported for its missing section,
            // not its missing separator. failIniAt does not return, so control cannot fall into
            // the Field case.
            if (!line.opensSection && !section)
                failIniAt(lineNumber, "field has no section");
            failIniAt(lineNumber, line.failure);
        case IniLine::Field:
            if (!section)
                failIniAt(lineNumber, "field has no section");
            // The last value of a key wins.
            (*section)[line.key] = IniField(line.value);
            break;
        }
    }
}

void IniFileBase::decode(std::string_view content)
{
    std::istringstream stream{std::string(content)};
    decode(stream);
}

} // namespace ini
