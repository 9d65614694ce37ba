#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

// A connection of its own to the traffic database, through the engine's C
// API, that reads a body's stored chunks back in order: one read-only
// read-committed transaction for its whole life, so that every read sees
// what was committed before it and writes nothing. A chunk's data is read
// only when asked for, and compared in place with the bytes it must hold.
// After a failure of the engine the connection is closed and stays so.
class BodyChunkReadBack
{
public:
    struct Row
    {
        qint64 sequence = 0;
        qint64 offset = 0;
        qint64 length = 0;
        QByteArray sha256;
        // The transaction that wrote the row as it is now; any later change
        // of the row is a later transaction.
        qint64 recordVersion = 0;
    };

    // The stored data of the row being visited.
    class Data
    {
    public:
        // Reads the data and answers whether it is exactly `expected`; false
        // also when the engine fails (failed() then tells).
        virtual bool equals(QByteArrayView expected) = 0;

    protected:
        ~Data() = default;
    };

    // Called for each row in sequence order; answers false to stop.
    using Visitor = std::function<bool(const Row& row, Data& data)>;

    BodyChunkReadBack();
    ~BodyChunkReadBack();
    BodyChunkReadBack(const BodyChunkReadBack&) = delete;
    BodyChunkReadBack& operator=(const BodyChunkReadBack&) = delete;

    // False with errorText() when the database cannot be attached or the
    // chunk table cannot be read.
    bool open(const QString& databasePath, const QString& userName, const QString& password);
    // Visits the rows of the body from `fromSequence` on. False when the
    // engine failed (the connection is then closed), true otherwise, also
    // when the visitor stopped.
    bool read(qint64 bodyId, qint64 fromSequence, const Visitor& visitor);
    bool failed() const { return !m_errorText.isEmpty(); }
    QString errorText() const { return m_errorText; }
    void close();

private:
    struct Engine;
    std::unique_ptr<Engine> engine;
    QString m_errorText;
};
