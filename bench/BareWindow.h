#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <memory>

#include "app/Form1Design.h"
#include "game/Form1.h"

namespace bench {

// The reference for the game's start-up and memory: a bare Qt main window of
// the game's client size with the game's three menus and their items, and
// nothing else.
inline std::unique_ptr<QMainWindow> MakeBareWindow()
{
    // The menus only: the game's pictures are the game's cost, not the window's.
    game::Form1 design;
    app::DesignMenus(design);
    auto window = std::make_unique<QMainWindow>();
    for (const forms::MenuItem* menu : design.form.menus()) {
        QMenu* bar = window->menuBar()->addMenu(QString::fromStdString(menu->caption()));
        for (const forms::MenuItem* item : menu->items()) {
            if (item->isSeparator()) {
                bar->addSeparator();
            } else {
                bar->addAction(QString::fromStdString(item->caption()))->setCheckable(true);
            }
        }
    }
    auto* client = new QWidget;
    client->setFixedSize(634, 404);
    window->setCentralWidget(client);
    return window;
}

}  // namespace bench
