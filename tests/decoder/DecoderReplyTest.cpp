/*
 * Checks the two ends of the decoder's reply against each other: what the writing functions send
 * down a pipe must come out of DecoderReply as the same picture or refusal. Written captures the
 * bytes, and Feed hands them over in pieces until the reply is complete, malformed or out of
 * bytes. Headers spoiled on purpose skip the writer and go straight to Feed.
 */
#include <QImage>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "decoder/DecoderReply.h"

namespace {

using Progress = decoder::DecoderReply::Progress;

// What a decoder wrote, captured from a pipe.
template <typename Write>
std::vector<std::byte> Written(Write write)
{
    // A pipe holds a limited amount, by default 64 KiB on Linux, while a 560 by 280 picture at
    // four bytes a pixel takes 627,200 bytes. Writing it all before reading would block for good.
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    std::vector<std::byte> bytes;
    // The pipe is drained by a reader while the writer fills it.
    std::thread reader([&] {
        std::byte chunk[4096];
        for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    });
    EXPECT_TRUE(write(ends[1]));
    ::close(ends[1]);
    // Closing the write end first lets read return 0 and end the reader's loop; joining before
    // that would wait forever. The bytes belong to the reader thread until it is joined.
    reader.join();
    ::close(ends[0]);
    return bytes;
}

// Feeds the reply in pieces of `step` bytes, as a pipe may deliver them.
Progress Feed(decoder::DecoderReply& reply, const std::vector<std::byte>& bytes, std::size_t step)
{
    std::size_t at = 0;
    while (at < bytes.size() && reply.progress() == Progress::NeedMore) {
        const std::span<std::byte> space = reply.space();
        // A piece is never larger than the room the reply offers, which may be less than the step.
        // The loop relies on that room not being empty while more is needed, or it would not
        // advance.
        const std::size_t count = std::min({step, space.size(), bytes.size() - at});
        std::memcpy(space.data(), bytes.data() + at, count);
        at += count;
        reply.received(count);
    }
    return reply.progress();
}

std::vector<std::byte> HeaderBytes(const decoder::DecoderReplyHeader& header)
{
    const auto* bytes = reinterpret_cast<const std::byte*>(&header);
    return {bytes, bytes + sizeof header};
}

TEST(DecoderReply, carriesAStoredPictureAndItsTrueSizeWhateverPiecesThePipeDeliversItIn)
{
    // Neighbouring pixels differ, so a byte lost or shifted between two pieces changes the
    // picture.
    QImage pixels(560, 280, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) pixels.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
    const decoder::DecodedPicture sent{pixels, QSize(6000, 3000)};
    const auto bytes = Written([&](int fd) { return decoder::WriteDecodedPicture(fd, sent); });

    // Pieces of 1 byte split every field, 7 cut across the four-byte pixels, and 65536 ask for
    // more than a header at once.
    for (const std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{65536}}) {
        SCOPED_TRACE(step);
        decoder::DecoderReply reply;
        ASSERT_EQ(Feed(reply, bytes, step), Progress::Complete);
        EXPECT_FALSE(reply.refused());
        const decoder::DecodedPicture got = reply.picture();
        EXPECT_EQ(got.size, QSize(6000, 3000));
        EXPECT_EQ(got.pixels, pixels);
    }
}

TEST(DecoderReply, carriesARefusalWithItsReason)
{
    const auto bytes = Written([](int fd) { return decoder::WriteRefusal(fd, ": it claims too large a size"); });

    decoder::DecoderReply reply;
    ASSERT_EQ(Feed(reply, bytes, 3), Progress::Complete);
    EXPECT_TRUE(reply.refused());
    EXPECT_EQ(reply.reason(), ": it claims too large a size");
    EXPECT_TRUE(reply.picture().pixels.isNull());
}

// A decoder gone wrong must not make the game allocate what it claims, nor
// hand over a picture of a size the game would not have stored.
TEST(DecoderReply, believesNoHeaderItCannotCheck)
{
    // Each case starts from the same 400 by 300 header and spoils it in one respect, so a refusal
    // can be put down to that change.
    const auto good = [](auto change) {
        decoder::DecoderReplyHeader header{decoder::kDecoderReplyMagic, 0, 400, 300, 400, 300, 0};
        change(header);
        return header;
    };
    // The large sizes also try the arithmetic: 65535 by 65535 is 4,294,836,225 pixels, more than a
    // signed 32-bit product can hold.
    const std::pair<const char*, decoder::DecoderReplyHeader> cases[] = {
        {"wrong magic", good([](auto& h) { h.magic = 0; })},
        {"stored larger than the picture", good([](auto& h) { h.storedWidth = 800; })},
        {"stored smaller than the game keeps", good([](auto& h) { h.storedHeight = 299; })},
        {"huge stored size", good([](auto& h) { h.width = h.storedWidth = 60000; h.height = h.storedHeight = 60000; })},
        {"negative size", good([](auto& h) { h.width = h.storedWidth = -4; })},
        {"over the pixel limit", good([](auto& h) { h.width = 65535; h.height = 65535; })},
        {"endless reason", good([](auto& h) { h.refused = 1; h.reasonLength = 1 << 30; })},
        {"negative reason", good([](auto& h) { h.refused = 1; h.reasonLength = -1; })},
    };
    for (const auto& [what, header] : cases) {
        SCOPED_TRACE(what);
        decoder::DecoderReply reply;
        // No bytes follow the header, so the reply must turn malformed on the header alone, before
        // it waits for a body.
        EXPECT_EQ(Feed(reply, HeaderBytes(header), 5), Progress::Malformed);
        EXPECT_TRUE(reply.space().empty());
    }
}

}  // namespace
