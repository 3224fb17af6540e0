/*
 * Shows a help file in a text browser and scrolls to the topic's anchor, or shows a message with
 * the file's name when it cannot be opened.
 */
#include "platform/forms/HelpWindow.h"

#include <QFile>
#include <QFileInfo>

#include "platform/forms/Fonts.h"

namespace forms {

HelpWindow::HelpWindow()
{
    setWindowTitle(QStringLiteral("ヘルプ"));
    setOpenExternalLinks(false);
    setOpenLinks(true);
    resize(560, 620);
    setFont(ToQFont(Font{10.5, false, false}));
}

void HelpWindow::showTopic(const QString& helpFile, int context)
{
    QFile file(helpFile);
    if (file.open(QIODevice::ReadOnly)) {
        // Set before the HTML, so that relative names in it are looked up beside the help file.
        setSearchPaths({QFileInfo(helpFile).absolutePath()});
        setHtml(QString::fromUtf8(file.readAll()));
        scrollToAnchor(anchorFor(context));
    } else {
        // Escaped so that "&" or "<" in the path shows as text.
        setHtml(QStringLiteral("<h2>ヘルプファイルが見つかりません</h2><p>%1</p>").arg(helpFile.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

}  // namespace forms
