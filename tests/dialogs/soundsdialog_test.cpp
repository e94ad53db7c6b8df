#include "dialogs/soundsdialog.h"

#include "dialogs/onmodal.h"
#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/tavcommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>

namespace tavena {
namespace {

using Log = std::vector<std::string>;

const Log kTestToneAt5000 = {"snd11 looped 1", "snd11 freq 64000", "snd11 volume -5000", "snd11 play",
                             "snd11 stop"};

class SoundsDialogTest : public ::testing::Test {
protected:
    test::FakeHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    int languagebase = 2000;
    TavCommands machine{host, speech, sounds, languagebase};
    SoundsDialog dialog{languagebase, machine};

    // Runs action inside the dialog's modal loop, then cancels the dialog.
    void whileOpen(const std::function<void()>& action)
    {
        const test::OnModal onModal([&](QDialog*) {
            action();
            dialog.reject();
        });
        dialog.exec();
    }
};

TEST(SoundsVolumeScale, BarPositionAndVolumeCorrespond)
{
    struct Case {
        int sndvolume;
        int position;
    };
    const Case cases[] = {
        {-10000, 0}, {0, 100}, {-5000, 50}, {-2550, 74}, {-2600, 74}, {-9950, 0},
        // Values a hand-edited settings file may hold: the division truncates towards zero,
        // and the bar's ends hold whatever lies beyond them.
        {-10050, 0}, {-30000, 0}, {500, 100}, {INT_MIN, 0}, {INT_MAX, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundsDialog::positionFor(c.sndvolume), c.position) << c.sndvolume;
    EXPECT_EQ(SoundsDialog::volumeFor(0), -10000);
    EXPECT_EQ(SoundsDialog::volumeFor(74), -2600);
    EXPECT_EQ(SoundsDialog::volumeFor(100), 0);
}

TEST_F(SoundsDialogTest, CaptionsAndScreenReaderNames)
{
    EXPECT_EQ(dialog.windowTitle(), "Sounds settings");
    EXPECT_EQ(dialog.voicecheckbox->text(), "Use the &voice");
    EXPECT_EQ(dialog.tavenasoundschk->text(), "&Tavena sounds");
    EXPECT_EQ(dialog.sndvolstatic->text(), "Sound vo&lume");
    EXPECT_EQ(dialog.sndvolstatic->buddy(), dialog.sndvoltrackbar);
    EXPECT_EQ(dialog.sndvoltrackbar->accessibleName(), "Sound volume");
    EXPECT_EQ(dialog.voicecheckbox->accessibleName(), "Use the voice");
    EXPECT_EQ(dialog.okbitbtn->text(), "&OK");
    EXPECT_EQ(dialog.cancelbitbtn->text(), "Cancel");
    EXPECT_EQ(dialog.sndvoltrackbar->minimum(), 0);
    EXPECT_EQ(dialog.sndvoltrackbar->maximum(), 100);
}

TEST_F(SoundsDialogTest, MovingTheBarOfAHiddenDialogSetsTheVolumeSilently)
{
    dialog.sndvoltrackbar->setValue(74);
    EXPECT_EQ(machine.sndvolume, -2600);
    EXPECT_TRUE(sounds.log.empty());
}

TEST_F(SoundsDialogTest, MovingTheBarOfTheActiveDialogPlaysTheTestTone)
{
    whileOpen([&] { dialog.sndvoltrackbar->setValue(50); });
    EXPECT_EQ(machine.sndvolume, -5000);
    EXPECT_EQ(sounds.log, kTestToneAt5000);
    ASSERT_EQ(host.waits.size(), 1u);
    EXPECT_EQ(host.waits[0], 100);
}

TEST_F(SoundsDialogTest, TheTestToneFollowsTheMachineSoundsNotTheUnconfirmedBox)
{
    machine.soundsenabled = false;
    dialog.tavenasoundschk->setChecked(true);
    whileOpen([&] { dialog.sndvoltrackbar->setValue(50); });
    EXPECT_EQ(machine.sndvolume, -5000);
    EXPECT_TRUE(sounds.log.empty());
}

TEST_F(SoundsDialogTest, TheBarIsEnabledOnlyWhileSoundsAreTicked)
{
    dialog.tavenasoundschk->setChecked(true);
    EXPECT_TRUE(dialog.sndvoltrackbar->isEnabled());
    whileOpen([&] {
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        // An accelerator clicks with a short animation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.tavenasoundschk->isChecked(); }));
    });
    EXPECT_FALSE(dialog.tavenasoundschk->isChecked());
    EXPECT_FALSE(dialog.sndvoltrackbar->isEnabled());
    dialog.tavenasoundschk->setChecked(true);
    EXPECT_TRUE(dialog.sndvoltrackbar->isEnabled());
}

TEST_F(SoundsDialogTest, KeyboardReachesEveryControlInTabOrder)
{
    dialog.sndvoltrackbar->setValue(50);
    QStringList focusOrder;
    QWidget* afterVolumeAccelerator = nullptr;
    whileOpen([&] {
        dialog.voicecheckbox->setFocus();
        for (int i = 0; i < 5; ++i) {
            focusOrder << dialog.focusWidget()->objectName();
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
        afterVolumeAccelerator = dialog.focusWidget();
        QTest::keyClick(afterVolumeAccelerator, Qt::Key_Right);
    });
    EXPECT_EQ(focusOrder,
              (QStringList{"voicecheckbox", "tavenasoundschk", "sndvoltrackbar", "okbitbtn", "cancelbitbtn"}));
    EXPECT_EQ(afterVolumeAccelerator, dialog.sndvoltrackbar);
    EXPECT_EQ(machine.sndvolume, -4900);
    EXPECT_EQ(sounds.log[2], "snd11 volume -4900");
}

} // namespace
} // namespace tavena
