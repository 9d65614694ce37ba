#pragma once

#include <QMetaObject>
#include <QThread>

// Ends the evidence writer that runs on `thread`: brings it back to `home`, stops
// the thread (which finalizes what the writer still holds) and deletes it. When
// the thread ended on its own, closes what the writer left open first.
template <typename Writer> void stopWriterThread(Writer*& writer, QThread& thread, QThread* home)
{
    if (!writer)
        return;
    if (thread.isRunning()) {
        Writer* target = writer;
        QMetaObject::invokeMethod(
            target, [target, home] { target->moveToThread(home); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    } else if (!writer->isFinalized()) {
        writer->setFinalized();
        writer->finalizeSqlite();
    }
    delete writer;
    writer = nullptr;
}
