// The window tests run headless: offscreen windows and a silent audio driver,
// unless the caller chose otherwise, and in the English of the C locale
// whatever language the machine runs in, so decimal points and texts are the
// ones the tests expect; the tests of other languages name their language.

#include "ui/fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication application(argc, argv);
    installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);  // tests close windows on purpose
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
