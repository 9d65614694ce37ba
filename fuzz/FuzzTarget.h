#pragma once

// One fuzz target: a function of the bytes. In the fuzz build (clang,
// "make fuzz") it is also libFuzzer's entry; the ordinary tests link the same
// function and replay the inputs that once made it fail.

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

} // namespace Fuzz

// The targets, for the replay test.
int fuzzDevToolsFrames(const uint8_t* data, size_t size);
int fuzzDevToolsBodyReply(const uint8_t* data, size_t size);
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
int fuzzHarHeaders(const uint8_t* data, size_t size);
int fuzzUpdateAnswer(const uint8_t* data, size_t size);
int fuzzReadyLine(const uint8_t* data, size_t size);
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
int fuzzBodyMatcher(const uint8_t* data, size_t size);
int fuzzBodyTransformer(const uint8_t* data, size_t size);
int fuzzBlockRules(const uint8_t* data, size_t size);
int fuzzMailReplies(const uint8_t* data, size_t size);
int fuzzSoundToolOutput(const uint8_t* data, size_t size);
