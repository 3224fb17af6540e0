#pragma once

#include <QPushButton>
#include <QWidget>

#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureBox.h"

namespace forms {

// A picture box shown on screen: its background, frame and picture. It takes
// presses for itself, so they never reach the form.
class PictureBoxWidget final : public QWidget {
public:
    PictureBoxWidget(PictureBox& box, QWidget* parent);
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureBox& box_;
};

// A push button with a coloured face whose caption wraps inside it when it is too wide.
class ButtonWidget final : public QPushButton {
public:
    ButtonWidget(CommandButton& button, QWidget* parent);
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CommandButton& button_;
};

}  // namespace forms
