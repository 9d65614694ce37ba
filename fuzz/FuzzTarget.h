#pragma once

// One fuzz target: a function of the bytes. In the fuzz build (clang,
// "make fuzz") it is also libFuzzer's entry; the ordinary tests link the same
// function and replay the inputs that once made it fail.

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

#ifdef QUORVEX_FUZZ_ENTRY
#define QUORVEX_FUZZ_TARGET(name)                                                                                      \
    int name(const uint8_t* data, size_t size);                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                                            \
    {                                                                                                                  \
        return name(data, size);                                                                                       \
    }                                                                                                                  \
    int name(const uint8_t* data, size_t size)
#else
#define QUORVEX_FUZZ_TARGET(name) int name(const uint8_t* data, size_t size)
#endif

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
// log in the fuzz build; the replay test keeps it.
inline void quietLog()
{
#ifdef QUORVEX_FUZZ_ENTRY
    static const bool installed = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)installed;
#endif
}

} // namespace Fuzz

// The targets, for the replay test.
int fuzzDevToolsFrames(const uint8_t* data, size_t size);
int fuzzMailWire(const uint8_t* data, size_t size);
int fuzzDevToolsBodyReply(const uint8_t* data, size_t size);
int fuzzDevToolsRouting(const uint8_t* data, size_t size);
int fuzzStartupReply(const uint8_t* data, size_t size);
int fuzzRecorderChannel(const uint8_t* data, size_t size);
int fuzzZipArchive(const uint8_t* data, size_t size);
int fuzzSummary(const uint8_t* data, size_t size);
int fuzzHashList(const uint8_t* data, size_t size);
int fuzzEvidenceRead(const uint8_t* data, size_t size);
int fuzzTlsCertificate(const uint8_t* data, size_t size);
int fuzzDownloadSummary(const uint8_t* data, size_t size);
int fuzzDomainSettings(const uint8_t* data, size_t size);
int fuzzRulePackageIndex(const uint8_t* data, size_t size);
int fuzzRulePackageArchive(const uint8_t* data, size_t size);
int fuzzRulePackageJson(const uint8_t* data, size_t size);
int fuzzHarHeaders(const uint8_t* data, size_t size);
int fuzzUpdateAnswer(const uint8_t* data, size_t size);
int fuzzReadyLine(const uint8_t* data, size_t size);
int fuzzTsharkStartLines(const uint8_t* data, size_t size);
int fuzzSecretHandover(const uint8_t* data, size_t size);
int fuzzWorkspaceDump(const uint8_t* data, size_t size);
int fuzzEngineSettings(const uint8_t* data, size_t size);
int fuzzToolChecksum(const uint8_t* data, size_t size);
int fuzzExecutableHeader(const uint8_t* data, size_t size);
int fuzzHarReader(const uint8_t* data, size_t size);
int fuzzIntegrityManifest(const uint8_t* data, size_t size);
int fuzzWebArchiveCdx(const uint8_t* data, size_t size);
int fuzzWebArchiveTextSearch(const uint8_t* data, size_t size);
int fuzzTextSecurity(const uint8_t* data, size_t size);
int fuzzRulesFile(const uint8_t* data, size_t size);
int fuzzJsonLogic(const uint8_t* data, size_t size);
int fuzzFtsIni(const uint8_t* data, size_t size);
int fuzzSocialRules(const uint8_t* data, size_t size);
int fuzzSocialSnapshot(const uint8_t* data, size_t size);
int fuzzSevenZipListing(const uint8_t* data, size_t size);
int fuzzDeviceMsg(const uint8_t* data, size_t size);
int fuzzStreamRecords(const uint8_t* data, size_t size);
int fuzzDeviceInfoHeader(const uint8_t* data, size_t size);
int fuzzKeyMap(const uint8_t* data, size_t size);
int fuzzBodyMatcher(const uint8_t* data, size_t size);
int fuzzBodyTransformer(const uint8_t* data, size_t size);
int fuzzBlockRules(const uint8_t* data, size_t size);
int fuzzMailReplies(const uint8_t* data, size_t size);
int fuzzMailDownload(const uint8_t* data, size_t size);
int fuzzIpLookup(const uint8_t* data, size_t size);
int fuzzBlockchainReceipt(const uint8_t* data, size_t size);
int fuzzDownloadFileName(const uint8_t* data, size_t size);
int fuzzVideoProgress(const uint8_t* data, size_t size);
int fuzzYtDlpRelease(const uint8_t* data, size_t size);
int fuzzDevToolsTargets(const uint8_t* data, size_t size);
int fuzzHarRawResponse(const uint8_t* data, size_t size);
int fuzzI2pControl(const uint8_t* data, size_t size);
int fuzzIntegrityRun(const uint8_t* data, size_t size);
int fuzzPageAnswers(const uint8_t* data, size_t size);
int fuzzCrawlLinks(const uint8_t* data, size_t size);
int fuzzCaseFileRecords(const uint8_t* data, size_t size);
int fuzzCaseImportDatabases(const uint8_t* data, size_t size);
int fuzzCaseImport(const uint8_t* data, size_t size);
int fuzzAcquisitionRecords(const uint8_t* data, size_t size);
int fuzzYtDlpOutput(const uint8_t* data, size_t size);
int fuzzYtDlpNames(const uint8_t* data, size_t size);
int fuzzYtDlpSideFiles(const uint8_t* data, size_t size);
int fuzzSoundToolOutput(const uint8_t* data, size_t size);
int fuzzTimelineReview(const uint8_t* data, size_t size);
int fuzzSocialTicket(const uint8_t* data, size_t size);
int fuzzScrapper(const uint8_t* data, size_t size);
int fuzzReviewTimeline(const uint8_t* data, size_t size);
int fuzzTrafficTables(const uint8_t* data, size_t size);
int fuzzSocketIoFrames(const uint8_t* data, size_t size);
int fuzzExifToolOutput(const uint8_t* data, size_t size);
int fuzzSpecialPages(const uint8_t* data, size_t size);
int fuzzFtsSettingsSection(const uint8_t* data, size_t size);
int fuzzBase64Words(const uint8_t* data, size_t size);
int fuzzSummaryTabColumns(const uint8_t* data, size_t size);
int fuzzClosureJournal(const uint8_t* data, size_t size);
