/*
 * Builds a catalogue that maps each analyzer name to callables: one makes the analyzer with its
 * defaults, one with a given stop-word set, and one yields the default set. The constructor fills
 * the map through three helper templates and functions; the other methods are const and only read
 * it. Methods that need an existing analyzer go through entry, which throws for an unknown name,
 * while the two yes-or-no queries answer false. Stop-word sets are copied on their way in and out,
 * because a Lucene::HashSet is a handle to shared data.
 */
#include "ftsudr/support/LuceneAnalyzerFactory.h"

#include "ftsudr/support/EnglishAnalyzer.h"
#include "ftsudr/support/FtsUdr.h"

#include <lucene++/ArabicAnalyzer.h>
#include <lucene++/BrazilianAnalyzer.h>
#include <lucene++/CJKAnalyzer.h>
#include <lucene++/ChineseAnalyzer.h>
#include <lucene++/CzechAnalyzer.h>
#include <lucene++/DutchAnalyzer.h>
#include <lucene++/FrenchAnalyzer.h>
#include <lucene++/GermanAnalyzer.h>
#include <lucene++/GreekAnalyzer.h>
#include <lucene++/KeywordAnalyzer.h>
#include <lucene++/PersianAnalyzer.h>
#include <lucene++/RussianAnalyzer.h>
#include <lucene++/SimpleAnalyzer.h>
#include <lucene++/SnowballAnalyzer.h>
#include <lucene++/StandardAnalyzer.h>
#include <lucene++/StopAnalyzer.h>
#include <lucene++/WhitespaceAnalyzer.h>

#include <algorithm>
#include <cctype>

namespace FtsUDR {

namespace {

// The compatibility value that every analyzer of the catalogue is built with.
constexpr Lucene::LuceneVersion::Version analyzerVersion = Lucene::LuceneVersion::LUCENE_CURRENT;
// The build stops when a Lucene++ release gives LUCENE_CURRENT another number, so a change of the
// compatibility value cannot slip in unnoticed.
static_assert(analyzerVersion == 7);

using Factory = LuceneAnalyzerFactory::AnalyzerFactory;

// Lucene++ 3.0.8's DutchAnalyzer built with a stop-word set leaves its stemming
// dictionary unmade and crashes in initialize() (measured): built with its
// defaults, then given the set.
class DutchAnalyzerWithStopWords : public Lucene::DutchAnalyzer
{
public:
    DutchAnalyzerWithStopWords(Lucene::LuceneVersion::Version version, Lucene::HashSet<Lucene::String> stopWords)
        : Lucene::DutchAnalyzer(version), ownStopWords(std::move(stopWords))
    {}

