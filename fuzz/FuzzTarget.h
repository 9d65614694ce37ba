#pragma once

// One fuzz target: a function of the bytes, and libFuzzer's entry that calls
// it. The fuzz build ("make fuzz", clang) links the entry with libFuzzer; the
// ordinary build links it with FuzzReplay.cpp, which replays the seeds and the
// inputs that once made the target fail.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#define QUORVEX_FUZZ_TARGET(name)                                                                                      \
    int name(const uint8_t* data, size_t size);                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                                            \
    {                                                                                                                  \
        return name(data, size);                                                                                       \
    }                                                                                                                  \
    int name(const uint8_t* data, size_t size)

// A property that must hold for every input; a failure is a finding.
#define FUZZ_CHECK(condition, what)                                                                                    \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, __FILE__, __LINE__);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace Fuzz {

// Targets that need an application object (SQL drivers, file engines) get one
// when none runs yet.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "quorvex-fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// A template for a target's private folder, on memory where the machine has it.
inline QString scratchTemplate(const QString& name)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return base + QStringLiteral("/quorvex-fuzz-") + name + QStringLiteral("-XXXXXX");
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every entry below the folder, links and hidden ones included, sorted.
inline QStringList entriesBelow(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(it.next());
    names.sort();
    return names;
}

// One row of a target whose input is table rows: the input is cut at line
// feeds into rows and each row at tabs after its first byte, the row's tag.
struct TaggedRow
{
    char tag = 0;
    QList<QByteArray> fields;
};

// The rows of the input's first `limit` lines; empty lines give none.
inline QList<TaggedRow> taggedRows(const uint8_t* data, size_t size, qsizetype limit)
{
    QList<TaggedRow> rows;
    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    for (qsizetype index = 0; index < lines.size() && index < limit; ++index) {
        const QByteArray& line = lines.at(index);
        if (!line.isEmpty())
            rows.append({line.at(0), line.mid(1).split('\t')});
    }
    return rows;
}

// The table of a row's tag among tables that each have a `tag`; null for none.
template <typename Tables> auto tableOf(const Tables& tables, char tag) -> decltype(&*std::begin(tables))
{
    for (const auto& table : tables)
        if (table.tag == tag)
            return &table;
    return nullptr;
}

// Targets whose code logs every refusal keep the fuzzer fast by dropping the
// log in the fuzz build; the ordinary build's replay keeps it.
inline void quietLog()
{
#ifdef QUORVEX_LIBFUZZER
    static const bool installed = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)installed;
#endif
}

} // namespace Fuzz
