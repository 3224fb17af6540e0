#include "platform/forms/qt/FormView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "platform/forms/KeyCodes.h"
#include "platform/forms/qt/ChildWindows.h"
#include "platform/forms/qt/ClientArea.h"
#include "platform/forms/qt/KeyMapping.h"
#include "platform/forms/qt/KeyboardFrame.h"
#include "platform/forms/qt/PictureImages.h"
#include "platform/forms/qt/QtDialogs.h"
#include "platform/forms/qt/WindowlessAccessible.h"

namespace forms {
namespace {

void SetShortcut(QAction& action, const MenuItem& item)
{
    if (!item.shortcut().empty()) action.setShortcut(QKeySequence(QString::fromStdString(item.shortcut())));
}

// The icon at its own size, and doubled where the artwork has it.
QIcon WindowIcon(const Picture& picture)
{
    QIcon icon;
    for (const QImage* image : {ImageOf(picture), ImageOf(picture, 2.0)}) {
        if (image) icon.addPixmap(QPixmap::fromImage(ScalableImage(*image)));
    }
    return icon;
}

}  // namespace

FormView::FormView(Form& form, Screen& screen)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form),
      screen_(screen),
      dialogs_(std::make_unique<QtDialogs>(this))
{
    setWindowTitle(QString::fromStdString(form.caption));
    setWindowIcon(WindowIcon(form.icon));
    client_ = new ClientArea(form, screen, this);
    setCentralWidget(client_);
    buildMenus();
    buildChildWindows();
    for (Timer* timer : form.timers()) {
        auto* qtimer = new QTimer(this);
        connect(qtimer, &QTimer::timeout, this, [timer] { timer->tick(); });
        timers_.insert(timer, qtimer);
        timer->setObserver(this);
        timerChanged(*timer);
    }
    form.setObserver(this);
    form.dialogs() = dialogs_.get();
    InstallClientAreaAccessibility();
    // F10 opens the first menu, as on other desktops.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty()) menuBar()->setActiveAction(menuBar()->actions().constFirst());
    });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);
    qApp->installEventFilter(this);
}

FormView::~FormView()
{
    qApp->removeEventFilter(this);
    form_.dialogs() = nullptr;
    form_.setObserver(nullptr);
    for (Control* control : form_.controls()) control->removeObserver(this);
    for (Timer* timer : form_.timers()) timer->setObserver(nullptr);
}

void FormView::buildMenus()
{
    for (MenuItem* menu : form_.menus()) {
        if (menu->items().empty()) {
            QAction* command = menuBar()->addAction(QString::fromStdString(menu->caption()));
            SetShortcut(*command, *menu);
            connect(command, &QAction::triggered, this, [menu] { menu->click(); });
            actions_.insert(menu, command);
            menu->setObserver(this);
            continue;
        }
        QMenu* submenu = menuBar()->addMenu(QString::fromStdString(menu->caption()));
        actions_.insert(menu, submenu->menuAction());
        for (MenuItem* item : menu->items()) {
            if (item->isSeparator()) {
                submenu->addSeparator();
                continue;
            }
            QAction* action = submenu->addAction(QString::fromStdString(item->caption()));
            action->setCheckable(item->checkable());
            action->setChecked(item->checked());
            action->setEnabled(item->enabled());
            SetShortcut(*action, *item);
            // The check mark follows the model only: a click runs the handler, which decides.
            connect(action, &QAction::triggered, this, [this, item, action] {
                action->setChecked(item->checked());
                item->click();
            });
            actions_.insert(item, action);
            item->setObserver(this);
        }
    }
}