    // newLucene calls initialize() after the constructor has finished. The base version must run
    // first to make the stemming dictionary; after it the default stop words are replaced by the
    // given ones.
    void initialize() override
    {
        Lucene::DutchAnalyzer::initialize();
        stoptable = ownStopWords;
    }

private:
    // Holds the given set from construction until initialize() puts it in place.
    Lucene::HashSet<Lucene::String> ownStopWords;
};

// A default-constructed Lucene::HashSet is a null handle without a container. newInstance gives a
// real set with no elements, which can be iterated.
StopWordSet emptyStopWords()
{
    return StopWordSet::newInstance();
}

// An analyzer class with the constructors (version) and (version, stop words);
// WithStopWords builds the second where it differs.
template <class T, class WithStopWords = T> Factory withStopWords(std::function<StopWordSet()> defaults)
{
    // Each call makes a new analyzer, so none is shared between callers. T serves the defaults and
    // WithStopWords only an explicit set: for DUTCH these are Lucene::DutchAnalyzer and
    // DutchAnalyzerWithStopWords.
    return Factory{[] { return Lucene::AnalyzerPtr(Lucene::newLucene<T>(analyzerVersion)); },
                   [](StopWordSet stopWords) {
                       return Lucene::AnalyzerPtr(Lucene::newLucene<WithStopWords>(analyzerVersion, stopWords));
                   },
                   std::move(defaults), true};
}

// An analyzer class with only a constructor without arguments.
template <class T> Factory withoutStopWords()
{
    // The empty pointer from the second callable is what createAnalyzer tests to refuse stop
    // words; the false flag gives the same answer to callers that ask beforehand. The two must
    // agree.
    return Factory{[] { return Lucene::AnalyzerPtr(Lucene::newLucene<T>()); },
                   [](StopWordSet) { return Lucene::AnalyzerPtr(); }, emptyStopWords, false};
}

// A Snowball stemmer, with the stop words of a language analyzer or none.
Factory snowball(const wchar_t* stemmer, std::function<StopWordSet()> defaults)
{
    // The lambdas outlive this call, so they capture this string by value.
    const Lucene::String name(stemmer);
    Factory factory;
    // A std::function made from nullptr is empty and tests false. Thus snowball(L"danish",
    // nullptr) takes the else branch: no stop words in the analyzer and an empty default set.
    if (defaults) {
        factory.makeAnalyzer = [name, defaults] {
            // The default set is fetched when an analyzer is made, not when the catalogue is
            // built.
            return Lucene::AnalyzerPtr(Lucene::newLucene<Lucene::SnowballAnalyzer>(analyzerVersion, name, defaults()));
        };
        factory.makeDefaultStopWords = defaults;
    } else {
        factory.makeAnalyzer = [name] {
            return Lucene::AnalyzerPtr(Lucene::newLucene<Lucene::SnowballAnalyzer>(analyzerVersion, name));
        };
        factory.makeDefaultStopWords = emptyStopWords;
    }
    factory.makeAnalyzerWithStopWords = [name](StopWordSet stopWords) {
        return Lucene::AnalyzerPtr(Lucene::newLucene<Lucene::SnowballAnalyzer>(analyzerVersion, name, stopWords));
    };
    // True for every stemmer, even one without default words: SNOWBALL(DANISH) starts with none
    // but accepts a given set.
    factory.stopWordsSupported = true;
    return factory;
}

StopWordSet englishStopWords()
{
    return Lucene::StopAnalyzer::ENGLISH_STOP_WORDS_SET();
}

// Copying the handle alone would let a caller who adds a word change the set that Lucene or
// another analyzer uses. Filling a new set from the range cuts that link. A null handle has no
// range to read, so it becomes an empty set.
StopWordSet copyOf(const StopWordSet& stopWords)
{
    return stopWords ? StopWordSet::newInstance(stopWords.begin(), stopWords.end()) : emptyStopWords();
}

} // namespace

// std::toupper accepts only EOF and values that fit unsigned char. A plain char above 127 may be
// negative, hence the unsigned parameters and the casts in the caller.
bool ci_less::nocase_compare::operator()(unsigned char left, unsigned char right) const
{
    return std::toupper(left) < std::toupper(right);
}

// Two names count as the same map key when neither is less than the other, so "cjk" finds "CJK".
// For "stop" and "STANDARD" the first two letters tie, then A comes before O and STANDARD sorts
// first. A name that is a prefix of another sorts before it.
bool ci_less::operator()(std::string_view left, std::string_view right) const
{
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return nocase_compare()(static_cast<unsigned char>(a), static_cast<unsigned char>(b));
    });
}

