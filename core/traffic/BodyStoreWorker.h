#pragma once

#include "core/traffic/BodyStoreBatchWriter.h"
#include "core/traffic/BodyStoreDatabase.h"
#include "core/traffic/BodyStoreLinker.h"
#include "core/traffic/BodyStoreReader.h"
#include "core/traffic/BodyStoreSchema.h"
#include "core/traffic/BodyStoreVerifier.h"

#include <QObject>

class QTimer;

// The body store's side on its own thread: the connection, schema, reader,
// linking, verifier and batch writer of one store, and the timer that commits
// an open batch. Created by the store, deleted on the store thread when it finishes.
class BodyStoreWorker : public QObject
{
    Q_OBJECT
public:
    using Options = RequestResponseBodyStore::Options;

    // Outcomes are emitted as the signals of `store`.
    BodyStoreWorker(const QString& databasePath, const QString& userName, const QString& password,
                    const Options& options, RequestResponseBodyStore* store);
    ~BodyStoreWorker() override;

    // Opens, migrates and validates; starts the commit timer when ready.
    void initialize();
    // Commits the open batch, ends the verifier and closes the connection.
    void shutdown();

    bool isReady() const { return database.isReady(); }
    const Options& options() const { return database.options(); }
    QString lastError() const { return database.lastError(); }

    BodyStoreReader& reader() { return m_reader; }
    BodyStoreLinker& linker() { return m_linker; }
    BodyStoreBatchWriter& writer() { return m_writer; }
    // Its keep() is for any thread.
    BodyStoreVerifier& verifier() { return m_verifier; }

private:
    void onCommitTimer();

    BodyStoreDatabase database;
    BodyStoreSchema schema;
    BodyStoreReader m_reader;
    BodyStoreLinker m_linker;
    BodyStoreVerifier m_verifier;
    BodyStoreBatchWriter m_writer;
    QTimer* commitTimer = nullptr;
};
