#pragma once

#include <QTextBrowser>

namespace forms {

// The help viewer: a window of its own beside the game. A help file is UTF-8
// HTML whose topics begin with an anchor named "context-N". Its words come
// from the game, in the player's language: the window's title and the
// heading shown instead of a missing help file.
class HelpWindow final : public QTextBrowser {
public:
    HelpWindow(const QString& title, const QString& missingFileHeading);
    void showTopic(const QString& helpFile, int context);

    static QString anchorFor(int context) { return QStringLiteral("context-%1").arg(context); }

private:
    QString missingFileHeading_;
};

}  // namespace forms
