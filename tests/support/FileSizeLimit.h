#pragma once

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

namespace TestSupport {

// While it lives, no file of this process grows past `bytes`: a write past the
// limit takes what fits and then fails with EFBIG (SIGXFSZ is ignored), as on
// a full disk or a quota, without root. Child processes inherit the limit:
// keep its scope to the write under test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_previous) != 0)
            return;
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = m_previous;
        limited.rlim_cur = rlim_t(bytes);
        m_set = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (QVERIFY it).
    bool isSet() const { return m_set; }

    // Restores the limit and the signal as they were; the destructor does it too.
    void lift()
    {
        if (!m_set)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
        m_set = false;
    }

private:
    struct rlimit m_previous
    {
    };
    void (*m_signal)(int) = SIG_DFL;
    bool m_set = false;
};

} // namespace TestSupport
