#include "core/process/ChildProcessStart.h"

#include <QProcess>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int FirstInherited = 3;
constexpr rlim_t DescriptorsWithoutLimit = 65536;
constexpr int StarterGoneExitCode = 127;

// The functions below run in the child between fork and exec: async-signal-safe
// calls only.

void closeInheritedOnExec()
{
    if (::close_range(FirstInherited, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11 know no close_range flag: each descriptor in turn.
    struct rlimit limit
    {
    };
    const rlim_t end = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                           ? limit.rlim_cur
                           : DescriptorsWithoutLimit;
    for (rlim_t descriptor = FirstInherited; descriptor < end; ++descriptor) {
        const int flags = ::fcntl(int(descriptor), F_GETFD);
        if (flags >= 0 && (flags & FD_CLOEXEC) == 0)
            ::fcntl(int(descriptor), F_SETFD, flags | FD_CLOEXEC);
    }
}

void keepOverExec(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFD);
    if (flags >= 0)
        ::fcntl(descriptor, F_SETFD, flags & ~FD_CLOEXEC);
}

} // namespace

void ChildProcessStart::applyTo(QProcess& process) const
{
    const ChildProcessStart options = *this;
    const pid_t starter = ::getpid();
    process.setChildProcessModifier([options, starter] {
        if (options.grouping == Grouping::OwnSession)
            ::setsid();
        else if (options.grouping == Grouping::OwnGroup)
            ::setpgid(0, 0);
        if (options.parentDeathSignal > 0) {
            ::prctl(PR_SET_PDEATHSIG, options.parentDeathSignal);
            // The starter may have ended before the request took effect.
            if (::getppid() != starter)
                ::_exit(StarterGoneExitCode);
        }
        if (options.fileModeMask >= 0)
            ::umask(mode_t(options.fileModeMask));
        if (options.onlyStandardDescriptors)
            closeInheritedOnExec();
        if (options.keptDescriptor >= 0)
            keepOverExec(options.keptDescriptor);
    });
}
