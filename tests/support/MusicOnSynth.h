#pragma once

#include <string>

#include "infrastructure/audio/Mixer.h"
#include "music/BackgroundMusic.h"
#include "music/MciCommandPort.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "tests/support/BgmMenu.h"
#include "tests/support/FakeMusicClock.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/TestSoundFont.h"

namespace testsupport {

// The game's music on the real synthesiser, from BackgroundMusic through the
// command strings to the mixer, which a test pulls itself. Songs go in
// `folder`; the program folder holds no default tune.
struct MusicOnSynth : BgmMenu {
    FakeMusicFolder folder;
    FakeMusicFolder emptyProgramFolder;
    audio::Mixer mixer;
    mci::SynthDeviceFactory devices{mixer, TestSoundFonts()};
    mci::CommandInterpreter interpreter{devices};
    music::MciCommandPort port{interpreter};
    FakeMusicClock clock;
    music::BackgroundMusic music{port, clock, controls(), [] {}, emptyProgramFolder.path().string() + "/"};
};

}  // namespace testsupport
