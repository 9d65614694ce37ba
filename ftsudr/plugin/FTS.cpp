// The routines that work on texts with the analyzers: ftsAnalyze.

#include "ftsudr/plugin/FTS.h"

#include "ftsudr/support/Analyzers.h"

#include <lucene++/Analyzer.h>
#include <lucene++/LuceneException.h>
#include <lucene++/StringReader.h>
#include <lucene++/StringUtils.h>
#include <lucene++/TermAttribute.h>
#include <lucene++/TokenStream.h>

#include <limits>
#include <memory>

namespace {

// The analyzer that a NULL name stands for.
constexpr const char* defaultAnalyzer = "STANDARD";
// Longest term the output field holds: 8,191 characters take at most 32,764 bytes.
constexpr std::size_t maxTermCharacters = 8191;
// Size of the term field in bytes. At four bytes for the widest UTF-8 character, 32,765 / 4 leaves
// room for 8,191 whole characters.
constexpr unsigned freeTextBytes = 32765;

} // namespace

// ftsAnalyze: one row per term of the text, in the analyzer's order.
FB_UDR_BEGIN_PROCEDURE(ftsAnalyze)

FB_UDR_MESSAGE(InMessage,
               (FB_BLOB, text)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), analyzerName));
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(freeTextBytes, FtsUDR::CharSetUtf8), term));

// The repository belongs to the procedure object, so its executions share it instead of building
// one each.
FB_UDR_CONSTRUCTOR, analyzers(std::make_unique<FTSMetadata::AnalyzerRepository>(master)) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FTSMetadata::AnalyzerRepository> analyzers;

// Only prepares the token stream; the terms are produced one at a time while rows are fetched. A
// NULL text returns before a stream exists, and the fetch then ends without a row.
FB_UDR_EXECUTE_PROCEDURE
{
    if (in->textNull)
        return;
    const std::string analyzerName =
        in->analyzerNameNull ? std::string(defaultAnalyzer) : std::string(FtsUDR::textOf(in->analyzerName));
    FtsUDR::AutoRelease<Firebird::IAttachment> attachment(context->getAttachment(status));
    FtsUDR::AutoRelease<Firebird::ITransaction> transaction(context->getTransaction(status));
    const unsigned sqlDialect = FtsUDR::getSqlDialect(status, attachment.get());
    const std::string text = FtsUDR::readStringFromBlob(status, attachment.get(), transaction.get(), &in->text);
    // Lucene++ takes the length of a text as a 32-bit number.
    if (text.size() > std::size_t(std::numeric_limits<int32_t>::max()))
        FtsUDR::throwException(status, "Text of %zu bytes is too long to analyse", text.size());
    try {
        analyzer =
            procedure->analyzers->createAnalyzer(status, attachment.get(), transaction.get(), sqlDialect, analyzerName);
        // The length is given in bytes, not characters; the test above makes the narrowing to 32
        // bits lossless.
        const Lucene::ReaderPtr reader = Lucene::newLucene<Lucene::StringReader>(
            Lucene::StringUtils::toUnicode(reinterpret_cast<const uint8_t*>(text.data()), int32_t(text.size())));
        tokenStream = analyzer->tokenStream(L"", reader);
        // The stream refills this same attribute object at each step, so it is asked for once and
        // read again after each token.
        termAttribute = tokenStream->addAttribute<Lucene::TermAttribute>();
        tokenStream->reset();
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

// These three live in the result set, between execution and the last fetch, so each opened call
// walks its own stream.
Lucene::AnalyzerPtr analyzer;
Lucene::TokenStreamPtr tokenStream;
Lucene::TermAttributePtr termAttribute;

// One token becomes one row. A term beyond the limit raises an error instead of being cut, since a
// shortened term would look like a real one.
FB_UDR_FETCH_PROCEDURE
{
    if (!tokenStream || !tokenStream->incrementToken())
        return false;
    const Lucene::String term = termAttribute->term();
    if (term.size() > maxTermCharacters)
        FtsUDR::throwException(status, "Term size exceeds %zu characters", maxTermCharacters);
    FtsUDR::setText(out->term, out->termNull, Lucene::StringUtils::toUTF8(term));
    return true;
}

FB_UDR_END_PROCEDURE
