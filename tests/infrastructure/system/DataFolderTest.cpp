#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "infrastructure/system/DataFolder.h"

// The game finds its data/ folder and help file beside the program in the
// build tree, and in the share folder relative to the program once installed,
// wherever the installation was put or moved.
namespace {

namespace fs = std::filesystem;

constexpr const char* kInstalled = "../share/soratopi";

class DataFolderFixture : public ::testing::Test {
protected:
    fs::path root() const { return fs::path(root_.path().toStdString()); }
    // An installed tree under `prefix`: prefix/bin/ and prefix/share/soratopi/data/.
    fs::path install(const fs::path& prefix) const
    {
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/soratopi/data");
        return prefix / "bin";
    }

private:
    QTemporaryDir root_;
};

TEST_F(DataFolderFixture, theBuildTreeUsesTheProgramFolderEvenBesideAnInstalledLayout)
{
    const fs::path program = install(root() / "prefix");
    fs::create_directories(program / "data");
    EXPECT_EQ(sys::DataFolder(program.string(), kInstalled), program.string());
}

TEST_F(DataFolderFixture, anInstalledTreeUsesItsShareFolderAndFollowsAMovedPrefix)
{
    const fs::path program = install(root() / "usr");
    EXPECT_EQ(sys::DataFolder(program.string(), kInstalled), (root() / "usr/share/soratopi").string());

    fs::rename(root() / "usr", root() / "elsewhere");
    EXPECT_EQ(sys::DataFolder((root() / "elsewhere/bin").string(), kInstalled),
              (root() / "elsewhere/share/soratopi").string());
    EXPECT_EQ(sys::DataFolder((root() / "elsewhere/bin/").string(), kInstalled),
              (root() / "elsewhere/share/soratopi").string());
}

TEST_F(DataFolderFixture, withNoDataFolderAnywhereTheProgramFolderStays)
{
    fs::create_directories(root() / "bin");
    // A share folder without data/ in it is no installation of the game.
    fs::create_directories(root() / "share/soratopi");
    EXPECT_EQ(sys::DataFolder((root() / "bin").string(), kInstalled), (root() / "bin").string());
}

TEST(DataFolder, theBuildsOwnLayoutFindsTheBuildTree)
{
    EXPECT_EQ(sys::DataFolder(SORATOPI_BINARY_DIR), SORATOPI_BINARY_DIR);
}

}  // namespace
