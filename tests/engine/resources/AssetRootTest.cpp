#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/resources/AssetRoot.h"

using engine::AssetRootPlaces;
using engine::ChooseAssetRoot;
namespace fs = std::filesystem;

// Program layouts side by side in one folder: an installed prefix, a bare copy of the program,
// a build folder and its source tree, and a folder whose name only starts like the build folder's.
class AssetRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/asset_root_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        for (const char* program : {"prefix/bin/peelworks", "bare/bin/peelworks", "build/app/peelworks",
                                    "build/stage/bin/peelworks", "build-old/app/peelworks"}) {
            fs::create_directories((dir / program).parent_path());
            std::ofstream(dir / program) << "#!";
        }
        fs::create_directories(dir / "prefix/share/peelworks");
        fs::create_directories(dir / "build/stage/share/peelworks");  // installed into the build folder
        fs::create_directories(dir / "src/assets");
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Choose(const std::string& env, const std::string& program) const {
        AssetRootPlaces places;
        places.fromEnvironment = env;
        places.program = program.empty() ? "" : (dir / program).string();
        places.installRelative = "../share/peelworks";
        places.sourceAssets = (dir / "src/assets").string();
        places.buildDir = (dir / "build").string();
        return ChooseAssetRoot(places);
    }
    std::string At(const char* relative) const { return (dir / relative).string(); }

    fs::path dir;
};

TEST_F(AssetRootTest, EachLayoutFindsItsOwnAssets) {
    struct Case {
        const char* what;
        const char* env;
        const char* program;
        const char* expected;  // under the test folder, or as given when it starts with '/'
    } cases[] = {
        {"the environment wins over everything", "/elsewhere/art", "prefix/bin/peelworks", "/elsewhere/art"},
        {"an installed copy reads its own share folder", "", "prefix/bin/peelworks",
         "prefix/share/peelworks"},
        {"a build runs on the source tree's assets", "", "build/app/peelworks", "src/assets"},
        {"the install layout comes first even in the build folder", "", "build/stage/bin/peelworks",
         "build/stage/share/peelworks"},
        {"a copy outside the build folder never reads the source tree", "", "bare/bin/peelworks",
         "bare/share/peelworks"},
        {"a folder named like the build folder is not inside it", "", "build-old/app/peelworks",
         "build-old/share/peelworks"},
        {"an unknown program location falls back to the source tree", "", "", "src/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string expected = c.expected[0] == '/' ? c.expected : At(c.expected);
        EXPECT_EQ(Choose(c.env, c.program), expected);
    }
}

// The running test program lies in its build folder, so with no override it reads the source
// tree's assets, as every test that loads shipped art relies on.
TEST_F(AssetRootTest, ThisBuildFindsTheSourceTreeAssets) {
    if (std::getenv("PEELWORKS_ASSETS")) GTEST_SKIP() << "PEELWORKS_ASSETS is set";
    EXPECT_TRUE(fs::exists(fs::path(engine::DefaultAssetRoot()) / "MAP/MAIN/Map_0.json"))
        << engine::DefaultAssetRoot();
}
