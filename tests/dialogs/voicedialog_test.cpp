#include "dialogs/voicedialog.h"
#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"
#include "speech/mockengine.h"
#include "speech/scriptedhost.h"
#include "settings/profile.h"
#include "tempdir.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>


namespace tavena::test {
namespace {

using ::testing::ElementsAre;

constexpr int kEnglish = 2000;

std::string text(int id)
{
    return TResourceLocalizer::GetString(kEnglish, id);
}

class VoiceDialogTest : public ::testing::Test {
protected:
    VoiceDialogTest()
    {
        speech.initspeech();
    }

    // The dialog as program entry makes it, with the first voice selected as before a run.
    VoiceDialog& open()
    {
        dialog = std::make_unique<VoiceDialog>(speech, profile, voiceallowed, languagebase);
        speech.selectengine();
        engines->log.clear();
        dialog->voicelist->setFocus();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    std::vector<std::string> spoken() const
    {
        std::vector<std::string> result;
        for (const std::string& line : engines->log)
            if (line.rfind("text ", 0) == 0)
                result.push_back(line.substr(5));
        return result;
    }

    TempDir dir;
    Profile profile{dir.file("tavena.ini")};
    ScriptedHost host;
    bool voiceallowed = false;
    bool usesapi5 = false;
    int languagebase = kEnglish;
    MockEnum* engines = nullptr;
    SpeechService speech{host, voiceallowed, usesapi5, mockEngines(engines),
                         nullptr};
    std::unique_ptr<VoiceDialog> dialog;
};

TEST_F(VoiceDialogTest, CreationReadsVoiceAllowedFillsTheListAndSetsTheControls)
{
    dir.write("tavena.ini", "[voice]\nvoiceallowed=1\n");
    VoiceDialog made(speech, profile, voiceallowed, languagebase);

    EXPECT_TRUE(voiceallowed);
    ASSERT_EQ(made.voicelist->count(), 3);
    EXPECT_EQ(made.voicelist->currentRow(), 0);
    EXPECT_EQ(speech.selectedmode->name, "Slovak");
    EXPECT_EQ(speech.worddelimiters, (std::set<unsigned char>{13, 32, 44}));
    EXPECT_EQ(made.windowTitle().toStdString(), text(sid::VoiceCaption));
    EXPECT_FALSE(made.pitchtb->isEnabled()) << "no engine selected yet";
    EXPECT_FALSE(made.pitchstatic->isEnabled());

    // Tab order: list, pitch, speed, volume, choose, close; each with a name for screen readers.
    std::vector<QWidget*> order{made.voicelist};
    for (QWidget* w = made.voicelist->nextInFocusChain(); w != made.voicelist && order.size() < 6;
         w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(w);
    EXPECT_EQ(order, (std::vector<QWidget*>{made.voicelist, made.pitchtb, made.speedtb, made.volumetb,
                                            made.vyberhlasbitbtn, made.closebitbtn}));
    for (QWidget* w : order)
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
}

TEST_F(VoiceDialogTest, VoiceNotAllowedLeavesTheListEmpty)
{
    dir.write("tavena.ini", "[voice]\nvoiceallowed=0\n");
    VoiceDialog made(speech, profile, voiceallowed, languagebase);
    EXPECT_FALSE(voiceallowed);
    EXPECT_EQ(made.voicelist->count(), 0);
}

TEST_F(VoiceDialogTest, SelectingTheEngineShowsItsRangesOnTheBars)
{
    VoiceDialog& d = open();
    EXPECT_TRUE(d.speedtb->isEnabled());
    EXPECT_TRUE(d.speedstatic->isEnabled());
    EXPECT_EQ((std::vector<int>{d.speedtb->minimum(), d.speedtb->maximum(), d.speedtb->value()}),
              (std::vector<int>{80, 450, 175}));
    EXPECT_EQ((std::vector<int>{d.volumetb->minimum(), d.volumetb->maximum(), d.volumetb->value()}),
              (std::vector<int>{0, 255, 255}));
}

TEST_F(VoiceDialogTest, OpeningAnnouncesTheTitleAndTheVoiceOnlyOnce)
{
    open();
    QTest::qWait(50);
    EXPECT_THAT(spoken(), ElementsAre(text(sid::VoiceCaption), text(sid::VoicesLabel) + " Slovak"));
    EXPECT_TRUE(dialog->voicedlgready);
}

TEST_F(VoiceDialogTest, EveryFocusChangeIsAnnounced)
{
    VoiceDialog& d = open();
    engines->log.clear();

    QTest::keyClick(&d, Qt::Key_Tab);
    QTest::keyClick(&d, Qt::Key_Tab);
    d.closebitbtn->setFocus(Qt::TabFocusReason);
    d.voicelist->setFocus(Qt::BacktabFocusReason);

    EXPECT_THAT(engines->log,
                ElementsAre("reset", "text " + text(sid::PitchLabel) + " 50", "reset", "text " + text(sid::SpeedLabel) + " 175",
                            "reset", "text " + text(sid::Close), "reset", "text " + text(sid::VoicesLabel) + " Slovak"));
}

TEST_F(VoiceDialogTest, MovingABarResetsInjectsAndSpeaksTheValue)
{
    VoiceDialog& d = open();
    d.speedtb->setFocus();
    d.volumetb->setFocus();
    engines->log.clear();

    QTest::keyClick(d.volumetb, Qt::Key_Left);
    d.speedtb->setFocus();
    engines->log.clear();
    QTest::keyClick(d.speedtb, Qt::Key_Right);

    EXPECT_THAT(engines->log, ElementsAre("reset", "inject \\Spd=176\\", "text 176"));
    EXPECT_EQ(speech.bar(VoiceBar::volume).position, 254);
    EXPECT_EQ(engines->central->get(TtsAttribute::speed), 175u) << "the mock logs injects, it does not apply them";
}

TEST_F(VoiceDialogTest, ArrowingInTheListChoosesAndSpeaksTheVoiceWithoutChangingTheEngine)
{
    VoiceDialog& d = open();
    engines->log.clear();

    QTest::keyClick(d.voicelist, Qt::Key_Down);

    EXPECT_EQ(speech.selectedmode->name, "Czech");
    EXPECT_THAT(engines->log, ElementsAre("reset", "text Czech"));
}

TEST_F(VoiceDialogTest, ButtonsCloseWithTheirResultsAndClearTheAnnouncedState)
{
    VoiceDialog& d = open();
    QTimer::singleShot(0, d.vyberhlasbitbtn, &QPushButton::click);
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_FALSE(d.voicedlgready);
    QTimer::singleShot(0, [&d] { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
}

} // namespace
} // namespace tavena::test
