/*
 * Sets up the window's drawing and sound objects and draws the pieces and clear frames onto the
 * primary surface. InitDirectX comes first: it loads the pictures and jingles and sets DxReady,
 * without which the drawing methods return at once. CreateSurfaceEx records the picture's pixel
 * size in the game state, SourceRects derives the piece rectangles from that size, and RenderFrame
 * copies the shown pieces to their placeholders before it draws a clear frame. A data file that
 * fails to load at start-up throws, while a clear frame that fails later is left undrawn.
 */
#include "media/DirectXMedia.h"

#include "infrastructure/system/DataFiles.h"
#include "infrastructure/system/FreedMemory.h"
#include "infrastructure/system/ProgramFolder.h"
#include "media/DataFileError.h"
#include "media/PieceSourceRects.h"
#include "media/RoundHalfEven.h"
#include "platform/directx/DirectDraw7.h"
#include "platform/directx/DirectDrawClipper.h"
#include "platform/directx/DirectDrawSurface7.h"
#include "platform/directx/DirectSound.h"
#include "platform/directx/DirectSoundBuffer.h"
#include "platform/directx/DirectX7.h"
#include "platform/directx/DirectXError.h"
#include "platform/directx/Gdi.h"
#include "platform/directx/PictureDisp.h"
#include "platform/forms/qt/PictureImages.h"

