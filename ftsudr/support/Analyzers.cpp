/*
 * Resolves an analyzer name to its properties, its stop words or a ready Lucene analyzer. Each
 * lookup asks the built-in factory first and turns to the FTS$ tables only for names that the
 * factory does not know, so a built-in name wins over a table row of the same name. A user
 * analyzer is a built-in base plus its own stop words, and createAnalyzer joins the two through
 * the other lookups. The queries run in the attachment and transaction that the caller passes, and
 * the name is bound as a parameter, never put into the SQL text.
 */
#include "ftsudr/support/Analyzers.h"

#include "ftsudr/support/FtsUdr.h"
#include "ftsudr/support/Messages.h"

#include <lucene++/StringUtils.h>

#include <cstring>

namespace FTSMetadata {

namespace {

constexpr const char* SQL_ANALYZER_INFO = R"(
SELECT
    A.FTS$ANALYZER_NAME
  , A.FTS$BASE_ANALYZER
  , A.FTS$DESCRIPTION
FROM FTS$ANALYZERS A
WHERE A.FTS$ANALYZER_NAME = ?
)";

// COUNT(*) gives exactly one row even when nothing matches, so the answer lies in the number and
// not in whether a row came.
constexpr const char* SQL_HAS_ANALYZER = R"(
SELECT COUNT(*) AS CNT
FROM FTS$ANALYZERS A
WHERE A.FTS$ANALYZER_NAME = ?
)";

constexpr const char* SQL_STOP_WORDS = R"(
SELECT
    W.FTS$WORD
FROM FTS$STOP_WORDS W
WHERE W.FTS$ANALYZER_NAME = ?
)";

constexpr unsigned analyzerPrepareFlags = Firebird::IStatement::PREPARE_PREFETCH_METADATA;

// The fields have to follow the select list of SQL_ANALYZER_INFO in order and type. The
// description is part of the message for that reason, though getAnalyzerInfo does not read it.
FB_MESSAGE(AnalyzerInfoOutput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            analyzerName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), baseAnalyzer)(FB_BLOB,
                                                                                                        description));

} // namespace

AnalyzerRepository::AnalyzerRepository(Firebird::IMaster* master)
    : master(master), analyzerFactory(std::make_unique<FtsUDR::LuceneAnalyzerFactory>())
{}

AnalyzerRepository::~AnalyzerRepository() = default;

FtsUDR::AnalyzerInfo AnalyzerRepository::getAnalyzerInfo(Firebird::ThrowStatusWrapper* status,
                                                         Firebird::IAttachment* attachment,
                                                         Firebird::ITransaction* transaction, unsigned sqlDialect,
                                                         std::string_view analyzerName)
{
    // A built-in analyzer is answered without any database access.
    if (analyzerFactory->hasAnalyzer(analyzerName))
        return analyzerFactory->getAnalyzerInfo(status, analyzerName);
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, analyzerName, "Analyzer");
    AnalyzerInfoOutput output(status, master);
    Firebird::IStatement* statement =
        stmtAnalyzerInfo.prepare(status, attachment, transaction, sqlDialect, SQL_ANALYZER_INFO, analyzerPrepareFlags);
    // The callback sets this flag, as an empty result would otherwise look like an analyzer with
    // empty names.
    bool found = false;
    FtsUDR::AnalyzerInfo info;
    // Returning false from the callback stops after the first row. The texts are copied into info
    // there, while the output buffer still holds the row.
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           found = true;
                           info.analyzerName = FtsUDR::textOf(output->analyzerName, output->analyzerNameNull);
                           info.baseAnalyzer = FtsUDR::textOf(output->baseAnalyzer, output->baseAnalyzerNull);
                           return false;
                       });
    // The name is a view that need not end in a zero byte, so its length is passed along with
    // %.*s.
    if (!found)
        FtsUDR::throwException(status, "Analyzer \"%.*s\" not exists", int(analyzerName.size()), analyzerName.data());
    // Whether stop words are possible depends on the base alone, so it is asked of the factory and
    // not stored with the user analyzer.
    info.stopWordsSupported = analyzerFactory->isStopWordsSupported(info.baseAnalyzer);
    info.systemFlag = false;
    return info;
}

