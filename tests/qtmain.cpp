// Test entry for tests that need Qt widgets: one QApplication for the whole run, offscreen,
// and no desktop speech service but the stand-ins the tests start themselves.

#include "fakes/fakespeechdispatcher.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // A test that wants a desktop voice starts its own stand-in.
    tavena::test::pointSpeechDispatcherNowhere();
    QApplication app(argc, argv);
    // Qt takes the user's locale for C's number formatting too; the machine formats numbers itself.
    std::setlocale(LC_NUMERIC, "C");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
