/* A preload library for the store's crash-point test: it counts the file-system calls that a
 * process makes on the files of one directory and kills the process with SIGKILL just before
 * the Nth of them, as a crash or a power cut at that instant would stop it.
 *
 *   SWEEPDAY_CRASH_DIR    the directory whose files are watched (an absolute path)
 *   SWEEPDAY_CRASH_AT     N: the process is killed just before its Nth watched call; unset: never
 *   SWEEPDAY_CRASH_COUNT  a file that receives the number of watched calls when the process ends
 *
 * Watched: opening, creating, reading, writing, syncing, truncating, renaming and removing files
 * or directories under the directory, and every call on a descriptor opened there. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

enum { kMaxFd = 65536 };

static unsigned char watchedFd[kMaxFd];
static long calls = 0;

static const char* WatchedDir(void) { return getenv("SWEEPDAY_CRASH_DIR"); }

static int UnderDir(const char* path) {
  const char* dir = WatchedDir();
  if (dir == NULL || *dir == '\0' || path == NULL) return 0;
  const size_t length = strlen(dir);
  return strncmp(path, dir, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

static int IsWatched(int fd) { return fd >= 0 && fd < kMaxFd && watchedFd[fd]; }

static void Count(void) {
  ++calls;
  const char* at = getenv("SWEEPDAY_CRASH_AT");
  if (at != NULL && *at != '\0' && calls == atol(at)) kill(getpid(), SIGKILL);
}

static void* Next(const char* name) { return dlsym(RTLD_NEXT, name); }

__attribute__((destructor)) static void WriteCount(void) {
  const char* file = getenv("SWEEPDAY_CRASH_COUNT");
  if (file == NULL || *file == '\0') return;
  FILE* out = fopen(file, "w");
  if (out == NULL) return;
  fprintf(out, "%ld\n", calls);
  fclose(out);
}

static int Opened(int fd, const char* path) {
  if (fd >= 0 && fd < kMaxFd) watchedFd[fd] = (unsigned char)UnderDir(path);
  return fd;
}

static mode_t ModeArgument(int flags, va_list args) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}

#define OPEN_CALL(name)                                                   \
  int name(const char* path, int flags, ...) {                            \
    static int (*real)(const char*, int, ...) = NULL;                     \
    if (real == NULL) real = (int (*)(const char*, int, ...))Next(#name); \
    va_list args;                                                         \
    va_start(args, flags);                                                \
    const mode_t mode = ModeArgument(flags, args);                        \
    va_end(args);                                                         \
    if (UnderDir(path)) Count();                                          \
    return Opened(real(path, flags, mode), path);                         \
  }
OPEN_CALL(open)
OPEN_CALL(open64)

#define OPENAT_CALL(name)                                                      \
  int name(int dirfd, const char* path, int flags, ...) {                      \
    static int (*real)(int, const char*, int, ...) = NULL;                     \
    if (real == NULL) real = (int (*)(int, const char*, int, ...))Next(#name); \
    va_list args;                                                              \
    va_start(args, flags);                                                     \
    const mode_t mode = ModeArgument(flags, args);                             \
    va_end(args);                                                              \
    if (UnderDir(path)) Count();                                               \
    return Opened(real(dirfd, path, flags, mode), path);                       \
  }
OPENAT_CALL(openat)
OPENAT_CALL(openat64)

#define FD_CALL(result, name, params, args)                 \
  result name params {                                      \
    static result(*real) params = NULL;                     \
    if (real == NULL) real = (result(*) params)Next(#name); \
    if (IsWatched(fd)) Count();                             \
    return real args;                                       \
  }
FD_CALL(ssize_t, read, (int fd, void* buffer, size_t size), (fd, buffer, size))
FD_CALL(ssize_t, write, (int fd, const void* buffer, size_t size), (fd, buffer, size))
FD_CALL(ssize_t, pread, (int fd, void* buffer, size_t size, off_t offset), (fd, buffer, size, offset))
FD_CALL(ssize_t, pread64, (int fd, void* buffer, size_t size, off64_t offset), (fd, buffer, size, offset))
FD_CALL(ssize_t, pwrite, (int fd, const void* buffer, size_t size, off_t offset), (fd, buffer, size, offset))
FD_CALL(ssize_t, pwrite64, (int fd, const void* buffer, size_t size, off64_t offset), (fd, buffer, size, offset))
FD_CALL(int, fsync, (int fd), (fd))
FD_CALL(int, fdatasync, (int fd), (fd))
FD_CALL(int, ftruncate, (int fd, off_t length), (fd, length))
FD_CALL(int, ftruncate64, (int fd, off64_t length), (fd, length))
FD_CALL(int, flock, (int fd, int operation), (fd, operation))

int close(int fd) {
  static int (*real)(int) = NULL;
  if (real == NULL) real = (int (*)(int))Next("close");
  if (IsWatched(fd)) {
    Count();
    watchedFd[fd] = 0;
  }
  return real(fd);
}

#define PATH_CALL(name, params, args, path)              \
  int name params {                                      \
    static int(*real) params = NULL;                     \
    if (real == NULL) real = (int(*) params)Next(#name); \
    if (UnderDir(path)) Count();                         \
    return real args;                                    \
  }
PATH_CALL(unlink, (const char* path), (path), path)
PATH_CALL(mkdir, (const char* path, mode_t mode), (path, mode), path)
PATH_CALL(rename, (const char* from, const char* to), (from, to), from)
PATH_CALL(renameat, (int fromDir, const char* from, int toDir, const char* to), (fromDir, from, toDir, to), from)
