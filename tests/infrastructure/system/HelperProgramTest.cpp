#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "infrastructure/system/HelperProgram.h"

// The game starts its picture decoder from beside the program in the build
// tree, and from the helpers' folder relative to the program once installed,
// wherever the installation was put or moved.
namespace {

namespace fs = std::filesystem;

constexpr const char* kHelper = "soratopi-picture-decoder";
constexpr const char* kInstalled = "../libexec/soratopi";

class HelperProgramFixture : public ::testing::Test {
protected:
    fs::path root() const { return fs::path(root_.path().toStdString()); }
    static void touch(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file).put('\n');
    }
    // An installed tree under `prefix` as Debian lays out games: the game in
    // prefix/games/, the helper in prefix/libexec/soratopi/.
    static fs::path install(const fs::path& prefix)
    {
        fs::create_directories(prefix / "games");
        touch(prefix / "libexec/soratopi" / kHelper);
        return prefix / "games";
    }

private:
    QTemporaryDir root_;
};

TEST_F(HelperProgramFixture, theBuildTreeStartsTheHelperBesideTheProgramEvenBesideAnInstalledLayout)
{
    const fs::path program = install(root() / "usr");
    touch(program / kHelper);
    EXPECT_EQ(sys::HelperProgram(program.string(), kHelper, kInstalled), (program / kHelper).string());
}

TEST_F(HelperProgramFixture, anInstalledTreeStartsItsOwnHelperAndFollowsAMovedPrefix)
{
    install(root() / "usr");
    fs::rename(root() / "usr", root() / "moved");
    for (const char* programFolder : {"moved/games", "moved/games/", "moved/./games"}) {
        EXPECT_EQ(sys::HelperProgram((root() / programFolder).string(), kHelper, kInstalled),
                  (root() / "moved/libexec/soratopi" / kHelper).string())
            << programFolder;
    }
}

TEST_F(HelperProgramFixture, aFolderInTheHelpersPlaceIsNoHelperAndTheProgramFolderIsNamed)
{
    const fs::path program = root() / "usr/games";
    fs::create_directories(program);
    // A folder of the helper's name is no program to start.
    fs::create_directories(root() / "usr/libexec/soratopi" / kHelper);
    EXPECT_EQ(sys::HelperProgram(program.string(), kHelper, kInstalled), (program / kHelper).string());
}

TEST(HelperProgram, theBuildsOwnLayoutFindsTheDecoderInTheBuildTree)
{
    EXPECT_EQ(sys::HelperProgram(SORATOPI_BINARY_DIR, kHelper), (fs::path(SORATOPI_BINARY_DIR) / kHelper).string());
}

}  // namespace