bool AnalyzerRepository::hasAnalyzer(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                     Firebird::ITransaction* transaction, unsigned sqlDialect,
                                     std::string_view analyzerName)
{
    if (analyzerFactory->hasAnalyzer(analyzerName))
        return true;
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, analyzerName, "Analyzer");
    return FtsUDR::countAboveZero(status, master, stmtHasAnalyzer, attachment, transaction, sqlDialect,
                                  SQL_HAS_ANALYZER, analyzerPrepareFlags, input);
}

// An unknown name gives an empty set and no error, just like a user analyzer without stop words.
// Callers that must tell the two apart have to ask getAnalyzerInfo or hasAnalyzer.
FtsUDR::StopWordSet AnalyzerRepository::getStopWords(Firebird::ThrowStatusWrapper* status,
                                                     Firebird::IAttachment* attachment,
                                                     Firebird::ITransaction* transaction, unsigned sqlDialect,
                                                     std::string_view analyzerName)
{
    if (analyzerFactory->hasAnalyzer(analyzerName))
        return analyzerFactory->getAnalyzerStopWords(status, analyzerName);
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, analyzerName, "Analyzer");
    FtsUDR::NameMessage output(status, master);
    Firebird::IStatement* statement =
        stmtStopWords.prepare(status, attachment, transaction, sqlDialect, SQL_STOP_WORDS, analyzerPrepareFlags);
    // A default-constructed Lucene++ set is null and cannot take words; newInstance makes a real,
    // empty one.
    FtsUDR::StopWordSet words = FtsUDR::StopWordSet::newInstance();
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           if (!output->nameNull) {
                               const std::string_view word = FtsUDR::textOf(output->name);
                               // The length is given explicitly because the view into the row
                               // buffer is not zero-terminated. A word that occurs twice is kept
                               // once, as this is a set.
                               words.add(Lucene::StringUtils::toUnicode(reinterpret_cast<const uint8_t*>(word.data()),
                                                                        int32_t(word.size())));
                           }
                           // Returning true asks for the next row, since all words are wanted.
                           return true;
                       });
    return words;
}

Lucene::AnalyzerPtr AnalyzerRepository::createAnalyzer(Firebird::ThrowStatusWrapper* status,
                                                       Firebird::IAttachment* attachment,
                                                       Firebird::ITransaction* transaction, unsigned sqlDialect,
                                                       std::string_view analyzerName)
{
    if (analyzerFactory->hasAnalyzer(analyzerName))
        return analyzerFactory->createAnalyzer(status, analyzerName);
    // This raises the error for an unknown name, which getStopWords below would not do.
    const FtsUDR::AnalyzerInfo info = getAnalyzerInfo(status, attachment, transaction, sqlDialect, analyzerName);
    // The base must be built in. A user analyzer cannot rest on another user analyzer, so no chain
    // or cycle has to be followed.
    if (!analyzerFactory->hasAnalyzer(info.baseAnalyzer))
        FtsUDR::throwException(status, "Base analyzer \"%s\" not exists", info.baseAnalyzer.c_str());
    const FtsUDR::StopWordSet stopWords = getStopWords(status, attachment, transaction, sqlDialect, analyzerName);
    if (!info.stopWordsSupported) {
        // SIMPLE, WHITESPACE, KEYWORD and CHINESE take no stop words: without
        // any the user analyzer is its base, with some it cannot be built.
        if (!stopWords.empty())
            FtsUDR::throwException(status,
                                   "Analyzer \"%.*s\" has stop words, but its base analyzer \"%s\" does not support "
                                   "stop words",
                                   int(analyzerName.size()), analyzerName.data(), info.baseAnalyzer.c_str());
        return analyzerFactory->createAnalyzer(status, info.baseAnalyzer);
    }
    // The set from the table is passed even when it is empty.
    return analyzerFactory->createAnalyzer(status, info.baseAnalyzer, stopWords);
}

} // namespace FTSMetadata
