#pragma once

#include <string>

#include "platform/forms/Picture.h"

namespace game {

// The few things the rules ask of the picture and sound side.
class MediaPort {
public:
    virtual ~MediaPort() = default;
    // Plays jingle n (0 failure, 1 beginner clear, 2 game clear) once; returns at once.
    virtual void PlayJingle(int n) = 0;
    // Reloads the two clear-animation frames from these full paths. A frame
    // that cannot be loaded is left out; the rules go on.
    virtual void LoadClearFrames(const std::string& first, const std::string& second) = 0;
    // Loads a picture file such as a pointer icon; a null picture when it cannot be read.
    virtual forms::Picture LoadPicture(const std::string& path) = 0;
};

// Asks the player for a picture and, when one loads, starts a new game with it.
class PictureOpener {
public:
    virtual ~PictureOpener() = default;
    virtual void OpenPicture() = 0;
};

// The music's side of showing a result: it stops, and comes back a little later.
class MusicPort {
public:
    virtual ~MusicPort() = default;
    virtual void ResultPause() = 0;
};

}  // namespace game
