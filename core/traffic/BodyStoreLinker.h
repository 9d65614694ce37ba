#pragma once

#include "core/traffic/RequestResponseBodyStore.h"

#include <functional>

class BodyStoreDatabase;
class BodyStoreReader;
class BodyStoreSchema;

// The links between stored bodies and the rows of the "RequestResponse" table,
// and the rows' body lengths, on the store thread.
class BodyStoreLinker
{
public:
    using Store = RequestResponseBodyStore;
    using Result = Store::Result;
    using Code = Result::Code;
    using BodyKey = Store::BodyKey;
    using Direction = Store::Direction;

    BodyStoreLinker(BodyStoreDatabase& database, const BodyStoreSchema& schema, BodyStoreReader& reader,
                    std::function<Result()> flush);

    // Each commits the pending batch first, then links in a transaction of its own.
    Result linkRequestResponse(qint64 requestResponseId, const BodyKey& key);
    Result linkLatestRequestResponseBodies(qint64 requestResponseId, const QString& captureId, qint64 redirectIndex);

    // Inside the caller's transaction.
    // Links the row, per direction, to the newest attempt of its capture; the
    // result describes the response direction.
    Result linkLatestBodies(qint64 requestResponseId, const QString& captureId, qint64 redirectIndex);
    // Gives every row of the body's capture the length and links them, when the
    // body is the newest attempt.
    Result updateLinkedLengths(qint64 bodyId, const BodyKey& key, qint64 length);
    Result upsertLink(qint64 requestResponseId, Direction direction, qint64 bodyId);
    Result updateRequestResponseLength(qint64 requestResponseId, Direction direction, qint64 length);

private:
    Result bodyLinkedElsewhere(qint64 bodyId, qint64 requestResponseId, bool& elsewhere);

    BodyStoreDatabase& database;
    const BodyStoreSchema& schema;
    BodyStoreReader& reader;
    std::function<Result()> flush;
};
