#pragma once

// The frame that every routine of the plug-in is built on: the UDR templates
// with Firebird::ThrowStatusWrapper (their dispatch hands an escaping
// Firebird::FbException to the engine and turns anything else into
// "Unrecognized C++ exception") and messages in UTF8, whose fields the helpers
// of support/Messages.h fill and read.

#include <firebird/Interface.h>

#define FB_UDR_STATUS_TYPE ::Firebird::ThrowStatusWrapper

#include <firebird/UdrCppEngine.h>

#include "ftsudr/support/Analyzers.h"
#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FTSIndex.h"
#include "ftsudr/support/FtsUdr.h"
#include "ftsudr/support/Messages.h"
#include "ftsudr/support/Relations.h"

#include <cstring>
#include <memory>

// The routine answers in the plug-in's character set.
#define FTS_UDR_UTF8_CHARSET                                                                                           \
    void getCharSet(FB_UDR_STATUS_TYPE*, ::Firebird::IExternalContext*, char* name, unsigned nameSize)                 \
    {                                                                                                                  \
        FtsUDR::writeCharSetName(name, nameSize);                                                                      \
    }

// A routine that reads or writes the index definitions: it answers in the
// plug-in's character set and holds the repository for its calls.
#define FTS_UDR_INDEX_REPOSITORY                                                                                       \
    FB_UDR_CONSTRUCTOR, indexRepository(std::make_unique<FTSMetadata::FTSIndexRepository>(master)) {}                  \
    FTS_UDR_UTF8_CHARSET                                                                                               \
    std::unique_ptr<FTSMetadata::FTSIndexRepository> indexRepository;

// A routine that also needs the analyzers and the relations' fields.
#define FTS_UDR_INDEX_REPOSITORIES                                                                                     \
    FB_UDR_CONSTRUCTOR, indexRepository(std::make_unique<FTSMetadata::FTSIndexRepository>(master)),                    \
        analyzers(std::make_unique<FTSMetadata::AnalyzerRepository>(master)),                                          \
        relations(std::make_unique<FTSMetadata::RelationHelper>(master))                                               \
    {}                                                                                                                 \
    FTS_UDR_UTF8_CHARSET                                                                                               \
    std::unique_ptr<FTSMetadata::FTSIndexRepository> indexRepository;                                                  \
    std::unique_ptr<FTSMetadata::AnalyzerRepository> analyzers;                                                        \
    std::unique_ptr<FTSMetadata::RelationHelper> relations;

// A procedure that does its work when executed and returns no rows.
#define FTS_UDR_NO_ROWS                                                                                                \
    FB_UDR_FETCH_PROCEDURE                                                                                             \
    {                                                                                                                  \
        return false;                                                                                                  \
    }

// A procedure that returns once the one row that its execution filled and
// marked pending.
#define FTS_UDR_ONE_ROW                                                                                                \
    bool pending = false;                                                                                              \
    FB_UDR_FETCH_PROCEDURE                                                                                             \
    {                                                                                                                  \
        const bool row = pending;                                                                                      \
        pending = false;                                                                                               \
        return row;                                                                                                    \
    }

namespace FtsUDR {

// The attachment and the transaction of one call, with the attachment's SQL
// dialect; both references are held until the holder ends.
struct CallContext
{
    CallContext(FB_UDR_STATUS_TYPE* status, Firebird::IExternalContext* context)
        : attachment(context->getAttachment(status)), transaction(context->getTransaction(status)),
          sqlDialect(getSqlDialect(status, attachment.get()))
    {}

    AutoRelease<Firebird::IAttachment> attachment;
    AutoRelease<Firebird::ITransaction> transaction;
    unsigned sqlDialect;
};

// Clears the engine's buffer and writes "UTF8" and its terminating zero.
inline void writeCharSetName(char* name, unsigned size)
{
    std::memset(name, 0, size);
    const std::size_t length = std::strlen(INTERNAL_UDR_CHARSET);
    if (size > length)
        std::memcpy(name, INTERNAL_UDR_CHARSET, length);
}

} // namespace FtsUDR
