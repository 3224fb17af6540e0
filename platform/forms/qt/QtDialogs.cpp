#include "platform/forms/qt/QtDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScreen>

#include "platform/forms/qt/FileFilter.h"
#include "platform/forms/qt/HelpPlacement.h"
#include "platform/forms/qt/HelpWindow.h"

namespace forms {
namespace {

// The desktop's own file chooser where its platform theme or portal offers
// one, Qt's dialog otherwise.
std::optional<std::string> ChooseFile(QWidget* parent, const std::string& filter, const std::string& title)
{
    QFileDialog dialog(parent, QString::fromStdString(title));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(ToQtNameFilters(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

QtDialogs::~QtDialogs() = default;

std::optional<std::string> QtDialogs::openFile(const std::string& filter, const std::string& title)
{
    std::optional<std::string> file = ChooseFile(parent_, filter, title);
    // The dialog's icons would stay in Qt's pixmap cache for the rest of the game.
    QPixmapCache::clear();
    return file;
}

void QtDialogs::showHelp(const std::string& helpFile, int context)
{
    if (!help_) {
        help_ = std::make_unique<HelpWindow>(QString::fromStdString(helpTitle_), QString::fromStdString(helpMissing_));
        placeBesideGame(*help_);
    }
    help_->showTopic(QString::fromStdString(helpFile), context);
}

void QtDialogs::placeBesideGame(QWidget& window) const
{
    // Beside the game, so the player can read while playing, and off the board.
    const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
    if (!parent_ || !screen) return;
    const QRect game = parent_->frameGeometry();
    const QRect board = keepClear_ ? QRect(keepClear_->mapToGlobal(QPoint()), keepClear_->size()) : game;
    const QRect place = PlaceHelpWindow(window.size(), screen->availableGeometry(), game, board);
    window.resize(place.size());
    window.move(place.topLeft());
}

void QtDialogs::messageBox(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

}  // namespace forms