// emplace keeps the first entry for a key and ignores a later one, so a new name must differ from
// the existing ones by more than case.
LuceneAnalyzerFactory::LuceneAnalyzerFactory()
{
    analyzers.emplace("STANDARD", withStopWords<Lucene::StandardAnalyzer>(englishStopWords));
    analyzers.emplace("SIMPLE", withoutStopWords<Lucene::SimpleAnalyzer>());
    analyzers.emplace("WHITESPACE", withoutStopWords<Lucene::WhitespaceAnalyzer>());
    analyzers.emplace("KEYWORD", withoutStopWords<Lucene::KeywordAnalyzer>());
    analyzers.emplace("STOP", withStopWords<Lucene::StopAnalyzer>(englishStopWords));
    analyzers.emplace("ARABIC", withStopWords<Lucene::ArabicAnalyzer>(Lucene::ArabicAnalyzer::getDefaultStopSet));
    analyzers.emplace("BRAZILIAN",
                      withStopWords<Lucene::BrazilianAnalyzer>(Lucene::BrazilianAnalyzer::getDefaultStopSet));
    analyzers.emplace("CHINESE", withoutStopWords<Lucene::ChineseAnalyzer>());
    analyzers.emplace("CJK", withStopWords<Lucene::CJKAnalyzer>(Lucene::CJKAnalyzer::getDefaultStopSet));
    analyzers.emplace("CZECH", withStopWords<Lucene::CzechAnalyzer>(Lucene::CzechAnalyzer::getDefaultStopSet));
    // The one entry that names a separate class for explicit stop words.
    analyzers.emplace("DUTCH", withStopWords<Lucene::DutchAnalyzer, DutchAnalyzerWithStopWords>(
                                   Lucene::DutchAnalyzer::getDefaultStopSet));
    analyzers.emplace("ENGLISH", withStopWords<Lucene::EnglishAnalyzer>(Lucene::EnglishAnalyzer::getDefaultStopSet));
    analyzers.emplace("FRENCH", withStopWords<Lucene::FrenchAnalyzer>(Lucene::FrenchAnalyzer::getDefaultStopSet));
    analyzers.emplace("GERMAN", withStopWords<Lucene::GermanAnalyzer>(Lucene::GermanAnalyzer::getDefaultStopSet));
    analyzers.emplace("GREEK", withStopWords<Lucene::GreekAnalyzer>(Lucene::GreekAnalyzer::getDefaultStopSet));
    analyzers.emplace("PERSIAN", withStopWords<Lucene::PersianAnalyzer>(Lucene::PersianAnalyzer::getDefaultStopSet));
    analyzers.emplace("RUSSIAN", withStopWords<Lucene::RussianAnalyzer>(Lucene::RussianAnalyzer::getDefaultStopSet));
    analyzers.emplace("SNOWBALL(DANISH)", snowball(L"danish", nullptr));
    analyzers.emplace("SNOWBALL(DUTCH)", snowball(L"dutch", Lucene::DutchAnalyzer::getDefaultStopSet));
    analyzers.emplace("SNOWBALL(ENGLISH)", snowball(L"english", englishStopWords));
    analyzers.emplace("SNOWBALL(FINNISH)", snowball(L"finnish", nullptr));
    analyzers.emplace("SNOWBALL(FRENCH)", snowball(L"french", Lucene::FrenchAnalyzer::getDefaultStopSet));
    analyzers.emplace("SNOWBALL(GERMAN)", snowball(L"german", Lucene::GermanAnalyzer::getDefaultStopSet));
    analyzers.emplace("SNOWBALL(HUNGARIAN)", snowball(L"hungarian", nullptr));
    analyzers.emplace("SNOWBALL(ITALIAN)", snowball(L"italian", nullptr));
    analyzers.emplace("SNOWBALL(NORWEGIAN)", snowball(L"norwegian", nullptr));
    // The Porter algorithm stems English, so this entry shares the English stop words.
    analyzers.emplace("SNOWBALL(PORTER)", snowball(L"porter", englishStopWords));
    analyzers.emplace("SNOWBALL(PORTUGUESE)", snowball(L"portuguese", nullptr));
    analyzers.emplace("SNOWBALL(ROMANIAN)", snowball(L"romanian", nullptr));
    analyzers.emplace("SNOWBALL(RUSSIAN)", snowball(L"russian", Lucene::RussianAnalyzer::getDefaultStopSet));
    analyzers.emplace("SNOWBALL(SPANISH)", snowball(L"spanish", nullptr));
    analyzers.emplace("SNOWBALL(SWEDISH)", snowball(L"swedish", nullptr));
    analyzers.emplace("SNOWBALL(TURKISH)", snowball(L"turkish", nullptr));
}

