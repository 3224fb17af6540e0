#include "platform/forms/qt/HelpWindow.h"

#include <QFile>
#include <QFileInfo>
#include <cstddef>

#include "infrastructure/system/PlainFile.h"
#include "platform/forms/qt/Fonts.h"

namespace forms {
namespace {

// Far beyond any help file; a larger one is not read at all.
constexpr std::size_t kMaxHelpFileBytes = 4 * 1024 * 1024;

}  // namespace

HelpWindow::HelpWindow(const QString& title, const QString& missingFileHeading)
    : missingFileHeading_(missingFileHeading)
{
    setWindowTitle(title);
    setOpenExternalLinks(false);
    setOpenLinks(true);
    resize(560, 620);
    setFont(ToQFont(Font{10.5, false, false}));
}

void HelpWindow::showTopic(const QString& helpFile, int context)
{
    // Only a plain file is read: a FIFO or a device in the help file's place
    // would never end, and is as good as missing.
    const auto bytes = sys::ReadPlainFile(QFile::encodeName(helpFile).toStdString(), kMaxHelpFileBytes);
    if (bytes) {
        setSearchPaths({QFileInfo(helpFile).absolutePath()});
        setHtml(QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size())));
        scrollToAnchor(anchorFor(context));
    } else {
        setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>")
                    .arg(missingFileHeading_.toHtmlEscaped(), helpFile.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

}  // namespace forms
