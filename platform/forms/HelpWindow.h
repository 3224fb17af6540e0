#pragma once

#include <QTextBrowser>

namespace forms {

// The help viewer: a window of its own beside the game. A help file is UTF-8
// HTML whose topics begin with an anchor named "context-N".
class HelpWindow final : public QTextBrowser {
public:
    HelpWindow();
    void showTopic(const QString& helpFile, int context);

    static QString anchorFor(int context) { return QStringLiteral("context-%1").arg(context); }
};

}  // namespace forms
