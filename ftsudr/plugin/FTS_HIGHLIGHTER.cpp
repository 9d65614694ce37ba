// The routines that mark the terms of a query in a text the caller passes:
// bestFragementHighligh (the best fragment) and bestFragementsHighligh (the
// best fragments as rows). Neither reads an index.

#include "ftsudr/plugin/FTS.h"

#include "ftsudr/support/Analyzers.h"
#include "ftsudr/support/LuceneText.h"

#include <lucene++/Analyzer.h>
#include <lucene++/Highlighter.h>
#include <lucene++/LuceneException.h>
#include <lucene++/Query.h>
#include <lucene++/QueryParser.h>
#include <lucene++/QueryScorer.h>
#include <lucene++/SimpleHTMLFormatter.h>
#include <lucene++/SimpleSpanFragmenter.h>

#include <memory>
#include <string>

namespace {

// Size in bytes of the query and fragment fields; 8,191 characters of four bytes take 32,764 and
// still fit.
constexpr unsigned fragmentBytes = 32765;
// Bytes, not characters: a tag of four-byte characters can hold 50 of them.
constexpr unsigned tagBytes = 200;
// Bounds both the size a caller may ask for and the length of a finished fragment.
constexpr int maxFragmentCharacters = 8191;
constexpr const char* highlightDefaultAnalyzer = "STANDARD";

// What both routines take besides the text, as the caller gave it.
struct HighlightRequest
{
    std::string query;
    std::string analyzerName;
    std::string fieldName;
    std::string leftTag;
    std::string rightTag;
    int fragmentSize = 0;
};

// A template because the two routines have message types of their own, which share these field
// names. The strings are copied out of the engine's buffer, so the request does not depend on it
// afterwards.
template <class Message> HighlightRequest requestOf(const Message* in)
{
    HighlightRequest request;
    request.query = FtsUDR::textOf(in->query, in->queryNull);
    // A NULL name selects the default here, so createAnalyzer() is always given the name to use.
    request.analyzerName =
        in->analyzerNameNull ? std::string(highlightDefaultAnalyzer) : std::string(FtsUDR::textOf(in->analyzerName));
    request.fieldName = FtsUDR::textOf(in->fieldName, in->fieldNameNull);
    request.leftTag = FtsUDR::textOf(in->leftTag, in->leftTagNull);
    request.rightTag = FtsUDR::textOf(in->rightTag, in->rightTagNull);
    request.fragmentSize = in->fragmentSize;
    return request;
}

// The upper bound first, then the lower one; the two routines word the upper one differently.
void checkFragmentSize(FB_UDR_STATUS_TYPE* status, int fragmentSize, const char* tooLarge)
{
    // A size of 9000 gets the caller's wording and 0 the common one; 1 and 8191 both pass.
    if (fragmentSize > maxFragmentCharacters)
        FtsUDR::throwException(status, "%s", tooLarge);
    if (fragmentSize < 1)
        FtsUDR::throwException(status, "Fragment size must be greater than 0");
}

// The highlighter of the request with the analyzer it parses the query with.
struct PreparedHighlighter
{
    // Returned together because the text has to be split by the same analyzer as the query;
    // otherwise their terms might not match.
    Lucene::AnalyzerPtr analyzer;
    Lucene::HighlighterPtr highlighter;
};

// Builds the chain from the query text to a ready highlighter. Creating the analyzer and parsing
// the query can throw Lucene exceptions, which are not caught here, so both routines call this
// inside their try block.
PreparedHighlighter prepareHighlighter(FB_UDR_STATUS_TYPE* status, FTSMetadata::AnalyzerRepository& analyzers,
                                       const FtsUDR::CallContext& call, const HighlightRequest& request)
{
    PreparedHighlighter prepared;
    prepared.analyzer = analyzers.createAnalyzer(status, call.attachment.get(), call.transaction.get(), call.sqlDialect,
                                                 request.analyzerName);
    // The requested field is the parser's default: it applies to query terms that name no field
    // themselves.
    const Lucene::QueryParserPtr parser = Lucene::newLucene<Lucene::QueryParser>(
        Lucene::LuceneVersion::LUCENE_CURRENT, FtsUDR::toLuceneString(status, request.fieldName), prepared.analyzer);
    const Lucene::QueryPtr query = parser->parse(FtsUDR::toLuceneString(status, request.query));
    const Lucene::FormatterPtr formatter = Lucene::newLucene<Lucene::SimpleHTMLFormatter>(
        FtsUDR::toLuceneString(status, request.leftTag), FtsUDR::toLuceneString(status, request.rightTag));
    // One scorer serves both the highlighter and the fragmenter, so the places where the text is
    // cut follow the same query matches that are marked.
    const Lucene::QueryScorerPtr scorer = Lucene::newLucene<Lucene::QueryScorer>(query);
    prepared.highlighter = Lucene::newLucene<Lucene::Highlighter>(formatter, scorer);
    // Replaces the highlighter's default fragmenter. The size is a target for cutting, not a
    // strict limit on the result.
    prepared.highlighter->setTextFragmenter(
        Lucene::newLucene<Lucene::SimpleSpanFragmenter>(scorer, request.fragmentSize));
    return prepared;
}

// A fragment into the result field; one longer than 8,191 characters is refused.
template <unsigned N>
void writeFragment(FB_UDR_STATUS_TYPE* status, Firebird::FbVarChar<N>& field, ISC_SHORT& null,
                   const Lucene::String& fragment)
{
    // Needed although the requested size was checked before: the tags around each match add to the
    // length, so a fragment cut near 8,191 characters can grow past the field.
    if (fragment.size() > std::size_t(maxFragmentCharacters))
        FtsUDR::throwException(status, "Fragment size exceeds %d characters", maxFragmentCharacters);
    FtsUDR::setText(field, null, FtsUDR::toUtf8(fragment));
}

} // namespace

