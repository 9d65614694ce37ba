#include "shared/programend/SessionEndSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> EndSignals{SIGTERM, SIGHUP, SIGINT};

// Written by the handler, read by the interface thread; open for the
// process's life, so that a signal late in the teardown writes to a pipe.
int signalPipe[2] = {-1, -1};
// The signals that were ignored when the process started.
sigset_t ignoredAtStart;
bool startNoted = false;

void onEndSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

// A logout's SIGTERM ends the session whatever the start; SIGHUP and SIGINT
// that the starter ignored stay ignored, as nohup and a background job ask.
bool keptIgnored(int signal)
{
    return signal != SIGTERM && startNoted && sigismember(&ignoredAtStart, signal) == 1;
}

} // namespace

void SessionEndSignals::noteStartDispositions()
{
    sigemptyset(&ignoredAtStart);
    for (const int signal : EndSignals) {
        struct sigaction current
        {
        };
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            sigaddset(&ignoredAtStart, signal);
    }
    startNoted = true;
}

SessionEndSignals::SessionEndSignals(QObject* parent) : QObject(parent) {}

SessionEndSignals::~SessionEndSignals() = default;

bool SessionEndSignals::install(QString* error)
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        *error = QStringLiteral("the signal pipe could not be made: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    if (!m_notifier) {
        m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SessionEndSignals::readPending);
    }
    struct sigaction action
    {
    };
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    struct sigaction ignored
    {
    };
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    for (const int signal : EndSignals) {
        // Firebird's handler took the place of an ignored one too.
        if (::sigaction(signal, keptIgnored(signal) ? &ignored : &action, nullptr) != 0) {
            *error =
                QStringLiteral("%1 could not be caught: %2").arg(name(signal), QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
    }
    // A signal of the process is delivered to any thread that does not block
    // it: the interface thread is one.
    sigset_t unblocked;
    sigemptyset(&unblocked);
    for (const int signal : EndSignals)
        sigaddset(&unblocked, signal);
    if (const int failure = ::pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr); failure != 0) {
        *error =
            QStringLiteral("the signals could not be unblocked: %1").arg(QString::fromLocal8Bit(strerror(failure)));
        return false;
    }
    return true;
}

QString SessionEndSignals::name(int signal)
{
    const char* abbreviation = sigabbrev_np(signal);
    return abbreviation ? QStringLiteral("SIG") + QLatin1String(abbreviation) : QString::number(signal);
}

void SessionEndSignals::readPending()
{
    unsigned char number = 0;
    while (::read(signalPipe[0], &number, 1) == 1) {
        // Not inside the notifier's activation: a session's end run there left
        // Firebird's detach of the review's traffic store spinning.
        QMetaObject::invokeMethod(
            this, [this, signal = int(number)] { emit received(signal); }, Qt::QueuedConnection);
    }
}
