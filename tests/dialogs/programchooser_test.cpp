// The talking file chooser driven by keys alone, as a blind user drives it.

#include "dialogs/programchooser.h"

#include "dialogs/onmodal.h"
#include "dialogs/recordingspeaker.h"
#include "tempdir.h"

#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavena {
namespace {

using ::testing::ElementsAre;

struct ChooserFixture {
    ChooserFixture()
    {
        std::filesystem::create_directory(dir.file("games"));
        dir.write("games/guess.bas", "10 END\n");
        dir.write("games/notes.txt", "");
        dir.write("b.bas", "10 END\n");
        dir.write("a.txt", "");
        root = QDir::cleanPath(QString::fromStdString(dir.file(".")));
        rootName = QDir(root).dirName();
    }
    // What was spoken, without the stops before each utterance.
    std::vector<std::string> spoken() const { return test::heard(log); }
    void keys(std::initializer_list<Qt::Key> sequence)
    {
        for (Qt::Key key : sequence)
            QTest::keyClick(chooser.entrylist, key);
    }

    test::TempDir dir;
    QString root, rootName;
    std::vector<std::string> log;
    test::RecordingSpeaker speech{log};
    int languagebase = 2000;
    ProgramChooser chooser{languagebase, speech};
};

TEST(ProgramChooser, EveryMoveIsSpokenAndEnterChoosesAFile)
{
    ChooserFixture f;
    QString chosen;
    const test::OnModal onModal([&](QDialog*) {
        f.keys({Qt::Key_Up, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Down, Qt::Key_Return});
    });
    chosen = f.chooser.choose(f.root + "/b.bas");
    const std::string root = f.rootName.toStdString();
    EXPECT_THAT(f.spoken(), ElementsAre("nowait Open program. " + root + ", folder. b.bas",
                                        "nowait games, folder", "nowait games, folder. guess.bas",
                                        "nowait " + root + ", folder. games, folder", "nowait b.bas"));
    EXPECT_EQ(chosen, f.root + "/b.bas");
}

TEST(ProgramChooser, ListsFoldersThenListingsAndFindsByLetter)
{
    ChooserFixture f;
    const test::OnModal onModal([&](QDialog* dialog) {
        QStringList shown;
        for (int i = 0; i < f.chooser.entrylist->count(); ++i)
            shown << f.chooser.entrylist->item(i)->text();
        EXPECT_EQ(shown, (QStringList{"..", "games/", "b.bas"})) << "other files are not listed";
        f.keys({Qt::Key_Home, Qt::Key_B});
        EXPECT_EQ(f.spoken().back(), "nowait b.bas");
        f.keys({Qt::Key_Home});
        EXPECT_EQ(f.spoken().back(), "nowait parent folder");
        dialog->reject();
    });
    EXPECT_EQ(f.chooser.choose(f.root), "") << "closed without a choice";
    EXPECT_EQ(f.chooser.folder(), QDir(f.root).absolutePath());
}

TEST(ProgramChooser, AKeyThatCannotMoveSaysTheEntryAgain)
{
    ChooserFixture f;
    const test::OnModal onModal([&](QDialog* dialog) {
        const struct {
            Qt::Key key;
            const char* heard;
        } presses[] = {
            {Qt::Key_Down, "b.bas"}, {Qt::Key_End, "b.bas"}, {Qt::Key_B, "b.bas"},
            {Qt::Key_Home, "parent folder"}, {Qt::Key_Up, "parent folder"}, {Qt::Key_PageUp, "parent folder"},
        };
        for (const auto& press : presses) {
            const size_t before = f.spoken().size();
            f.keys({press.key});
            EXPECT_EQ(f.spoken().size(), before + 1) << QTest::toString(press.key);
            EXPECT_EQ(f.spoken().back(), std::string("nowait ") + press.heard) << QTest::toString(press.key);
        }
        dialog->reject();
    });
    f.chooser.choose(f.root + "/b.bas");
}

TEST(ProgramChooser, EscapeChoosesNothingAndAMissingStartFallsBackToTheCurrentFolder)
{
    ChooserFixture f;
    const test::OnModal onModal([&](QDialog*) { f.keys({Qt::Key_Escape}); });
    EXPECT_EQ(f.chooser.choose(f.root + "/gone/x.bas"), "");
    EXPECT_EQ(f.chooser.folder(), QDir::currentPath());
}

} // namespace
} // namespace tavena
