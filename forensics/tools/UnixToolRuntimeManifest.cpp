// Runtime folders and their manifests: the folder walk, the manifest, the
// inspection (with the program header and version checks when deep) and the
// choice between the product runtime and the active user runtime.

#include "forensics/tools/ToolRuntimeSupport.h"
#include "forensics/tools/UnixToolRuntime.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtEndian>

#include <stdexcept>

using ToolRuntimeSupport::require;

namespace {

constexpr const char* ManifestName = "manifest.json";
constexpr const char* PointerName = "current.json";

// Reads four bytes at the offset without a bounds check; callers must make sure that head holds
// them.
quint32 machOWord(const QByteArray& head, qsizetype offset, bool bigEndian)
{
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData() + offset);
    return bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
}

} // namespace

// Returns an empty string for a match, otherwise the reason. A platform not ending in "arm64" is
// taken as x86-64.
QString ToolRuntimeSupport::elfProblem(const QByteArray& head, const QString& platform)
{
    const auto byte = [&head](qsizetype index) { return uchar(head.at(index)); };
    // Machine numbers of the ELF standard: 183 is AArch64, 62 is x86-64.
    const uchar machine = platform.endsWith(QLatin1String("arm64")) ? 183 : 62;
    // The size is tested first, so the byte reads stay within the data. The literal is split
    // because "E" is a hexadecimal digit and would otherwise join the \x7f escape. Byte 4 equal to
    // 2 means 64-bit, byte 5 equal to 1 little-endian; the machine number is in bytes 18 and 19,
    // low byte first.
    const bool matches = head.size() == ElfHeadBytes &&
                         head.startsWith("\x7f"
                                         "ELF") &&
                         byte(4) == 2 && byte(5) == 1 && byte(18) == machine && byte(19) == 0;
    return matches ? QString() : QStringLiteral("Wrong ELF architecture");
}

// Accepts a single-architecture 64-bit file in either byte order, or a universal file with at
// least one slice for the platform. Like elfProblem, it returns an empty string on success.
QString ToolRuntimeSupport::machOProblem(const QByteArray& head, const QString& platform)
{
    if (head.size() < 8)
        return QStringLiteral("Truncated Mach-O header");
    // The CPU types of 64-bit ARM and x86-64 in Mach-O headers.
    const quint32 expected = platform.endsWith(QLatin1String("arm64")) ? 0x0100000Cu : 0x01000007u;
    const QByteArray magic = head.left(4);
    bool matches = false;
    if (magic == QByteArray("\xcf\xfa\xed\xfe", 4)) {
        matches = machOWord(head, 4, false) == expected;
    } else if (magic == QByteArray("\xfe\xed\xfa\xcf", 4)) {
        matches = machOWord(head, 4, true) == expected;
    } else if (magic == QByteArray("\xca\xfe\xba\xbe", 4) || magic == QByteArray("\xca\xfe\xba\xbf", 4)) {
        // Universal headers are big-endian. The entries after the first 8 bytes take 20 bytes
        // each, or 32 in the 64-bit form whose magic ends in 0xbf. Two 20-byte entries thus need
        // 48 bytes of head, with CPU types at offsets 8 and 28.
        const qsizetype entrySize = magic.at(3) == '\xbe' ? 20 : 32;
        const quint32 count = machOWord(head, 4, true);
        // Bounds the count before the loop uses it as an index, so each word read below lies
        // inside head.
        if (count < 1 || count > 64 || head.size() < 8 + qsizetype(count) * entrySize)
            return QStringLiteral("Invalid universal Mach-O header");
        for (quint32 index = 0; index < count && !matches; ++index)
            matches = machOWord(head, 8 + qsizetype(index) * entrySize, true) == expected;
    }
    return matches ? QString() : QStringLiteral("Wrong Mach-O architecture");
}

