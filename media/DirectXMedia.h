#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "game/Form1.h"
#include "game/GameState.h"
#include "game/Ports.h"
#include "media/PieceSourceRects.h"
#include "platform/directx/DirectDrawRecords.h"
#include "platform/directx/SoundRecords.h"

namespace audio {
class Mixer;
}

namespace forms {
class Screen;
}

namespace dx {
class DirectX7;
class DirectDraw7;
class DirectDrawClipper;
class DirectDrawSurface7;
class DirectSound;
class DirectSoundBuffer;
class PictureDisp;
}  // namespace dx

namespace media {

inline constexpr int kJingleCount = 3;

// The window's DirectX objects and the procedures that use them: the set-up,
// making a surface from a picture, the clear frames, the jingles, the drawing
// pass and the graphics release. The objects are counted references: each
// lives while a variable holds it, and a new one replaces the old one only
// once it exists.
class DirectXMedia final : public game::MediaPort {
public:
    // Everything handed in must outlive this object.
    DirectXMedia(game::Form1& w, game::GameState& s, game::ShellState& shell, forms::Screen& screen,
                 audio::Mixer& mixer);
    ~DirectXMedia() override;
    DirectXMedia(const DirectXMedia&) = delete;
    DirectXMedia& operator=(const DirectXMedia&) = delete;

    // Start-up, once: makes every object, loads the default picture, the
    // beginner-clear frames and the jingles, and ends with DxReady and
    // Running on. Throws dx::DirectXError naming the file it could not load.
    void InitDirectX();
    // A surface holding the picture, sized by `ddsd` (a zero width or height
    // is the picture's own). PicWidth and PicHeight become the picture's size
    // before the surface is made. Throws dx::DirectXError when the picture
    // cannot be loaded or the surface cannot be made.
    std::shared_ptr<dx::DirectDrawSurface7> CreateSurfaceEx(dx::DirectDraw7& dd, const std::string& source,
                                                            dx::DDSURFACEDESC2& ddsd);
    std::shared_ptr<dx::DirectDrawSurface7> CreateSurfaceEx(dx::DirectDraw7& dd,
                                                            std::shared_ptr<dx::PictureDisp> source,
                                                            dx::DDSURFACEDESC2& ddsd);

    // One drawing pass: the shown pieces onto their placeholders, then the
    // current clear frame onto PicClear.
    void RenderFrame();
    // Stretches every piece of the picture to its placeholder's size ahead of
    // the drawing passes, which then only copy them.
    void PreparePieces();

    // At quitting: detaches the clipper, then releases the surfaces, the
    // drawing object and the root, in that order.
    void GraphicsRelease();

    void PlayJingle(int n) override;
    // A frame that cannot be loaded is left out (its surface empty) and the
    // drawing pass skips it; nothing is thrown at the rules.
    void LoadClearFrames(const std::string& first, const std::string& second) override;
    forms::Picture LoadPicture(const std::string& path) override;

    std::shared_ptr<dx::DirectX7> Dx;
    std::shared_ptr<dx::DirectDraw7> DDraw;
    std::shared_ptr<dx::DirectSound> DSound;
    std::shared_ptr<dx::DirectDrawClipper> Clipper;
    std::shared_ptr<dx::DirectDrawSurface7> PrimarySurface;
    std::shared_ptr<dx::DirectDrawSurface7> PictureSurface;
    std::shared_ptr<dx::DirectDrawSurface7> ClearSurface1;
    std::shared_ptr<dx::DirectDrawSurface7> ClearSurface2;
    dx::DDSURFACEDESC2 PrimaryDesc;
    dx::DDSURFACEDESC2 PictureDesc;
    dx::DDSURFACEDESC2 ClearDesc1;
    dx::DDSURFACEDESC2 ClearDesc2;
    std::array<std::shared_ptr<dx::DirectSoundBuffer>, kJingleCount> SoundBuffers;
    std::array<dx::DSBUFFERDESC, kJingleCount> SoundDescs;
    std::array<dx::WAVEFORMATEX, kJingleCount> WaveFormats;
    bool DxReady = false;

private:
    std::string DataFile(const char* name) const;
    // Runs `load` on the data file `name`; any failure names the file.
    template <typename Load>
    auto LoadDataFile(const char* name, Load load) const;
    std::shared_ptr<dx::DirectDrawSurface7> LoadFrameOrNothing(const std::string& path, dx::DDSURFACEDESC2& desc);
    void DrawClearFrame();
    // The pieces' rectangles in the picture, worked out again only when its size changes.
    const std::array<dx::RECT, kPieceCount>& SourceRects();

    game::Form1& w_;
    game::GameState& s_;
    game::ShellState& shell_;
    forms::Screen& screen_;
    audio::Mixer& mixer_;

    std::array<dx::RECT, kPieceCount> sources_{};
    std::int32_t sourcesWidth_ = -1;
    std::int32_t sourcesHeight_ = -1;
};

}  // namespace media
