#include "platform/forms/qt/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace forms {
namespace {

// The desktop's style, with the menu bar's keyboard mode on and seen.
class MenuBarKeyboardStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    // Some styles light an entry only while its menu is open: the entry the
    // keyboard stands on is lit as if it were.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem lit = *item;
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void EnableMenuBarKeyboard(QMenuBar& menuBar)
{
    auto* style = new MenuBarKeyboardStyle;
    style->setParent(&menuBar);
    menuBar.setStyle(style);
}

void ToggleMenuBarKeyboard(QMenuBar& menuBar)
{
    // Qt enters and leaves the mode on an Alt pressed and released alone, and
    // offers no other way in: F10 says exactly that to the menu bar.
    QWidget* window = menuBar.window();
    for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
        QKeyEvent altDown(type, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(window, &altDown);
    }
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altUp);
}

bool MenuBarHasKeyboard(const QMenuBar& menuBar)
{
    if (menuBar.hasFocus()) return true;
    const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return popup && menuBar.actions().contains(popup->menuAction());
}

}  // namespace forms