// Maps each regular file's relative path to its SHA-256 in lower-case hexadecimal. Writing and
// checking a manifest both use this walk, so a change to what it includes makes existing manifests
// fail the comparison.
QJsonObject ToolRuntimeSupport::files(const QString& folder)
{
    const QFileInfo root(folder);
    require(root.isDir() && !root.isSymLink(), QStringLiteral("Invalid runtime directory"));
    const QDir base(folder);
    QJsonObject hashes;
    // Hidden adds dot files and System adds broken links, which a plain listing would omit;
    // without them such entries could sit in the folder unnoticed.
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        const QFileInfo entry = walk.fileInfo();
        require(!entry.isSymLink(), QStringLiteral("Runtime symlinks are not permitted"));
        if (entry.isDir() || !entry.isFile())
            continue;
        const QString relative = base.relativeFilePath(entry.filePath());
        // The manifest cannot contain its own hash. Only the one at the top is left out; a file of
        // the same name in a subfolder is hashed.
        if (relative == QLatin1String(ManifestName))
            continue;
        QFile file(entry.filePath());
        require(file.open(QIODevice::ReadOnly), QStringLiteral("Cannot hash ") + entry.filePath());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        require(hash.addData(&file) && file.error() == QFileDevice::NoError,
                QStringLiteral("Cannot hash ") + entry.filePath());
        hashes.insert(relative, QString::fromLatin1(hash.result().toHex()));
    }
    // Since the result is never empty, a manifest that lacks its "files" object can never compare
    // equal.
    require(!hashes.isEmpty(), QStringLiteral("Empty runtime"));
    return hashes;
}

void UnixToolRuntime::writeManifest(const QString& folder, Group group, const QString& platform,
                                    const QJsonObject& versions)
{
    const QJsonObject manifest{{QStringLiteral("schemaVersion"), 1},
                               {QStringLiteral("group"), groupText(group)},
                               {QStringLiteral("platform"), platform},
                               {QStringLiteral("versions"), versions},
                               {QStringLiteral("files"), ToolRuntimeSupport::files(folder)}};
    ToolRuntimeSupport::write(folder + QLatin1Char('/') + QLatin1String(ManifestName),
                              QJsonDocument(manifest).toJson(QJsonDocument::Indented));
}

namespace {

// The checks of inspect; fails with the reason.
UnixToolRuntime::Runtime toolRuntimeVerify(const QString& folder, UnixToolRuntime::Group group, const QString& platform,
                                           bool deep)
{
    // Text that is not valid JSON becomes an empty object, whose schema version reads as 0 and
    // fails the first check.
    const QJsonObject manifest =
        QJsonDocument::fromJson(ToolRuntimeSupport::read(folder + QLatin1Char('/') + QLatin1String(ManifestName)))
            .object();
    const QString invalid = QStringLiteral("Invalid runtime manifest");
    require(manifest.value(QStringLiteral("schemaVersion")).toInt() == 1, invalid);
    require(manifest.value(QStringLiteral("group")).toString() == UnixToolRuntime::groupText(group), invalid);
    require(manifest.value(QStringLiteral("platform")).toString() == platform, invalid);
    // Equality covers both directions: an added, missing or altered file fails. It must stay ahead
    // of the loop, so that a program is started only after its content has matched the manifest.
    require(ToolRuntimeSupport::files(folder) == manifest.value(QStringLiteral("files")).toObject(), invalid);
    const QJsonObject versions = manifest.value(QStringLiteral("versions")).toObject();

    for (const QString& tool : UnixToolRuntime::tools(group)) {
        const QString program = folder + QLatin1Char('/') + tool;
        const QFileInfo info(program);
        const QString version = versions.value(tool).toString();
        require(info.isFile() && info.isExecutable() && !version.isEmpty(), QStringLiteral("Incomplete tool runtime"));
        // A shallow inspection ends here for each tool: hashes are compared, but no header is read
        // and no program is started.
        if (!deep)
            continue;
        QFile file(program);
        require(file.open(QIODevice::ReadOnly), QStringLiteral("Cannot inspect executable"));
        // The architecture is read from the header before the program is run.
        const QString problem =
            platform.startsWith(QLatin1String("macos"))
                ? ToolRuntimeSupport::machOProblem(file.read(ToolRuntimeSupport::MachOHeadBytes), platform)
                : ToolRuntimeSupport::elfProblem(file.read(ToolRuntimeSupport::ElfHeadBytes), platform);
        require(problem.isEmpty(), problem);
        const bool tor = tool == QLatin1String("tor");
        const QString output = QString::fromUtf8(
            ToolRuntimeSupport::run(program, {QStringLiteral("--version")}, folder, 30000, tor ? folder : QString()));
        // Each pattern captures the bare version: "deno 2.1.4 (stable)" gives "2.1.4". With the
        // multiline option "^" matches at any line start, so lines printed earlier do no harm.
        const QString pattern = tor ? QStringLiteral("\\bTor version (\\d+\\.\\d+\\.\\d+\\.\\d+)")
                                : tool == QLatin1String("deno")
                                    ? QStringLiteral("^deno (\\d+\\.\\d+\\.\\d+)")
                                    : QStringLiteral("^(\\d{4}\\.\\d{2}\\.\\d{2}(?:\\.\\d+)?)");
        const QRegularExpressionMatch match =
            QRegularExpression(pattern, QRegularExpression::MultilineOption).match(output);
        require(match.hasMatch(), QStringLiteral("Invalid ") + tool + QStringLiteral(" version output"));
        // Compared as text, not by compareVersions, so the manifest must spell the version exactly
        // as the program prints it.
        require(match.captured(1) == version, QStringLiteral("Runtime version mismatch"));
    }

    UnixToolRuntime::Runtime runtime;
    runtime.directory = folder;
    runtime.executable =
        folder + (group == UnixToolRuntime::Group::video ? QStringLiteral("/yt-dlp") : QStringLiteral("/tor"));
    if (group == UnixToolRuntime::Group::video)
        runtime.deno = folder + QStringLiteral("/deno");
    runtime.versions = versions;
    return runtime;
}

} // namespace

