#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A connection of its own to the traffic database, through the engine's C
// API, that reads a body's stored chunks back in order: one read-only
// read-committed transaction for its whole life, so that every read sees
// what was committed before it and writes nothing. The rows alone are read,
// or compared with the chunks they must be, their data in place, a step at a
// time. After a failure of the engine the connection is closed and stays so.
class BodyChunkReadBack
{
public:
    struct Row
    {
        qint64 sequence = 0;
        // The transaction that wrote the row as it is now; any later change
        // of the row is a later transaction.
        qint64 recordVersion = 0;
    };

    // Called for each row in sequence order; answers false to stop.
    using Visitor = std::function<bool(const Row& row)>;

    // A chunk that a stored row must be.
    struct Expected
    {
        qint64 sequence = 0;
        qint64 offset = 0;
        QByteArray bytes;
        QByteArray sha256;
    };
    enum class Comparison { Going, Equal, Different, Failed };

    BodyChunkReadBack();
    ~BodyChunkReadBack();
    BodyChunkReadBack(const BodyChunkReadBack&) = delete;
    BodyChunkReadBack& operator=(const BodyChunkReadBack&) = delete;

    // False with errorText() when the database cannot be attached or the
    // chunk table cannot be read.
    bool open(const QString& databasePath, const QString& userName, const QString& password);
    // Visits the rows of the body from `fromSequence` on, without their data.
    // False when the engine failed (the connection is then closed), true
    // otherwise, also when the visitor stopped.
    bool read(qint64 bodyId, qint64 fromSequence, const Visitor& visitor);
    // Compares the body's rows from the first expected chunk on with the
    // chunks, one step (a row, or a segment of its data) at each call of
    // compareStep(), which answers Going until the rows are found Equal to
    // the chunks (versions() then holds the version of each), Different, or
    // the engine Failed. read(), a new comparison or close() ends one that is
    // going.
    Comparison beginComparison(qint64 bodyId, std::vector<Expected> expected);
    Comparison compareStep();
    const std::vector<qint64>& versions() const;
    bool failed() const { return !m_errorText.isEmpty(); }
    QString errorText() const { return m_errorText; }
    void close();

private:
    struct Engine;
    Comparison failedWith(const QString& failure);
    void endComparison();

    std::unique_ptr<Engine> engine;
    QString m_errorText;
};
