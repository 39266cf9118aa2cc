/*
 * Reads files through FileReader with a 16-byte limit and checks which paths are accepted. The
 * fixture gives each test an empty scratch directory and removes it afterwards. One table drives
 * both ReadAll and Check, which must agree on the verdict and on the wording of the reason.
 */
#include "engine/core/FileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files;
        // the removal below clears leftovers of an earlier run that had the same id.
        dir = fs::temp_directory_path() / ("peelworks_filereader_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        // The unnamed stream is closed at the end of this statement, so the bytes are written
        // before the path is handed out.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    fs::path dir;
};

TEST_F(FileReaderTest, OnlyRegularFilesWithinTheLimitAreRead) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: a plain read would wait forever
    struct Case {
        const char* name;
        std::string path;
        const char* text;   // expected contents when read
        const char* error;  // else a part of the reason
    };
    const Case cases[] = {
        {"small", Write("small", "abc"), "abc", nullptr},
        {"empty", Write("empty", ""), "", nullptr},
        {"exactly the limit", Write("limit", std::string(16, 'x')), "xxxxxxxxxxxxxxxx", nullptr},
        {"one byte over", Write("over", std::string(17, 'x')), nullptr, "larger than 16 bytes"},
        {"endless device", "/dev/zero", nullptr, "not a regular file"},
        {"a FIFO", fifo, nullptr, "not a regular file"},
        {"a directory", dir.string(), nullptr, "a directory"},
        {"missing", (dir / "missing").string(), nullptr, "cannot open it: No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from "stale" shows that a failed read empties the output instead of leaving the
        // old contents.
        std::string out = "stale", error;
        const bool read = engine::FileReader::ReadAll(c.path, 16, out, error);
        std::string checkError;
        EXPECT_EQ(engine::FileReader::Check(c.path, 16, checkError), read);
        // A null text marks a row that must fail. The empty file has "" instead, a non-null
        // pointer, so it counts as a successful read.
        if (c.text) {
            ASSERT_TRUE(read) << error;
            EXPECT_EQ(out, c.text);
        } else {
            ASSERT_FALSE(read);
            EXPECT_TRUE(out.empty());
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(checkError, error);
        }
    }
}

}  // namespace