// Turns each std::runtime_error of the checks into a log line and an empty Runtime; callers test
// isValid() instead of catching.
UnixToolRuntime::Runtime UnixToolRuntime::inspect(const QString& folder, Group group, const QString& platform,
                                                  bool deep)
{
    try {
        return toolRuntimeVerify(folder, group, platform, deep);
    } catch (const std::runtime_error& error) {
        qInfo().noquote() << "Tool runtime rejected:" << folder << QString::fromUtf8(error.what());
        return {};
    }
}

// Inspects both candidates even when the product is valid, because the user runtime may be newer.
// If neither passes, the result is invalid.
UnixToolRuntime::Runtime UnixToolRuntime::select(const Paths& paths, Group group, bool deep)
{
    const Runtime product = inspect(paths.product, group, paths.platform, deep);
    Runtime user;
    try {
        const QJsonObject pointer = QJsonDocument::fromJson(ToolRuntimeSupport::read(paths.user + QLatin1Char('/') +
                                                                                     QLatin1String(PointerName)))
                                        .object();
        const QString name = pointer.value(QStringLiteral("directory")).toString();
        // Matches the names install creates, "runtime-" and a 36-character UUID. No slash or dot
        // fits the form, so the pointer cannot lead to another folder.
        static const QRegularExpression form(QStringLiteral("^runtime-[a-f0-9-]{36}$"));
        require(form.match(name).hasMatch(), QStringLiteral("Invalid runtime pointer"));
        const QString folder = paths.user + QLatin1Char('/') + name;
        require(!QFileInfo(folder).isSymLink(), QStringLiteral("Invalid user runtime link"));
        user = inspect(folder, group, paths.platform, deep);
    } catch (const std::runtime_error& error) {
        // Having no pointer is the normal state before the first update and is not logged.
        if (QFileInfo::exists(paths.user + QLatin1Char('/') + QLatin1String(PointerName)))
            qInfo().noquote() << "Tool runtime pointer refused:" << paths.user << QString::fromUtf8(error.what());
    }
    if (!product.isValid())
        return user;
    if (!user.isValid())
        return product;
    // The user runtime wins only if none of its tools is older and at least one is newer. With a
    // newer yt-dlp but an older Deno the product is returned, and likewise when all versions are
    // equal.
    bool newer = false;
    for (const QString& tool : tools(group)) {
        const int order =
            compareVersions(user.versions.value(tool).toString(), product.versions.value(tool).toString());
        if (order < 0)
            return product;
        newer = newer || order > 0;
    }
    return newer ? user : product;
}
