#pragma once

#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>

#include "platform/forms/Form.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Timer.h"
#include "platform/forms/qt/Screen.h"

class QAction;

namespace forms {

class ClientArea;
class KeyboardFrame;
class QtDialogs;

// The form on screen: a fixed-size main window with the menu bar, the composed
// client area, real widgets for the child windows, the timers and the dialogs.
// It mirrors the control model and hands Qt's input to the form's events.
class FormView final : public QMainWindow,
                       public ControlObserver,
                       public MenuObserver,
                       public TimerObserver,
                       public FormObserver {
public:
    FormView(Form& form, Screen& screen);
    ~FormView() override;

    // Shows the composed screen's latest pixels.
    void present();
    void centreOnScreen();
    ClientArea* clientArea() const { return client_; }
    QWidget* widgetFor(const Control& control) const { return widgets_.value(&control); }
    QAction* actionFor(const MenuItem& item) const { return actions_.value(&item); }
    QtDialogs& dialogs() { return *dialogs_; }

    void controlChanged(Control& control) override;
    void menuItemChanged(MenuItem& item) override;
    void timerChanged(Timer& timer) override;
    void pointerChanged() override;
    void keyboardFrameChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    void buildChildWindows();
    void notePointerAt(QPointF global);

    Form& form_;
    Screen& screen_;
    ClientArea* client_ = nullptr;
    KeyboardFrame* keyboardFrame_ = nullptr;
    std::optional<QPointF> lastPointer_;
    std::unique_ptr<QtDialogs> dialogs_;
    QHash<const Control*, QWidget*> widgets_;
    QHash<const MenuItem*, QAction*> actions_;
    QHash<const Timer*, QTimer*> timers_;
};

}  // namespace forms
