/* Preloaded into a child process by the tests: the first write to a file whose
   path holds the text of QUORVEX_SHORT_WRITE_VARIABLE writes only half of its
   bytes, and every later write to such a file fails as on a full disk. */
#define _GNU_SOURCE
#include "ShortWriteShim.h"

#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static int stopped;

static int matches(int fd)
{
    const char* part = getenv(QUORVEX_SHORT_WRITE_VARIABLE);
    if (!part || !*part)
        return 0;
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    return strstr(path, part) != NULL;
}

ssize_t write(int fd, const void* data, size_t count)
{
    static ssize_t (*next)(int, const void*, size_t);
    if (!next)
        next = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (count > 1 && matches(fd)) {
        if (stopped) {
            errno = ENOSPC;
            return -1;
        }
        stopped = 1;
        return next(fd, data, count / 2);
    }
    return next(fd, data, count);
}
