// The first bytes of a program file in a tool runtime, checked as an ELF or a
// Mach-O header for each platform. The first byte chooses the platform; the
// rest is the file's head. An accepted ELF head is 20 bytes of a 64-bit
// little-endian ELF of the platform's machine; a Mach-O check gives nothing
// but its fixed messages, and reads nothing beyond the head.

#include "fuzz/FuzzTarget.h"

#include "forensics/tools/ToolRuntimeSupport.h"

#include <QStringList>

QUORVEX_FUZZ_TARGET(fuzzExecutableHeader)
{
    if (size < 1)
        return 0;
    static const QStringList platforms{QStringLiteral("linux-x64"), QStringLiteral("linux-arm64"),
                                       QStringLiteral("macos-x64"), QStringLiteral("macos-arm64")};
    const QString platform = platforms.at(data[0] % 4);
    const QByteArray head(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QString elf = ToolRuntimeSupport::elfProblem(head.left(ToolRuntimeSupport::ElfHeadBytes), platform);
    if (elf.isEmpty()) {
        FUZZ_CHECK(head.size() >= 20 &&
                       head.startsWith("\x7f"
                                       "ELF") &&
                       head.at(4) == 2 && head.at(5) == 1,
                   "an accepted ELF head is a 64-bit little-endian ELF");
        FUZZ_CHECK(uchar(head.at(18)) == (platform.endsWith(QLatin1String("arm64")) ? 183 : 62),
                   "an accepted ELF head names the platform's machine");
    } else {
        FUZZ_CHECK(elf == QLatin1String("Wrong ELF architecture"), "the fixed ELF message");
    }

    static const QStringList machOMessages{QString(), QStringLiteral("Truncated Mach-O header"),
                                           QStringLiteral("Invalid universal Mach-O header"),
                                           QStringLiteral("Wrong Mach-O architecture")};
    const QString machO = ToolRuntimeSupport::machOProblem(head.left(ToolRuntimeSupport::MachOHeadBytes), platform);
    FUZZ_CHECK(machOMessages.contains(machO), "a fixed Mach-O message");
    if (machO.isEmpty())
        FUZZ_CHECK(head.size() >= 8, "an accepted Mach-O head holds its magic and CPU type");
    return 0;
}
