#include "engine/core/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string TooLarge(size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

// An open descriptor of a regular file of at most `maxBytes` (by its size now), else -1 with why.
int OpenRegular(const std::string& path, size_t maxBytes, off_t& size, std::string& error) {
    // Non-blocking, so that opening a FIFO with no writer returns at once and is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open it: ") + std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = std::string("cannot read it: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "it is a directory" : "not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = TooLarge(maxBytes);
    } else {
        size = st.st_size;
        return fd;
    }
    ::close(fd);
    return -1;
}

}  // namespace

bool FileReader::Check(const std::string& path, size_t maxBytes, std::string& error) {
    off_t size = 0;
    const int fd = OpenRegular(path, maxBytes, size, error);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool FileReader::ReadAll(const std::string& path, size_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    off_t size = 0;
    const int fd = OpenRegular(path, maxBytes, size, error);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The size said is only a hint: a file that grows while it is read is still cut off at the
    // bound (one byte more is asked for, to tell "exactly the bound" from "more").
    out.resize(static_cast<size_t>(size) + 1);
    size_t have = 0;
    for (;;) {
        if (have == out.size()) {
            if (out.size() > maxBytes) break;
            out.resize(std::min(maxBytes + 1, out.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.clear();
            error = std::string("cannot read it: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (have > maxBytes) {
        out.clear();
        error = TooLarge(maxBytes);
        return false;
    }
    out.resize(have);
    return true;
}

}  // namespace engine
