#pragma once

#include "tests/support/ClosedFolder.h"
#include "tests/support/FullFileSystem.h"

#include <QString>

#include <cstring>
#include <memory>

namespace TestSupport {

// A folder (made with its parents) that refuses what is stored in it, as an
// evidence folder may: closed (it takes no new file) or on a small file
// system, full or to be filled later.
class RefusingFolder
{
public:
    RefusingFolder(const QString& path, bool closed)
    {
        if (closed) {
            m_closed = std::make_unique<ClosedFolder>(path);
            m_unavailable = m_closed->unavailable();
            m_reason = QString::fromLocal8Bit(std::strerror(m_closed->errorNumber()));
        } else {
            m_full = std::make_unique<FullFileSystem>(path);
            m_unavailable = m_full->unavailable();
            m_reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
        }
    }

    // Why no such folder could be made here (for QSKIP); empty when it was.
    QString unavailable() const { return m_unavailable; }
    // The system's words for the refusal.
    QString reason() const { return m_reason; }
    // The small file system; null for a closed folder.
    FullFileSystem* fileSystem() const { return m_full.get(); }
    // The folder takes files again.
    void reopen()
    {
        m_closed.reset();
        if (m_full)
            m_full->drain();
    }

private:
    std::unique_ptr<ClosedFolder> m_closed;
    std::unique_ptr<FullFileSystem> m_full;
    QString m_unavailable;
    QString m_reason;
};

} // namespace TestSupport