void FormView::buildChildWindows()
{
    for (Control* control : form_.controls()) {
        if (auto* box = dynamic_cast<PictureBox*>(control)) {
            widgets_.insert(control, new PictureBoxWidget(*box, client_));
        } else if (auto* button = dynamic_cast<CommandButton*>(control)) {
            widgets_.insert(control, new ButtonWidget(*button, client_));
        }
        control->addObserver(this);
    }
    // Focus moves in the order the controls were added; a click gives it to
    // a button but never to a picture box, which only Tab reaches.
    QWidget* previous = nullptr;
    for (Control* control : form_.controls()) {
        QWidget* widget = widgets_.value(control);
        if (!widget) continue;
        widget->setFocusPolicy(qobject_cast<QPushButton*>(widget) ? Qt::StrongFocus : Qt::TabFocus);
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
    keyboardFrame_ = new KeyboardFrame(client_);
}

void FormView::present() { client_->present(); }

void FormView::centreOnScreen()
{
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void FormView::controlChanged(Control& control)
{
    if (!control.isChildWindow()) AnnounceWindowlessChange(client_, control);
    if (auto* box = dynamic_cast<PictureBoxWidget*>(widgets_.value(&control))) box->sync();
    if (auto* button = dynamic_cast<ButtonWidget*>(widgets_.value(&control))) button->sync();
}

void FormView::menuItemChanged(MenuItem& item)
{
    if (QAction* action = actions_.value(&item)) {
        action->setEnabled(item.enabled());
        action->setChecked(item.checked());
    }
}

void FormView::timerChanged(Timer& timer)
{
    QTimer* qtimer = timers_.value(&timer);
    if (!qtimer) return;
    if (timer.enabled() && timer.interval() > 0)
        qtimer->start(timer.interval());
    else
        qtimer->stop();
}

void FormView::pointerChanged() { client_->updatePointer(); }

void FormView::keyboardFrameChanged() { keyboardFrame_->show(form_.keyboardFrame()); }

void FormView::notePointerAt(QPointF global)
{
    // A window appearing or a widget hiding under a resting pointer is no move of the mouse.
    if (lastPointer_ == global) return;
    lastPointer_ = global;
    if (form_.onPointerMoved) form_.onPointerMoved();
}

void FormView::closeEvent(QCloseEvent* event)
{
    // Closing the window quits the game; the handler ends the program.
    event->ignore();
    if (form_.onUnload) form_.onUnload();
}

namespace {

// The local paths of the files dragged, or nothing when any of them is not a local file.
std::optional<std::vector<std::string>> LocalFiles(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return std::nullopt;
    std::vector<std::string> files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return std::nullopt;
        files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

}  // namespace

void FormView::dragEnterEvent(QDragEnterEvent* event)
{
    if (form_.onOLEDragDrop && LocalFiles(event->mimeData())) event->acceptProposedAction();
}

void FormView::dropEvent(QDropEvent* event)
{
    const auto files = LocalFiles(event->mimeData());
    if (!files || !form_.onOLEDragDrop) return;
    event->acceptProposedAction();
    form_.onOLEDragDrop(*files);
}

void FormView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Restored from the task bar: the window repaints itself from its kept layer.
        if (!isMinimized()) screen_.refresh();
        // Minimised, the window never hears the release of a press: for the
        // form the pointer has left it, as if it had been moved out.
        else if (form_.onMouseMove) form_.onMouseMove(ButtonCode(QGuiApplication::mouseButtons()), 0, -1.0f, -1.0f);
    }
    QMainWindow::changeEvent(event);
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    // The window itself hears every move over it, over child windows too.
    if (event->type() == QEvent::MouseMove && watched == windowHandle())
        notePointerAt(static_cast<QMouseEvent*>(event)->globalPosition());
    // Keys reach the form before the control that has the focus, which gets those the form leaves.
    if (event->type() == QEvent::KeyPress && form_.onKeyDown) {
        // A key event travels up from the focus widget; the form sees it once, at its first stop.
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (watched == first && first->window() == this) {
            const auto* key = static_cast<QKeyEvent*>(event);
            int code = FormKeyCode(key->key());
            const bool hadCode = code != keys::kNone;
            form_.onKeyDown(code, ShiftCode(key->modifiers()));
            if (hadCode && code == keys::kNone) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace forms
