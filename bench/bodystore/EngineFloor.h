#pragma once

#include <QString>

// The Firebird engine's own share of an append: the same chunks inserted into
// the store's chunk table through the engine's C API, with the store's batch
// commits and file syncs and nothing else (no look-ups, hashes or re-reads).
// Answers the seconds taken, or a negative value with the reason in error.
double measureEngineFloor(const QString& databasePath, const QByteArray& body, int bodyCount, qint64 chunkBytes,
                          int chunksPerBatch, QString* error);
