/*
 * Builds the token chain that turns English text into stems, and keeps one chain per thread for
 * reuse. The constructors differ only in where the stop words come from, and all end in
 * ConstructAnalyser, which fixes the settings that both stream methods read. tokenStream creates a
 * fresh chain on each call, while reusableTokenStream stores its chain with the analyzer and
 * afterwards only points the tokenizer at the new reader. Both build the same order of filters, so
 * a change to one chain belongs in the other too.
 */
#include "ftsudr/support/EnglishAnalyzer.h"

#include <lucene++/LowerCaseFilter.h>
#include <lucene++/PorterStemFilter.h>
#include <lucene++/StandardFilter.h>
#include <lucene++/StandardTokenizer.h>
#include <lucene++/StopAnalyzer.h>
#include <lucene++/StopFilter.h>
#include <lucene++/WordlistLoader.h>

namespace Lucene {

// The standard tokenizer drops a token longer than the limit instead of cutting it.
const int32_t EnglishAnalyzer::DEFAULT_MAX_TOKEN_LENGTH = 255;

EnglishAnalyzer::EnglishAnalyzer(LuceneVersion::Version matchVersion)
{
    ConstructAnalyser(matchVersion, StopAnalyzer::ENGLISH_STOP_WORDS_SET());
}

EnglishAnalyzer::EnglishAnalyzer(LuceneVersion::Version matchVersion, HashSet<String> stopWords)
{
    ConstructAnalyser(matchVersion, stopWords);
}

EnglishAnalyzer::EnglishAnalyzer(LuceneVersion::Version matchVersion, const String& stopwords)
{
    ConstructAnalyser(matchVersion, WordlistLoader::getWordSet(stopwords, L""));
}

EnglishAnalyzer::EnglishAnalyzer(LuceneVersion::Version matchVersion, const ReaderPtr& stopwords)
{
    ConstructAnalyser(matchVersion, WordlistLoader::getWordSet(stopwords, L""));
}

EnglishAnalyzer::~EnglishAnalyzer() {}

void EnglishAnalyzer::ConstructAnalyser(LuceneVersion::Version matchVersion, HashSet<String> stopWords)
{
    stopSet = stopWords;
    // The Lucene version decides whether a removed stop word leaves a gap in the positions. With
    // gaps, "state of art" puts "art" two positions after "state", which phrase queries notice.
    enableStopPositionIncrements = StopFilter::getEnablePositionIncrementsVersionDefault(matchVersion);
    replaceInvalidAcronym = LuceneVersion::onOrAfter(matchVersion, LuceneVersion::LUCENE_24);
    this->matchVersion = matchVersion;
    maxTokenLength = DEFAULT_MAX_TOKEN_LENGTH;
}

const HashSet<String> EnglishAnalyzer::getDefaultStopSet()
{
    return StopAnalyzer::ENGLISH_STOP_WORDS_SET();
}

void EnglishAnalyzer::setMaxTokenLength(int32_t length)
{
    // Takes effect with the next stream requested, including a reused one, because both stream
    // methods pass the limit on.
    maxTokenLength = length;
}

int32_t EnglishAnalyzer::getMaxTokenLength()
{
    return maxTokenLength;
}

TokenStreamPtr EnglishAnalyzer::tokenStream(const String&, const ReaderPtr& reader)
{
    // The order matters: the stop filter compares with lower-case words, and the Porter stemmer
    // expects lower-case input and must not alter words before they are matched. "The Cats"
    // becomes "the", "cats", then loses "the" and ends as "cat".
    StandardTokenizerPtr tokenizer = newLucene<StandardTokenizer>(matchVersion, reader);
    tokenizer->setMaxTokenLength(maxTokenLength);
    TokenStreamPtr result = newLucene<StandardFilter>(tokenizer);
    result = newLucene<LowerCaseFilter>(result);
    result = newLucene<StopFilter>(enableStopPositionIncrements, result, stopSet);
    return newLucene<PorterStemFilter>(result);
}

TokenStreamPtr EnglishAnalyzer::reusableTokenStream(const String&, const ReaderPtr& reader)
{
    // The cast gives null on a thread's first call, which selects the building branch.
    EnglishAnalyzerSavedStreamsPtr streams =
        boost::dynamic_pointer_cast<EnglishAnalyzerSavedStreams>(getPreviousTokenStream());
    if (!streams) {
        streams = newLucene<EnglishAnalyzerSavedStreams>();
        setPreviousTokenStream(streams);
        streams->tokenizer = newLucene<StandardTokenizer>(matchVersion, reader);
        TokenStreamPtr chain = newLucene<StandardFilter>(streams->tokenizer);
        chain = newLucene<LowerCaseFilter>(chain);
        chain = newLucene<StopFilter>(enableStopPositionIncrements, chain, stopSet);
        streams->filteredTokenStream = newLucene<PorterStemFilter>(chain);
    } else {
        // The filters pull from this same tokenizer, so a new reader here feeds the whole chain.
        streams->tokenizer->reset(reader);
    }
    // Set on every call, so that a limit changed since the chain was built reaches it.
    streams->tokenizer->setMaxTokenLength(maxTokenLength);
    streams->tokenizer->setReplaceInvalidAcronym(replaceInvalidAcronym);
    return streams->filteredTokenStream;
}

EnglishAnalyzerSavedStreams::~EnglishAnalyzerSavedStreams() {}

} // namespace Lucene
