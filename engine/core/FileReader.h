#pragma once
// Whole-file reads with a size bound, for every input a person or another program hands us (a
// script, a preference dump, remote settings, assets). A plain stream read of /dev/zero or a
// FIFO never ends, and a huge file is read whole before anything can refuse it; here only a
// regular file of at most `maxBytes` is read, and anything else is refused before the first
// byte with a reason fit for one line on stderr.

#include <cstddef>
#include <string>

namespace engine {

class FileReader {
  public:
    // The whole file into `out`. False, with `out` empty and `error` saying why ("cannot open
    // it: No such file or directory", "not a regular file", "larger than 1048576 bytes"), when
    // the file cannot be opened or read, is not a regular file, or holds more than `maxBytes`.
    static bool ReadAll(const std::string& path, size_t maxBytes, std::string& out, std::string& error);
    // The same checks without reading: a file that ReadAll would take as it is now.
    static bool Check(const std::string& path, size_t maxBytes, std::string& error);
};

}  // namespace engine