// bestFragementHighligh: the best fragment of the text for the query, or NULL
// when nothing in it matches; NULL for a NULL text, whatever the rest.
FB_UDR_BEGIN_FUNCTION(bestFragementHighligh)

FB_UDR_MESSAGE(InMessage,
               (FB_BLOB, text)(FB_INTL_VARCHAR(fragmentBytes, FtsUDR::CharSetUtf8),
                               query)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), analyzerName)(
                   FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                   fieldName)(FB_SMALLINT, fragmentSize)(FB_INTL_VARCHAR(tagBytes, FtsUDR::CharSetUtf8),
                                                         leftTag)(FB_INTL_VARCHAR(tagBytes, FtsUDR::CharSetUtf8),
                                                                  rightTag));
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(fragmentBytes, FtsUDR::CharSetUtf8), fragment));

// One repository for the function object, used by each of its calls.
FB_UDR_CONSTRUCTOR, analyzers(std::make_unique<FTSMetadata::AnalyzerRepository>(master)) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FTSMetadata::AnalyzerRepository> analyzers;

// The result is set to NULL first and changed only when a fragment is found. A NULL text returns
// before the request is read, so even an invalid fragment size raises no error then.
FB_UDR_EXECUTE_FUNCTION
{
    const FtsUDR::CallContext call(status, context);
    out->fragmentNull = FB_TRUE;
    if (in->textNull)
        return;
    const std::string text =
        FtsUDR::readStringFromBlob(status, call.attachment.get(), call.transaction.get(), &in->text);
    const HighlightRequest request = requestOf(in);
    checkFragmentSize(status, request.fragmentSize, "Fragment size cannot exceeds 8191 characters");
    try {
        const PreparedHighlighter prepared = prepareHighlighter(status, *analyzers, call, request);
        // An empty fragment means that nothing matched; the result then keeps the NULL set at the
        // start.
        const Lucene::String fragment = prepared.highlighter->getBestFragment(
            prepared.analyzer, FtsUDR::toLuceneString(status, request.fieldName), FtsUDR::toLuceneString(status, text));
        if (!fragment.empty())
            writeFragment(status, out->fragment, out->fragmentNull, fragment);
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

FB_UDR_END_FUNCTION

// bestFragementsHighligh: the best fragments, at most the number asked for,
// as rows in the highlighter's order; a NULL text is an empty one.
FB_UDR_BEGIN_PROCEDURE(bestFragementsHighligh)

FB_UDR_MESSAGE(InMessage,
               (FB_BLOB, text)(FB_INTL_VARCHAR(fragmentBytes, FtsUDR::CharSetUtf8),
                               query)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                      analyzerName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                                    fieldName)(FB_SMALLINT, fragmentSize)(FB_INTEGER, maxNumFragments)(
                   FB_INTL_VARCHAR(tagBytes, FtsUDR::CharSetUtf8),
                   leftTag)(FB_INTL_VARCHAR(tagBytes, FtsUDR::CharSetUtf8), rightTag));
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(fragmentBytes, FtsUDR::CharSetUtf8), fragment));

// Owned by the procedure, not by the result set, which is why the execution below reaches it
// through the procedure pointer.
FB_UDR_CONSTRUCTOR, analyzers(std::make_unique<FTSMetadata::AnalyzerRepository>(master)) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FTSMetadata::AnalyzerRepository> analyzers;

// Computes all fragments at once, and the fetch only hands them out. Unlike the function above, a
// NULL text does not end the call early, so the fragment size is still checked and the query still
// parsed.
FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    out->fragmentNull = FB_TRUE;
    const std::string text = FtsUDR::readStringFromBlob(status, call.attachment.get(), call.transaction.get(),
                                                        in->textNull ? nullptr : &in->text);
    const HighlightRequest request = requestOf(in);
    checkFragmentSize(status, request.fragmentSize, "Fragment size cannot exceed 8191 characters");
    try {
        const PreparedHighlighter prepared = prepareHighlighter(status, *procedure->analyzers, call, request);
        // Kept in the result set, because the rows are fetched after this block and its
        // highlighter are gone.
        fragments =
            prepared.highlighter->getBestFragments(prepared.analyzer, FtsUDR::toLuceneString(status, request.fieldName),
                                                   FtsUDR::toLuceneString(status, text), in->maxNumFragments);
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

// Unset until the execution fills it; the fetch tests for that before it asks for the size.
Lucene::Collection<Lucene::String> fragments;
// Index of the next fragment to hand out, kept between fetches.
int32_t position = 0;

// With three fragments, positions 0, 1 and 2 give a row each, and the fourth call finds 3 >= 3 and
// ends the set. An empty fragment still takes up a row, with NULL in it, so the row count matches
// the collection.
FB_UDR_FETCH_PROCEDURE
{
    out->fragmentNull = FB_TRUE;
    if (!fragments || position >= fragments.size())
        return false;
    const Lucene::String& fragment = fragments[position];
    if (!fragment.empty())
        writeFragment(status, out->fragment, out->fragmentNull, fragment);
    ++position;
    return true;
}

FB_UDR_END_PROCEDURE
