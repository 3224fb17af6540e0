#pragma once

#include <QAccessibleInterface>
#include <QWidget>

#include "platform/forms/Control.h"

namespace forms {

// What a screen reader learns of a windowless control (a label painted on
// the form): its spoken name with the caption put in, and what it is for.
class WindowlessAccessible final : public QAccessibleInterface {
public:
    WindowlessAccessible(const Control& control, QWidget* clientArea);

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

    const Control& control() const { return control_; }

private:
    const Control& control_;
    QWidget* clientArea_;
};

// Lets the client area present the form's spoken labels as its children.
void InstallClientAreaAccessibility();
// Tells a listening screen reader that a windowless control's text changed.
void AnnounceWindowlessChange(QWidget* clientArea, const Control& control);

}  // namespace forms
