#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "decoder/PictureDecoder.h"

// Tests run headless: the offscreen window platform and no sound card.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Qt's own file dialog, whatever desktop the tests run on.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    // A picture decoder that crashed or caught a fault (a sanitizer's report)
    // fails the test whose picture it was decoding.
    decoder::CurrentDecoderSettings().onFault = [](const std::string& report) {
        ADD_FAILURE() << "the picture decoder failed:\n" << report;
    };
    return RUN_ALL_TESTS();
}