// The returned reference points into the map and stays valid while the factory lives, because map
// nodes do not move and no method removes one.
const LuceneAnalyzerFactory::AnalyzerFactory& LuceneAnalyzerFactory::entry(Firebird::ThrowStatusWrapper* status,
                                                                           std::string_view name) const
{
    // is_transparent in ci_less lets find compare the string_view with the keys directly, without
    // building a std::string.
    const auto found = analyzers.find(name);
    // The name may lack a terminating NUL, so the message prints it with an explicit length.
    if (found == analyzers.end())
        throwException(status, "Analyzer \"%.*s\" not found.", int(name.size()), name.data());
    return found->second;
}

bool LuceneAnalyzerFactory::hasAnalyzer(std::string_view name) const
{
    return analyzers.find(name) != analyzers.end();
}

// False means either an unknown name or an analyzer without stop words; hasAnalyzer tells the two
// apart.
bool LuceneAnalyzerFactory::isStopWordsSupported(std::string_view name) const
{
    const auto found = analyzers.find(name);
    return found != analyzers.end() && found->second.stopWordsSupported;
}

Lucene::AnalyzerPtr LuceneAnalyzerFactory::createAnalyzer(Firebird::ThrowStatusWrapper* status,
                                                          std::string_view name) const
{
    return entry(status, name).makeAnalyzer();
}

Lucene::AnalyzerPtr LuceneAnalyzerFactory::createAnalyzer(Firebird::ThrowStatusWrapper* status, std::string_view name,
                                                          const StopWordSet& stopWords) const
{
    // An unknown name has already thrown in entry, so an empty result here means a known analyzer
    // such as KEYWORD that takes no stop words. Because the set is copied, later changes to the
    // caller's set do not reach the analyzer.
    const Lucene::AnalyzerPtr analyzer = entry(status, name).makeAnalyzerWithStopWords(copyOf(stopWords));
    // An empty analyzer would be used as one by every caller and end the engine.
    if (!analyzer)
        throwException(status, "Analyzer \"%.*s\" does not support stop words.", int(name.size()), name.data());
    return analyzer;
}

// The result is unordered; getAnalyzerInfos is the one that keeps the catalogue's order.
std::unordered_set<std::string> LuceneAnalyzerFactory::getAnalyzerNames() const
{
    std::unordered_set<std::string> names;
    for (const auto& [name, factory] : analyzers)
        names.insert(name);
    return names;
}

AnalyzerInfo LuceneAnalyzerFactory::getAnalyzerInfo(Firebird::ThrowStatusWrapper* status, std::string_view name) const
{
    // A lookup of "standard" reports "standard", not the catalogue's "STANDARD". The system flag
    // is constantly true, since the catalogue holds no user analyzers.
    return AnalyzerInfo{std::string(name), {}, entry(status, name).stopWordsSupported, true};
}

std::list<AnalyzerInfo> LuceneAnalyzerFactory::getAnalyzerInfos() const
{
    std::list<AnalyzerInfo> infos;
    for (const auto& [name, factory] : analyzers)
        infos.push_back(AnalyzerInfo{name, {}, factory.stopWordsSupported, true});
    return infos;
}

// An analyzer without stop words gives an empty set, not an error. The caller owns the copy and
// may change it.
StopWordSet LuceneAnalyzerFactory::getAnalyzerStopWords(Firebird::ThrowStatusWrapper* status,
                                                        std::string_view name) const
{
    return copyOf(entry(status, name).makeDefaultStopWords());
}

} // namespace FtsUDR
