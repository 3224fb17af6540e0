#pragma once

#include <QImage>
#include <QSize>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace decoder {

// A picture as the game keeps it: pixels at the stored size (Limits.h),
// standing for a picture of `size` pixels.
struct DecodedPicture {
    QImage pixels;
    QSize size;
};

// A file that cannot be read as a picture; what() names the file and says why.
struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a picture file comes from. The game's own data pictures are read in
// this process by Qt's reader; every file the player chooses is decoded in a
// decoder process of its own, so that no file can crash, freeze or swell the game.
enum class Origin { GameData, Player };

// The one way to read a picture file. Opens it only when it is a plain file
// (never waiting on a FIFO or a device) and decodes it upright, no larger
// than it is stored. Throws PictureError.
DecodedPicture ReadPictureFile(const std::string& path, Origin origin);

// While one lives, a decoder process is started and waits for the player's
// choice, so that an open does not wait for a program to start; it goes
// with the last of them unless a picture took it. The open-file dialog holds one.
class DecoderStandby {
public:
    DecoderStandby();
    ~DecoderStandby();
    DecoderStandby(const DecoderStandby&) = delete;
    DecoderStandby& operator=(const DecoderStandby&) = delete;
};

struct DecoderSettings {
    std::string program;
    std::chrono::milliseconds deadline;
    // Runs every few milliseconds while the game waits: the window's
    // repaints, and nothing that could run one of the game's handlers.
    std::function<void()> whileWaiting;
    // Hears what a decoder that crashed or caught itself in a fault (a
    // sanitizer's report) wrote on its standard error. The program passes it
    // on to its own; the tests fail the test that caused it.
    std::function<void(const std::string& report)> onFault;
};

// The settings every decode uses, for this whole process.
DecoderSettings& CurrentDecoderSettings();

}  // namespace decoder
