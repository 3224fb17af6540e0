#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "decoder/PictureDecoder.h"

namespace decoder {

// What the picture decoder hands back through its pipe: this record, then
// either the stored pixels (32-bit RGB rows, nothing between them) or the
// reason it refused the file.
struct DecoderReplyHeader {
    std::uint32_t magic;
    std::int32_t refused;
    std::int32_t width;
    std::int32_t height;
    std::int32_t storedWidth;
    std::int32_t storedHeight;
    std::int32_t reasonLength;
};

inline constexpr std::uint32_t kDecoderReplyMagic = 0x53545044;  // "DPTS"
inline constexpr std::int32_t kMaxRefusalLength = 512;

// The decoder's side: writes a decoded picture (32-bit RGB) or a refusal to `fd`; false when the pipe broke.
bool WriteDecodedPicture(int fd, const DecodedPicture& picture);
bool WriteRefusal(int fd, const std::string& reason);

// The game's side: takes the reply in as it arrives and believes nothing it
// has not checked, so a decoder gone wrong can neither make the game
// allocate more than one stored picture nor hand it a picture of another size.
class DecoderReply {
public:
    enum class Progress { NeedMore, Complete, Malformed };

    // Where the next bytes go; empty once complete or malformed.
    std::span<std::byte> space();
    // Takes `count` bytes just written into space().
    Progress received(std::size_t count);
    Progress progress() const { return progress_; }

    bool refused() const { return header_.refused != 0; }
    const std::string& reason() const { return reason_; }
    // The decoded picture, once complete and not refused.
    DecodedPicture picture() const;

private:
    Progress acceptHeader();

    DecoderReplyHeader header_{};
    std::size_t headerBytes_ = 0;
    QImage pixels_;
    std::string reason_;
    std::size_t payloadBytes_ = 0;
    std::size_t payloadReceived_ = 0;
    Progress progress_ = Progress::NeedMore;
};

}  // namespace decoder
