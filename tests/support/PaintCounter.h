#pragma once

#include <QEvent>
#include <QObject>

namespace testing_support {

// Counts the paints that reach the widget it filters.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

}  // namespace testing_support
