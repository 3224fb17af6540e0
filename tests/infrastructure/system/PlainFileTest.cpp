/*
 * Checks the plain-file layer from opening to closing: which paths OpenPlainFile and ReadPlainFile
 * accept, how the size limit and reads by position behave at their edges, and who closes a
 * descriptor. The files live in a temporary folder that is made for each test and removed with it.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "infrastructure/system/PlainFile.h"

namespace {

class PlainFileTest : public ::testing::Test {
protected:
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
    std::string write(const char* name, const std::string& bytes) const
    {
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before its path is handed out.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    QTemporaryDir folder;
};

// A FIFO with no writer, a device that never ends and a folder: none of them
// may be read, and none may make the caller wait.
TEST_F(PlainFileTest, opensOnlyPlainFilesAndNeverWaitsForASpecialOne)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    const std::string plain = write("song.mid", "MThd");
    // A link is judged by what it leads to, so one to a plain file opens like the file itself.
    ASSERT_EQ(::symlink(plain.c_str(), path("link.mid").c_str()), 0);
    struct Case {
        std::string file;
        bool opens;
    };
    const Case cases[] = {
        {plain, true},         {path("link.mid"), true}, {path("pipe"), false}, {"/dev/zero", false},
        {folder.path().toStdString(), false}, {path("none"), false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(sys::OpenPlainFile(c.file).valid(), c.opens);
        EXPECT_EQ(sys::ReadPlainFile(c.file, 1024).has_value(), c.opens);
    }
}

TEST_F(PlainFileTest, readsAWholeFileUpToItsLimitAndNothingOfALargerOne)
{
    const std::string content(200'000, 'x');
    const std::string file = write("big.bin", content);

    // The limit is inclusive: 200,000 bytes pass with a limit of 200,000 and are refused with
    // 199,999.
    const auto whole = sys::ReadPlainFile(file, content.size());
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(std::string(whole->begin(), whole->end()), content);
    EXPECT_FALSE(sys::ReadPlainFile(file, content.size() - 1).has_value());
    // An empty file gives an empty result that has a value, which keeps it apart from a failed
    // read.
    EXPECT_TRUE(sys::ReadPlainFile(write("empty.bin", ""), 0).has_value());
}

// Reads by position: exactly the bytes asked for, or nothing when the file
// ends first, and the file's own offset stays where it was.
TEST_F(PlainFileTest, readsExactlyTheBytesAtAPositionOrNothingPastTheEnd)
{
    const sys::FileDescriptor file = sys::OpenPlainFile(write("riff.bin", "RIFF\x10\x01\x02\x03sfbk"));
    struct Case {
        std::uint64_t at;
        std::size_t count;
        const char* read;  // nothing when the read must fail
    };
    // The file has 12 bytes, with "sfbk" at 8 to 11. Two bytes from 10 end exactly at its end,
    // three would run one past it, and a read of no bytes succeeds.
    const Case cases[] = {{0, 4, "RIFF"}, {8, 4, "sfbk"}, {10, 2, "bk"}, {10, 3, nullptr}, {12, 1, nullptr}, {3, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        std::string into(c.count, '?');
        EXPECT_EQ(sys::ReadAt(file.get(), c.at, into.data(), c.count), c.read != nullptr);
        if (c.read) EXPECT_EQ(into, c.read);
    }
    EXPECT_EQ(::lseek(file.get(), 0, SEEK_CUR), 0);
}

TEST_F(PlainFileTest, aDescriptorIsClosedWhenDroppedAndMovesWithoutClosing)
{
    const std::string file = write("a.txt", "a");
    // Lives outside the block below, so it still owns the descriptor after the object it was moved
    // from is destroyed.
    sys::FileDescriptor moved;
    int fd = -1;
    {
        sys::FileDescriptor opened = sys::OpenPlainFile(file);
        fd = opened.get();
        moved = std::move(opened);
        EXPECT_FALSE(opened.valid());
    }
    // The call succeeds only on an open descriptor, so the move did not close it; the flag also
    // shows that it is not passed on to a program started with exec.
    EXPECT_EQ(::fcntl(fd, F_GETFD), FD_CLOEXEC);
    // Assigning an empty descriptor has to close the one held. Nothing is opened before the next
    // check, which could otherwise find the same number in use again.
    moved = sys::FileDescriptor();
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
}

}  // namespace
