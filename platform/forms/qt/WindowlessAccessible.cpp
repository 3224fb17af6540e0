/*
 * Gives screen readers access to controls that are painted on the form and have no widget of their
 * own. A factory makes the client area's interface, whose children are the real child windows
 * followed by one WindowlessAccessible for each described windowless control. These read name,
 * place and visibility from the control when asked, so only a change of name has to be announced.
 */
#include "platform/forms/qt/WindowlessAccessible.h"

#include <QAccessibleWidget>
#include <vector>

#include "platform/forms/qt/ClientArea.h"
#include "platform/forms/qt/ControlRect.h"

namespace forms {
namespace {

// The client area with the form's spoken labels after its child windows.
class ClientAreaAccessible final : public QAccessibleWidget {
public:
    // The list is made once: a control that gets its description after this is not added.
    explicit ClientAreaAccessible(ClientArea* area) : QAccessibleWidget(area, QAccessible::Client)
    {
        for (const Control* control : area->form().controls()) {
            if (control->isChildWindow() || control->accessibleDescription().empty()) continue;
            // Qt owns the interface once it is registered, so only its id is kept and it is not
            // deleted directly.
            labels_.push_back(QAccessible::registerAccessibleInterface(new WindowlessAccessible(*control, area)));
        }
    }
    // The labels belong to no QObject whose end would make Qt drop them, so they must be removed
    // here.
    ~ClientAreaAccessible() override
    {
        for (const QAccessible::Id id : labels_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(labels_.size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int windows = QAccessibleWidget::childCount();
        if (index < windows) return QAccessibleWidget::child(index);
        // With three child windows and two labels, index 3 is the first label, 4 the second, and 5
        // gives null.
        const auto label = static_cast<std::size_t>(index - windows);
        return label < labels_.size() ? QAccessible::accessibleInterface(labels_[label]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Must mirror child(): the labels are numbered after the child windows. The base class
        // knows only widgets, so the labels are looked up first.
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            if (QAccessible::accessibleInterface(labels_[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* labelFor(const Control& control) const
    {
        for (const QAccessible::Id id : labels_) {
            // The cast holds because `labels_` takes ids of WindowlessAccessible objects only.
            auto* label = static_cast<WindowlessAccessible*>(QAccessible::accessibleInterface(id));
            if (&label->control() == &control) return label;
        }
        return nullptr;
    }

private:
    std::vector<QAccessible::Id> labels_;
};

// Qt may ask this for any object; null leaves the others to Qt's remaining factories.
QAccessibleInterface* ClientAreaFactory(const QString&, QObject* object)
{
    if (auto* area = dynamic_cast<ClientArea*>(object)) return new ClientAreaAccessible(area);
    return nullptr;
}

}  // namespace

WindowlessAccessible::WindowlessAccessible(const Control& control, QWidget* clientArea)
    : control_(control), clientArea_(clientArea)
{
}

// Null until the top-level widget has a native window.
QWindow* WindowlessAccessible::window() const { return clientArea_->window()->windowHandle(); }

QAccessibleInterface* WindowlessAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(clientArea_);
}

QString WindowlessAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) return QString::fromStdString(control_.accessibleName());
    if (kind == QAccessible::Description) return QString::fromStdString(control_.accessibleDescription());
    return QString();
}

QRect WindowlessAccessible::rect() const
{
    const QRect area = ControlRect(control_);
    // Only the corner is mapped: a control at (10, 20) in an area whose corner is at (100, 100) on
    // the screen is reported at (110, 120), its size unchanged.
    return QRect(clientArea_->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::State WindowlessAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !control_.visible();
    state.readOnly = true;
    return state;
}

void InstallClientAreaAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ClientAreaFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceWindowlessChange(QWidget* clientArea, const Control& control)
{
    // Without a listener, the query below would build interfaces for nobody.
    if (!QAccessible::isActive()) return;
    auto* area = dynamic_cast<ClientAreaAccessible*>(QAccessible::queryAccessibleInterface(clientArea));
    QAccessibleInterface* label = area ? area->labelFor(control) : nullptr;
    // A control without a description has no label and is passed over silently.
    if (!label) return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace forms
