// The bare Qt window that bench/measure-idle.sh measures the game against.
#include <QApplication>

#include "bench/BareWindow.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto window = bench::MakeBareWindow();
    window->show();
    return QApplication::exec();
}
