// The routines that show the settings and the analyzers of the full-text
// indexes: getFTSDirectory, systemAnalyzers, getSystemAnalyzer,
// hasSystemAnalyzer and getAnalyzerStopWords. They only read.

#include "ftsudr/plugin/FTS.h"

#include "ftsudr/support/Analyzers.h"
#include "ftsudr/support/FTSUtils.h"
#include "ftsudr/support/LuceneAnalyzerFactory.h"

#include <lucene++/StringUtils.h>

#include <list>
#include <memory>

namespace {

constexpr unsigned directoryBytes = 1020;

// The row of one system analyzer: its name and whether it takes stop words.
FB_UDR_MESSAGE(AnalyzerRow, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                             analyzerName)(FB_BOOLEAN, stopWordsSupported));

void writeAnalyzerRow(AnalyzerRow::Type* out, const FtsUDR::AnalyzerInfo& info)
{
    FtsUDR::setText(out->analyzerName, out->analyzerNameNull, info.analyzerName);
    FtsUDR::setBoolean(out->stopWordsSupported, out->stopWordsSupportedNull, info.stopWordsSupported);
}

} // namespace

// getFTSDirectory: the full-text directory of the database, as the settings name it.
FB_UDR_BEGIN_FUNCTION(getFTSDirectory)

FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(directoryBytes, FtsUDR::CharSetUtf8), directory));

FTS_UDR_UTF8_CHARSET

FB_UDR_EXECUTE_FUNCTION
{
    const std::filesystem::path directory = FtsUDR::getFtsDirectory(status, context);
    FtsUDR::setText(out->directory, out->directoryNull, directory.native());
}

FB_UDR_END_FUNCTION

// systemAnalyzers: every system analyzer with its stop-word flag, in the catalogue's order.
FB_UDR_BEGIN_PROCEDURE(systemAnalyzers)

using OutMessage = AnalyzerRow;

FB_UDR_CONSTRUCTOR, analyzerFactory(std::make_unique<FtsUDR::LuceneAnalyzerFactory>()) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FtsUDR::LuceneAnalyzerFactory> analyzerFactory;

FB_UDR_EXECUTE_PROCEDURE
{
    infos = procedure->analyzerFactory->getAnalyzerInfos();
    position = infos.cbegin();
}

std::list<FtsUDR::AnalyzerInfo> infos;
std::list<FtsUDR::AnalyzerInfo>::const_iterator position;

FB_UDR_FETCH_PROCEDURE
{
    if (position == infos.cend())
        return false;
    writeAnalyzerRow(out, *position);
    ++position;
    return true;
}

FB_UDR_END_PROCEDURE

// getSystemAnalyzer: the one system analyzer of that name, with the name as given.
FB_UDR_BEGIN_PROCEDURE(getSystemAnalyzer)

using InMessage = FtsUDR::NameMessage;
using OutMessage = AnalyzerRow;

FB_UDR_CONSTRUCTOR, analyzerFactory(std::make_unique<FtsUDR::LuceneAnalyzerFactory>()) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FtsUDR::LuceneAnalyzerFactory> analyzerFactory;

FB_UDR_EXECUTE_PROCEDURE
{
    if (in->nameNull) {
        out->analyzerNameNull = FB_TRUE;
        out->stopWordsSupportedNull = FB_TRUE;
        return;
    }
    writeAnalyzerRow(out, procedure->analyzerFactory->getAnalyzerInfo(status, FtsUDR::textOf(in->name)));
    pending = true;
}

bool pending = false;

FB_UDR_FETCH_PROCEDURE
{
    const bool row = pending;
    pending = false;
    return row;
}

FB_UDR_END_PROCEDURE

// hasSystemAnalyzer: whether the name is a system analyzer; false for NULL.
FB_UDR_BEGIN_FUNCTION(hasSystemAnalyzer)

using InMessage = FtsUDR::NameMessage;
FB_UDR_MESSAGE(OutMessage, (FB_BOOLEAN, exists));

FB_UDR_CONSTRUCTOR, analyzerFactory(std::make_unique<FtsUDR::LuceneAnalyzerFactory>()) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FtsUDR::LuceneAnalyzerFactory> analyzerFactory;

FB_UDR_EXECUTE_FUNCTION
{
    const bool exists = !in->nameNull && analyzerFactory->hasAnalyzer(FtsUDR::textOf(in->name));
    FtsUDR::setBoolean(out->exists, out->existsNull, exists);
}

FB_UDR_END_FUNCTION

// getAnalyzerStopWords: the stop words of a system or user analyzer, each once;
// no rows for a NULL or unknown name.
FB_UDR_BEGIN_PROCEDURE(getAnalyzerStopWords)

using InMessage = FtsUDR::NameMessage;
using OutMessage = FtsUDR::NameMessage;

FB_UDR_CONSTRUCTOR, analyzers(std::make_unique<FTSMetadata::AnalyzerRepository>(master)) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FTSMetadata::AnalyzerRepository> analyzers;

FB_UDR_EXECUTE_PROCEDURE
{
    if (in->nameNull)
        return;
    FtsUDR::AutoRelease<Firebird::IAttachment> attachment(context->getAttachment(status));
    FtsUDR::AutoRelease<Firebird::ITransaction> transaction(context->getTransaction(status));
    const unsigned sqlDialect = FtsUDR::getSqlDialect(status, attachment.get());
    words = procedure->analyzers->getStopWords(status, attachment.get(), transaction.get(), sqlDialect,
                                               FtsUDR::textOf(in->name));
    position = words.begin();
}

FtsUDR::StopWordSet words;
FtsUDR::StopWordSet::iterator position;

FB_UDR_FETCH_PROCEDURE
{
    if (!words || position == words.end())
        return false;
    FtsUDR::setText(out->name, out->nameNull, Lucene::StringUtils::toUTF8(*position));
    ++position;
    return true;
}

FB_UDR_END_PROCEDURE
