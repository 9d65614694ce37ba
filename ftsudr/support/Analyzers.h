#pragma once

// Turns an analyzer name into a Lucene analyzer: a system analyzer of the
// catalogue, or a user analyzer of FTS$ANALYZERS built from its system base
// analyzer with its own stop words from FTS$STOP_WORDS. Only reads the tables.

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/LuceneAnalyzerFactory.h"

#include <firebird/Interface.h>

#include <memory>
#include <string_view>

namespace FTSMetadata {

// Names of user analyzers are at most 252 bytes; a longer one is refused with
// "Analyzer name is longer than 252 bytes" before any statement runs.
class AnalyzerRepository
{
public:
    explicit AnalyzerRepository(Firebird::IMaster* master);
    ~AnalyzerRepository();

    // "Analyzer "%s" not exists" for a name that is neither system nor user analyzer.
    FtsUDR::AnalyzerInfo getAnalyzerInfo(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                         Firebird::ITransaction* transaction, unsigned sqlDialect,
                                         std::string_view analyzerName);
    bool hasAnalyzer(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                     Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view analyzerName);
    // The default set of a system analyzer, the stored words of any other name.
    FtsUDR::StopWordSet getStopWords(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                     Firebird::ITransaction* transaction, unsigned sqlDialect,
                                     std::string_view analyzerName);
    // A new analyzer. A user analyzer whose base is no system analyzer fails
    // with "Base analyzer "%s" not exists"; one that has stop words but whose
    // base takes none fails with an error that names it.
    Lucene::AnalyzerPtr createAnalyzer(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                       Firebird::ITransaction* transaction, unsigned sqlDialect,
                                       std::string_view analyzerName);

private:
    Firebird::IMaster* master;
    std::unique_ptr<FtsUDR::LuceneAnalyzerFactory> analyzerFactory;
    FtsUDR::CachedStatement stmtAnalyzerInfo;
    FtsUDR::CachedStatement stmtHasAnalyzer;
    FtsUDR::CachedStatement stmtStopWords;
};

} // namespace FTSMetadata
