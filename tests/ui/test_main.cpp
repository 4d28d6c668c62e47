// The window tests run headless: offscreen windows and a silent audio driver,
// unless the caller chose otherwise.

#include "ui/fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);  // tests close windows on purpose
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
