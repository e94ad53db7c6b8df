#include "dialogs/environmentdialog.h"

#include "dialogs/onmodal.h"
#include "settings/profile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace tavena {
namespace {

class EnvironmentDialogTest : public ::testing::Test {
protected:
    EnvironmentDialogTest() : profile(dir.filePath("tavena.ini").toStdString()) {}

    // The dialog as program entry creates it, after the settings file says language.
    EnvironmentDialog& create(std::optional<int> language)
    {
        if (language)
            profile.writeInteger("environment", "language", *language);
        dialog.emplace(profile, languagebase, nullptr);
        return *dialog;
    }

    QTemporaryDir dir;
    Profile profile;
    int languagebase = -1;
    std::optional<EnvironmentDialog> dialog;
};

struct CreationCase {
    std::optional<int> saved;
    int languagebase;
    const char* caption;
    const char* group;
    const char* ok;
    const char* cancel;
    const char* brailleDisplay;
};

TEST_F(EnvironmentDialogTest, CreationTakesTheSavedLanguageAndItsCaptions)
{
    const CreationCase cases[] = {
        {std::nullopt, 1000, "Nastavení prostředí", "&jazyk", "&Ok", "Zrušit", "&Braillský řádek"},
        {2000, 2000, "environment settings", "&Language", "&OK", "Cancel", "&Braille display"},
        {3000, 3000, "Nastavenie prostredia", "&jazyk", "&Ok", "Zrušiť", "&Braillský riadok"},
        {1500, 1000, "Nastavení prostředí", "&jazyk", "&Ok", "Zrušit", "&Braillský řádek"}, // unknown: Czech
    };
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(c.languagebase);
        EnvironmentDialog& d = create(c.saved);
        EXPECT_EQ(languagebase, c.languagebase);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(d.languagergroup->title(), QString::fromUtf8(c.group));
        EXPECT_EQ(d.okbitbtn->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(d.cancelbitbtn->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(d.brailledisplaychk->text(), QString::fromUtf8(c.brailleDisplay));
        EXPECT_EQ(d.itemIndex(), 0);
    }
}

TEST_F(EnvironmentDialogTest, ListsTheTableLanguagesInTheirOwnNames)
{
    EnvironmentDialog& d = create(2000);
    ASSERT_EQ(d.languageitems.size(), 3u);
    EXPECT_EQ(d.languageitems[0]->text(), QString::fromUtf8("Čeština"));
    EXPECT_EQ(d.languageitems[1]->text(), QString::fromUtf8("English"));
    EXPECT_EQ(d.languageitems[2]->text(), QString::fromUtf8("Slovenčina"));
}

TEST_F(EnvironmentDialogTest, ClickingALanguagePreviewsItAndMakesItCurrent)
{
    EnvironmentDialog& d = create(2000);
    d.languageitems[2]->click();
    EXPECT_EQ(languagebase, 3000);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nastavenie prostredia"));
    EXPECT_EQ(d.cancelbitbtn->text(), QString::fromUtf8("Zrušiť"));
    EXPECT_EQ(d.languagergroup->accessibleName(), QString::fromUtf8("jazyk"));
    EXPECT_EQ(d.okbitbtn->accessibleName(), QString::fromUtf8("Ok"));

    d.languageitems[1]->click();
    EXPECT_EQ(languagebase, 2000);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("environment settings"));
}

TEST_F(EnvironmentDialogTest, SelectingByIndexClampsToTheList)
{
    struct Case {
        int index;
        int selected;
        int languagebase;
    };
    // From English selected: out-of-range indexes take the nearest end; -1 and below select
    // nothing and leave the language as it was.
    const Case cases[] = {{2, 2, 3000}, {7, 2, 3000}, {0, 0, 1000}, {-1, -1, 2000}, {-9, -1, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EnvironmentDialog& d = create(2000);
        d.setItemIndex(1);
        d.setItemIndex(c.index);
        EXPECT_EQ(d.itemIndex(), c.selected);
        EXPECT_EQ(languagebase, c.languagebase);
    }
}

TEST_F(EnvironmentDialogTest, KeyboardReachesEveryControl)
{
    EnvironmentDialog& d = create(2000);
    d.setItemIndex(1);
    QStringList focusOrder;
    bool altLanguageFocusesTheSelection = false;
    const test::OnModal onModal([&](QDialog*) {
        d.okbitbtn->setFocus();
        QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
        altLanguageFocusesTheSelection = d.focusWidget() == d.languageitems[1];
        // An arrow key in the group selects the next language, as a click would.
        QTest::keyClick(d.focusWidget(), Qt::Key_Down);
        for (int i = 0; i < 5; ++i) {
            focusOrder << d.focusWidget()->objectName();
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_TRUE(altLanguageFocusesTheSelection);
    EXPECT_EQ(languagebase, 3000);
    EXPECT_EQ(focusOrder, (QStringList{"languageitem3000", "brailledisplaychk", "transcriptcheckbox", "okbitbtn",
                                      "cancelbitbtn"}));
}

TEST_F(EnvironmentDialogTest, EnterConfirms)
{
    EnvironmentDialog& d = create(2000);
    d.setItemIndex(1);
    const test::OnModal onModal([&](QDialog*) {
        d.focusLanguages();
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
}

} // namespace
} // namespace tavena
