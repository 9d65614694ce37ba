#pragma once

// English text for Lucene: the standard tokenizer, standard filter, lower case,
// stop words and Porter stemming, so that indexed and searched words are both
// reduced to their stems. Declared in Lucene's namespace as one of its analyzers.

// Lucene.h first: the other headers of Lucene++ rely on it.
#include <lucene++/Lucene.h>

#include <lucene++/Analyzer.h>

namespace Lucene {

class EnglishAnalyzer : public Analyzer
{
public:
    // With Lucene's English stop words.
    explicit EnglishAnalyzer(LuceneVersion::Version matchVersion);
    EnglishAnalyzer(LuceneVersion::Version matchVersion, HashSet<String> stopWords);
    // With the words of a file or a reader, one a line.
    EnglishAnalyzer(LuceneVersion::Version matchVersion, const String& stopwords);
    EnglishAnalyzer(LuceneVersion::Version matchVersion, const ReaderPtr& stopwords);
    ~EnglishAnalyzer() override;

    LUCENE_CLASS(EnglishAnalyzer);

    static const int32_t DEFAULT_MAX_TOKEN_LENGTH;

    static const HashSet<String> getDefaultStopSet();

    void setMaxTokenLength(int32_t length);
    int32_t getMaxTokenLength();

    TokenStreamPtr tokenStream(const String& fieldName, const ReaderPtr& reader) override;
    TokenStreamPtr reusableTokenStream(const String& fieldName, const ReaderPtr& reader) override;

protected:
    void ConstructAnalyser(LuceneVersion::Version matchVersion, HashSet<String> stopWords);

    HashSet<String> stopSet;
    bool replaceInvalidAcronym = false;
    bool enableStopPositionIncrements = false;
    LuceneVersion::Version matchVersion = LuceneVersion::LUCENE_CURRENT;
    int32_t maxTokenLength = 255;
};

// The chain of one thread, kept for reuse.
class EnglishAnalyzerSavedStreams : public LuceneObject
{
public:
    ~EnglishAnalyzerSavedStreams() override;

    LUCENE_CLASS(EnglishAnalyzerSavedStreams);

    StandardTokenizerPtr tokenizer;
    TokenStreamPtr filteredTokenStream;
};

typedef boost::shared_ptr<EnglishAnalyzer> EnglishAnalyzerPtr;
typedef boost::shared_ptr<EnglishAnalyzerSavedStreams> EnglishAnalyzerSavedStreamsPtr;

} // namespace Lucene