namespace media {
namespace {

constexpr std::int32_t kAllSizeFlags = dx::DDSD_CAPS | dx::DDSD_HEIGHT | dx::DDSD_WIDTH;

// The jingles by index: failure, beginner stage cleared, game cleared.
constexpr std::array<const char*, kJingleCount> kJingleFiles = {
    sys::datafiles::kFailureJingle, sys::datafiles::kBeginnerFanfare, sys::datafiles::kGameClearFanfare};

void DescribeOffscreen(dx::DDSURFACEDESC2& desc)
{
    desc.lFlags = kAllSizeFlags;
    desc.ddsCaps.lCaps = dx::DDSCAPS_OFFSCREENPLAIN;
}

dx::RECT WholeFrame(const dx::DDSURFACEDESC2& desc) { return dx::RECT{0, 0, desc.lWidth, desc.lHeight}; }

// Frame 1 or 2 by the first selector holding one, the beginner's asked first; 0 for none.
int ChosenFrame(std::int16_t shokyuClear, std::int16_t jokyuClear)
{
    if (shokyuClear == 1 || shokyuClear == 2) return shokyuClear;
    // Values other than 1 and 2 are passed over: (3, 2) gives 2, while (1, 2) gives 1.
    if (jokyuClear == 1 || jokyuClear == 2) return jokyuClear;
    return 0;
}

}  // namespace

DirectXMedia::DirectXMedia(game::Form1& w, game::GameState& s, game::ShellState& shell, forms::Screen& screen,
                           audio::Mixer& mixer)
    : w_(w), s_(s), shell_(shell), screen_(screen), mixer_(mixer)
{
}

DirectXMedia::~DirectXMedia() = default;

// The player's language may have its own file, as it has for the clear frames.
std::string DirectXMedia::DataFile(const char* name) const
{
    // Translated must see the name with its backslashes, since that is the marked text; only then
    // does DataPath change them.
    return sys::DataPath(shell_.AppPath, sys::Translated(name));
}

// The return type is deduced from `load`, so this definition has to stay above InitDirectX, which
// uses it. Standard exceptions from `load` come out as a DataFileError carrying the full path.
template <typename Load>
auto DirectXMedia::LoadDataFile(const char* name, Load load) const
{
    const std::string path = DataFile(name);
    try {
        return load(path);
    } catch (const std::exception& error) {
        throw DataFileError(path, error.what());
    }
}

void DirectXMedia::InitDirectX()
{
    const forms::WindowHandle window = w_.form.hWnd();
    Dx = std::make_shared<dx::DirectX7>(screen_, mixer_);
    DDraw = Dx->DirectDrawCreate("");
    DDraw->SetCooperativeLevel(window, dx::DDSCL_NORMAL);
    PrimaryDesc.lFlags = dx::DDSD_CAPS;
    PrimaryDesc.ddsCaps.lCaps = dx::DDSCAPS_PRIMARYSURFACE;
    PrimarySurface = DDraw->CreateSurface(PrimaryDesc);
    DSound = Dx->DirectSoundCreate("");
    DSound->SetCooperativeLevel(window, dx::DSSCL_NORMAL);
    for (dx::DSBUFFERDESC& desc : SoundDescs) desc.lFlags = dx::DSBCAPS_STATIC;
    Clipper = DDraw->CreateClipper(0);
    Clipper->SetHWnd(window);
    PrimarySurface->SetClipper(Clipper);
    DescribeOffscreen(PictureDesc);
    // The default picture goes through CreateSurfaceEx because that also sets PicWidth and
    // PicHeight, which the piece rectangles need. The clear frames below leave those two alone.
    PictureSurface = LoadDataFile(sys::datafiles::kDefaultPicture,
                                  [&](const std::string& path) { return CreateSurfaceEx(*DDraw, path, PictureDesc); });
    DescribeOffscreen(ClearDesc1);
    ClearSurface1 = LoadDataFile(sys::datafiles::kBeginnerClear1, [&](const std::string& path) {
        return DDraw->CreateSurfaceFromFile(path, ClearDesc1);
    });
    DescribeOffscreen(ClearDesc2);
    ClearSurface2 = LoadDataFile(sys::datafiles::kBeginnerClear2, [&](const std::string& path) {
        return DDraw->CreateSurfaceFromFile(path, ClearDesc2);
    });
    for (std::size_t i = 0; i < kJingleFiles.size(); ++i) {
        SoundBuffers[i] = LoadDataFile(kJingleFiles[i], [&](const std::string& path) {
            return DSound->CreateSoundBufferFromFile(path, SoundDescs[i], WaveFormats[i]);
        });
    }
    // Reading and converting the pictures and jingles leaves megabytes of
    // freed scratch; none of it is needed again.
    sys::ReturnFreedMemory();
    // Set last, so a load that throws above leaves DxReady false and the drawing methods idle.
    DxReady = true;
    shell_.Running = true;
}

std::shared_ptr<dx::DirectDrawSurface7> DirectXMedia::CreateSurfaceEx(dx::DirectDraw7& dd, const std::string& source,
                                                                      dx::DDSURFACEDESC2& ddsd)
{
    return CreateSurfaceEx(dd, dx::PictureDisp::FromFile(source), ddsd);
}

std::shared_ptr<dx::DirectDrawSurface7> DirectXMedia::CreateSurfaceEx(dx::DirectDraw7& dd,
                                                                      std::shared_ptr<dx::PictureDisp> source,
                                                                      dx::DDSURFACEDESC2& ddsd)
{
    // The picture gives its size in HIMETRIC, 2540 units to the inch, so a width of 2540 is 96
    // pixels at 96 dpi.
    const std::int32_t width = RoundHalfEven(w_.form.himetricToPixelsX(static_cast<float>(source->Width())));
    const std::int32_t height = RoundHalfEven(w_.form.himetricToPixelsY(static_cast<float>(source->Height())));
    s_.PicWidth = width;
    s_.PicHeight = height;
    ddsd.lFlags |= kAllSizeFlags;
    // The size is written back into the caller's description. A description used again for another
    // picture must have both fields set to zero first, as PictureOpening does; with 320 x 240 left
    // in it, a 640 x 480 picture would be shrunk to 320 x 240.
    if (ddsd.lWidth == 0) ddsd.lWidth = width;
    if (ddsd.lHeight == 0) ddsd.lHeight = height;
    auto surface = dd.CreateSurface(ddsd);
    auto memoryDc = dx::CreateCompatibleDC(nullptr);
    dx::SelectObject(*memoryDc, source->Handle());
    auto surfaceDc = surface->GetDC();
    dx::StretchBlt(*surfaceDc, 0, 0, ddsd.lWidth, ddsd.lHeight, *memoryDc, 0, 0, width, height, dx::SRCCOPY);
    surface->ReleaseDC(std::move(surfaceDc));
    dx::DeleteDC(std::move(memoryDc));
    // The picture's bitmap stays selected in memoryDc until DeleteDC, so the picture is let go
    // only after that.
    source.reset();
    return surface;
}

void DirectXMedia::RenderFrame()
{
    // Released graphics draw nothing, should a pass still run while quitting.
    if (!DxReady || !PrimarySurface) return;
    const std::array<dx::RECT, kPieceCount>& sources = SourceRects();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (!s_.PieceShown[i]) continue;
        dx::RECT destination;
        // The placeholder's place is asked for in each pass, so no stored position can go stale
        // when the window moves.
        Dx->GetWindowRect(w_.Pic2(static_cast<int>(i)).hWnd(), destination);
        PrimarySurface->Blt(destination, PictureSurface, sources[i], dx::DDBLT_WAIT);
    }
    // A selector of 3 gets past this test, but ChosenFrame then gives 0 and nothing more is drawn.
    if (s_.ShokyuClear <= 0 && s_.JokyuClear <= 0) return;
    DrawClearFrame();
}

