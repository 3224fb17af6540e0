#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"
#include "platform/forms/Types.h"

namespace forms {

class MenuItem;
class Timer;
class DialogBackend;

// What the form's own drawing operations act on: the kept layer and the
// screen (the compositor) — absent when the rules run without a display.
class FormSurface {
public:
    virtual ~FormSurface() = default;
    virtual void cls() = 0;
    virtual void refresh() = 0;
    virtual void line(float x1, float y1, float x2, float y2, Color color, bool box) = 0;
};

// The window's properties the form keeps in step with the system.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void pointerChanged() = 0;
    virtual void keyboardFrameChanged() {}
};

// A rectangle in pixels of the client area.
struct FrameRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool operator==(const FrameRect&) const = default;
};

// The main window: a fixed client area that keeps an image of itself, holds
// windowless controls and child windows, and sees keys before its controls.
class Form {
public:
    static constexpr WindowHandle kHandle = 1;

    Form(int scaleWidth, int scaleHeight);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    WindowHandle hWnd() const { return kHandle; }
    int scaleWidth() const { return scaleWidth_; }
    int scaleHeight() const { return scaleHeight_; }
    float himetricToPixelsX(float himetric) const;
    float himetricToPixelsY(float himetric) const;

    std::string caption;
    Color backColor = 0x00FFFFFF;
    Picture picture;  // drawn at the top-left corner at its own size
    Picture icon;

    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int kind);
    const Picture& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(Picture icon);

    // The keyboard's place, framed over everything, child windows included;
    // nothing while the keyboard has not been used. The frame lies just
    // outside the rectangle and never covers it.
    const std::optional<FrameRect>& keyboardFrame() const { return keyboardFrame_; }
    void setKeyboardFrame(std::optional<FrameRect> frame);

    // Controls in the order they are painted and take the focus.
    void addControl(Control& control);
    const std::vector<Control*>& controls() const { return controls_; }
    // The control (or the form itself) with this handle; nullptr for none.
    const Control* findWindow(WindowHandle handle) const;
    void addMenu(MenuItem& menu) { menus_.push_back(&menu); }
    const std::vector<MenuItem*>& menus() const { return menus_; }
    void addTimer(Timer& timer) { timers_.push_back(&timer); }
    const std::vector<Timer*>& timers() const { return timers_; }

    bool isShown() const { return shown_; }
    void show();
    void cls();
    void refresh();
    void line(float x1, float y1, float x2, float y2, Color color, bool box = false);
    // Runs every pending event of the window and its controls.
    void doEvents();

    void setSurface(FormSurface* surface) { surface_ = surface; }
    void setObserver(FormObserver* observer) { observer_ = observer; }
    void setShowHandler(std::function<void()> handler) { showHandler_ = std::move(handler); }
    void setEventPump(std::function<void()> pump) { eventPump_ = std::move(pump); }
    // Where the system's dialogs come from; the common dialog asks here.
    DialogBackend*& dialogs() { return dialogs_; }

    // Events; X and Y are pixels of the client area.
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    // Sees every key before the focused control; setting the code to
    // keys::kNone takes the key from the control.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    // The pointer moved over any part of the window, buttons held or not.
    std::function<void()> onPointerMoved;
    std::function<void()> onUnload;
    // Files dropped on the window (its OLEDragDrop event), as local paths.
    // A drop of anything but local files never comes here.
    std::function<void(const std::vector<std::string>& files)> onOLEDragDrop;

private:
    int scaleWidth_;
    int scaleHeight_;
    int mousePointer_ = kDefaultPointer;
    Picture mouseIcon_;
    std::optional<FrameRect> keyboardFrame_;
    bool shown_ = false;
    std::vector<Control*> controls_;
    std::unordered_map<WindowHandle, const Control*> windows_;
    std::vector<MenuItem*> menus_;
    std::vector<Timer*> timers_;
    FormSurface* surface_ = nullptr;
    FormObserver* observer_ = nullptr;
    DialogBackend* dialogs_ = nullptr;
    std::function<void()> showHandler_;
    std::function<void()> eventPump_;
};

}  // namespace forms
