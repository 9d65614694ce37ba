#include "core/process/ChildProcessDescriptors.h"

#include <QProcess>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int FirstInherited = 3;
constexpr rlim_t DescriptorsWithoutLimit = 65536;

// Runs in the child between fork and exec: async-signal-safe calls only.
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

} // namespace

namespace ChildProcessDescriptors {

void inheritOnlyStandard(QProcess& process)
{
    process.setChildProcessModifier(closeInheritedOnExec);
}

} // namespace ChildProcessDescriptors
