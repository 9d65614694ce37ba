#include "ftsudr/support/IniFile.h"

#include <sstream>
#include <stdexcept>

namespace ini {

namespace {

constexpr const char* blanks = " \t\n\r\f\v";

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

[[noreturn]] void failAt(std::size_t line, const std::string& what)
{
    throw std::logic_error("l." + std::to_string(line) + ": ini parsing failed, " + what);
}

void removeComment(std::string& line)
{
    std::size_t position = line.find(IniFileBase::commentPrefix);
    while (position != std::string::npos) {
        if (position > 0 && line[position - 1] == IniFileBase::escapeCharacter) {
            // The escape goes, the character stays as text.
            line.erase(position - 1, 1);
            position = line.find(IniFileBase::commentPrefix, position);
        } else {
            line.erase(position);
            return;
        }
    }
}

} // namespace

void IniFileBase::decode(std::istream& stream)
{
    clear();
    if (!stream.good())
        return;
    IniSectionBase* section = nullptr;
    std::string raw;
    std::size_t lineNumber = 0;
    while (std::getline(stream, raw)) {
        ++lineNumber;
        removeComment(raw);
        const std::string line = trimmed(raw);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string::npos)
                failAt(lineNumber, "section not closed");
            if (close == 1)
                failAt(lineNumber, "section is empty");
            // Repeated sections merge.
            section = &(*this)[line.substr(1, close - 1)];
            continue;
        }
        if (!section)
            failAt(lineNumber, "field has no section");
        const std::size_t separator = line.find(fieldSeparator);
        if (separator == std::string::npos)
            failAt(lineNumber, std::string("no '") + fieldSeparator + "' found");
        // The last value of a key wins.
        (*section)[trimmed(line.substr(0, separator))] = IniField(trimmed(line.substr(separator + 1)));
    }
}

void IniFileBase::decode(std::string_view content)
{
    std::istringstream stream{std::string(content)};
    decode(stream);
}

} // namespace ini
