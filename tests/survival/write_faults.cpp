// Loaded before the C library into a program under test, this makes its writes to files go wrong on request:
//   FAULT_KILL_AT=n      the program is killed just before its n-th write to a file, as by a crash;
//   FAULT_FULL_AFTER=n   once n bytes have been written to files, every write that needs more fails as on a full disk;
//   FAULT_COUNT=path     when the program ends, that file tells how many writes to files it made and how many bytes
//                        they held, and "killed" after them when the fault ended it.
//   FAULT_FOLDER=path    only the files in that folder count; the serial line, pipes and the screen never do.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long fromEnvironment(const char* name, long long otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : otherwise;
}

const long long killAt = fromEnvironment("FAULT_KILL_AT", 0);
const long long fullAfter = fromEnvironment("FAULT_FULL_AFTER", -1);
std::atomic<long long> writes{0};
std::atomic<long long> bytesWritten{0};

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void reportCount(bool killed) {
    const char* path = std::getenv("FAULT_COUNT");
    if (!path || !*path) return;
    static const auto open = real<int (*)(const char*, int, ...)>("open");
    static const auto write = real<ssize_t (*)(int, const void*, size_t)>("write");
    const int descriptor = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return;
    char text[64];
    const int length =
        std::snprintf(text, sizeof text, "%lld %lld%s\n", writes.load(), bytesWritten.load(), killed ? " killed" : "");
    if (write(descriptor, text, static_cast<size_t>(length)) < 0) std::perror(path);
    ::close(descriptor);
}

__attribute__((destructor)) void reportEnd() {
    reportCount(false);
}

bool counts(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    static const char* folder = std::getenv("FAULT_FOLDER");
    if (!folder || !*folder) return true;
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = ::readlink(link, path, sizeof path);
    const size_t prefix = std::strlen(folder);
    return length > static_cast<ssize_t>(prefix) && std::strncmp(path, folder, prefix) == 0 && path[prefix] == '/';
}

// Whether the write may go ahead; errno says why not.
bool admitted(int descriptor, size_t size) {
    if (size == 0 || !counts(descriptor)) return true;
    if (++writes == killAt) {
        reportCount(true);
        ::kill(::getpid(), SIGKILL);
    }
    if (fullAfter >= 0 && bytesWritten + static_cast<long long>(size) > fullAfter) {
        errno = ENOSPC;
        return false;
    }
    bytesWritten += static_cast<long long>(size);
    return true;
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return admitted(descriptor, size) ? next(descriptor, bytes, size) : -1;
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return admitted(descriptor, size) ? next(descriptor, bytes, size, offset) : -1;
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return admitted(descriptor, size) ? next(descriptor, bytes, size, offset) : -1;
}

ssize_t writev(int descriptor, const iovec* parts, int count) {
    static const auto next = real<ssize_t (*)(int, const iovec*, int)>("writev");
    size_t size = 0;
    for (int i = 0; i < count; ++i) size += parts[i].iov_len;
    return admitted(descriptor, size) ? next(descriptor, parts, count) : -1;
}
}
