#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtGlobal>

// Bounds how often one message is written, so that a message repeated without
// end (a layout loop, a retry without a pause) cannot fill the disk. Of the
// identical messages that come within a window from the first of them, the
// first `written` pass and the others are only counted; once the window has
// passed, its count is handed back to be told in one line, and the next such
// message opens a new window. Times are milliseconds of any clock; a time
// before a window's start (a clock set back) ends that window. Not thread-safe.
class VELMO_LIB_EXPORT RepeatedMessages
{
public:
    struct Limits
    {
        int written = 20;
        qint64 windowMs = 60000;
        // Texts followed at once; beyond them the oldest window ends early.
        int tracked = 256;
    };

    // The messages of one text that were counted, not written.
    struct Held
    {
        QByteArray key;
        qint64 count = 0;
        qint64 firstMs = 0;
        qint64 lastMs = 0;
    };

    RepeatedMessages();
    explicit RepeatedMessages(const Limits& limits);

    // Whether the message `key` that came at `nowMs` is to be written. Appends
    // to `ended` the counts of the windows that have passed by then, which
    // precede the message in the log.
    bool admit(const QByteArray& key, qint64 nowMs, QList<Held>* ended);

    // Ends every window; the counts that they held.
    QList<Held> takeAll();

private:
    struct Window
    {
        qint64 startMs = 0;
        int written = 0;
        Held held;
    };

    bool hasEnded(const Window& window, qint64 nowMs) const;
    void endPassedWindows(qint64 nowMs, QList<Held>* ended);
    void endOldestWindow(QList<Held>* ended);
    static void keepCount(Window& window, QList<Held>* ended);

    Limits m_limits;
    QHash<QByteArray, Window> m_windows;
    // No window ends before this time, nor is any clock set back below the
    // earliest start: the windows are looked through only then.
    qint64 m_firstEndMs = 0;
    qint64 m_earliestStartMs = 0;
};
