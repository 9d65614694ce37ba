#include "core/process/SessionSecrets.h"

#include "core/library/SessionVariables.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtGlobal>

#include <cstring>
#include <span>

extern char** environ;

namespace {

// The start and end of the exec-time environment block (fields 50 and 51 of
// /proc/self/stat); false when the kernel does not tell.
bool startupBlock(char** begin, char** end)
{
    QFile file(QStringLiteral("/proc/self/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    // "pid (comm) state ...": the name may hold blanks and parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).trimmed().split(' ');
    constexpr int EnvironmentStart = 50 - 3; // fields after the name start at field 3
    if (fields.size() <= EnvironmentStart + 1)
        return false;
    bool startRead = false;
    bool endRead = false;
    const quintptr start = fields.at(EnvironmentStart).toULongLong(&startRead);
    const quintptr stop = fields.at(EnvironmentStart + 1).toULongLong(&endRead);
    if (!startRead || !endRead || start == 0 || stop <= start)
        return false;
    *begin = reinterpret_cast<char*>(start);
    *end = reinterpret_cast<char*>(stop);
    return true;
}

// Zeroes the value of every "NAME=value" entry of the block whose name is one of `names`.
void scrub(char* begin, char* end, std::span<const char* const> names)
{
    for (char* entry = begin; entry < end;) {
        const size_t length = strnlen(entry, size_t(end - entry));
        for (const char* name : names) {
            const size_t nameLength = std::strlen(name);
            if (length > nameLength && std::memcmp(entry, name, nameLength) == 0 && entry[nameLength] == '=')
                std::memset(entry + nameLength + 1, 0, length - nameLength - 1);
        }
        entry += length + 1;
    }
}

} // namespace

void SessionSecrets::removeFromEnvironment()
{
    const std::span<const char* const> names = SessionVariables::Secrets;
    char* begin = nullptr;
    char* end = nullptr;
    if (startupBlock(&begin, &end)) {
        scrub(begin, end, names);
    } else {
        // The C library's entries still point into the exec-time block.
        for (char** entry = environ; entry && *entry; ++entry)
            scrub(*entry, *entry + std::strlen(*entry) + 1, names);
    }
    for (const char* name : names)
        qunsetenv(name);
}