// Goes through the hidden pieces too, so one shown later is ready as well. The source and
// destination rectangles are found just as in RenderFrame, and a new picture needs a new call once
// its surface and size are set.
void DirectXMedia::PreparePieces()
{
    if (!DxReady || !PrimarySurface) return;
    const std::array<dx::RECT, kPieceCount>& sources = SourceRects();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        dx::RECT destination;
        Dx->GetWindowRect(w_.Pic2(static_cast<int>(i)).hWnd(), destination);
        PrimarySurface->PrepareBlt(destination, PictureSurface, sources[i]);
    }
}

const std::array<dx::RECT, kPieceCount>& DirectXMedia::SourceRects()
{
    // The rectangles depend on nothing but the picture's size, so another picture of the same size
    // uses them again. The stored size starts at -1 x -1, which matches no real picture, so the
    // first picture always gets its rectangles worked out.
    if (sourcesWidth_ != s_.PicWidth || sourcesHeight_ != s_.PicHeight) {
        sources_ = PieceSourceRects(s_.PicWidth, s_.PicHeight);
        sourcesWidth_ = s_.PicWidth;
        sourcesHeight_ = s_.PicHeight;
    }
    return sources_;
}

void DirectXMedia::DrawClearFrame()
{
    dx::RECT destination;
    Dx->GetWindowRect(w_.PicClear.hWnd(), destination);
    const int chosen = ChosenFrame(s_.ShokyuClear, s_.JokyuClear);
    if (chosen == 0) return;
    // The surface and its description must be chosen alike, because the description's size becomes
    // the source rectangle in WholeFrame.
    const std::shared_ptr<dx::DirectDrawSurface7>& frame = chosen == 1 ? ClearSurface1 : ClearSurface2;
    const dx::DDSURFACEDESC2& desc = chosen == 1 ? ClearDesc1 : ClearDesc2;
    // A frame that could not be loaded is absent and simply not drawn.
    if (!frame) return;
    PrimarySurface->Blt(destination, frame, WholeFrame(desc), dx::DDBLT_WAIT);
}

// DxReady stays true here, which is why the drawing methods also test PrimarySurface and
// LoadClearFrames tests DDraw. The sound objects are not touched, so PlayJingle still finds its
// buffers.
void DirectXMedia::GraphicsRelease()
{
    if (PrimarySurface) PrimarySurface->SetClipper(nullptr);
    ClearSurface1.reset();
    ClearSurface2.reset();
    PictureSurface.reset();
    PrimarySurface.reset();
    DDraw.reset();
    Dx.reset();
}

void DirectXMedia::PlayJingle(int n)
{
    if (n < 0 || n >= kJingleCount) return;
    // A buffer is empty until InitDirectX has loaded it, and the call then does nothing.
    if (const auto& buffer = SoundBuffers[static_cast<std::size_t>(n)]) buffer->Play(0);
}

forms::Picture DirectXMedia::LoadPicture(const std::string& path)
{
    return forms::LoadPicture(path);
}

void DirectXMedia::LoadClearFrames(const std::string& first, const std::string& second)
{
    if (!DDraw) return;
    // The result is stored even when it is empty, so a failed load drops the earlier frame instead
    // of leaving it to be drawn in place of the new one.
    ClearSurface1 = LoadFrameOrNothing(first, ClearDesc1);
    ClearSurface2 = LoadFrameOrNothing(second, ClearDesc2);
}

std::shared_ptr<dx::DirectDrawSurface7> DirectXMedia::LoadFrameOrNothing(const std::string& path,
                                                                         dx::DDSURFACEDESC2& desc)
{
    try {
        // LoadDataFile is not used here, since its DataFileError would reach the caller; a
        // DirectXError becomes an empty surface instead.
        return DDraw->CreateSurfaceFromFile(path, desc);
    } catch (const dx::DirectXError&) {
        return nullptr;
    }
}

}  // namespace media
