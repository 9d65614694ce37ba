#pragma once

// The fixed catalogue of system analyzers: the Lucene analyzers that the plug-in
// offers under fixed names, whether each takes a stop-word set in place of its
// default one, and that default set. Names are found without regard to the case
// of ASCII letters.

#include <firebird/Interface.h>

#include <lucene++/Lucene.h>

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

namespace FtsUDR {

using StopWordSet = Lucene::HashSet<Lucene::String>;

// Byte-wise "less than" after toupper on every byte.
struct ci_less
{
    using is_transparent = void;

    struct nocase_compare
    {
        bool operator()(unsigned char left, unsigned char right) const;
    };

    bool operator()(std::string_view left, std::string_view right) const;
};

struct AnalyzerInfo
{
    std::string analyzerName;
    // The system analyzer a user analyzer is built on; empty for a system analyzer.
    std::string baseAnalyzer;
    bool stopWordsSupported = false;
    bool systemFlag = false;
};

class LuceneAnalyzerFactory
{
public:
    struct AnalyzerFactory
    {
        std::function<Lucene::AnalyzerPtr()> makeAnalyzer;
        // Empty result for an analyzer that takes no stop words.
        std::function<Lucene::AnalyzerPtr(StopWordSet)> makeAnalyzerWithStopWords;
        std::function<StopWordSet()> makeDefaultStopWords;
        bool stopWordsSupported = false;
    };

    LuceneAnalyzerFactory();

    bool hasAnalyzer(std::string_view name) const;
    bool isStopWordsSupported(std::string_view name) const;

    // A new analyzer with its default stop words; "Analyzer "%s" not found." for an unknown name.
    Lucene::AnalyzerPtr createAnalyzer(Firebird::ThrowStatusWrapper* status, std::string_view name) const;
    // A new analyzer with the given stop words in place of its default ones; an
    // analyzer that takes no stop words is refused with "Analyzer "%s" does not
    // support stop words."
    Lucene::AnalyzerPtr createAnalyzer(Firebird::ThrowStatusWrapper* status, std::string_view name,
                                       const StopWordSet& stopWords) const;

    std::unordered_set<std::string> getAnalyzerNames() const;
    // The name exactly as passed.
    AnalyzerInfo getAnalyzerInfo(Firebird::ThrowStatusWrapper* status, std::string_view name) const;
    // Every analyzer in the catalogue's order, with the catalogue's spelling.
    std::list<AnalyzerInfo> getAnalyzerInfos() const;
    StopWordSet getAnalyzerStopWords(Firebird::ThrowStatusWrapper* status, std::string_view name) const;

private:
    const AnalyzerFactory& entry(Firebird::ThrowStatusWrapper* status, std::string_view name) const;

    std::map<std::string, AnalyzerFactory, ci_less> analyzers;
};

} // namespace FtsUDR
