#include "app/mainwindow.h"

#include "dialogs/dataentrydialog.h"
#include "dialogs/environmentdialog.h"
#include "dialogs/onmodal.h"
#include "fakes/folderlocations.h"
#include "rundir.h"
#include "settings/profile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace tavena {
namespace {

namespace fs = std::filesystem;

// Every file in one folder but the user's data folder, which does not exist.
class NoDataFolder : public test::FolderLocations {
public:
    using FolderLocations::FolderLocations;
    fs::path userDataFolder() const override { return dataFolders().front() / "gone"; }
};

// The main window with its data-entry and environment dialogs, in a folder of its own, on a
// system without a selectable-voice engine; Start runs a short scripted program.
class TranscriptTest : public ::testing::Test {
protected:
    TranscriptTest() : settings(dir.file("tavena.ini")) { test::placeRunFiles(dir); }

    MainWindow& start() { return start(places); }
    MainWindow& start(const FileLocations& where)
    {
        window = std::make_unique<MainWindow>(where, [] { return std::unique_ptr<TtsEnum>(); });
        window->messageBoxHook = [this](const QString& text) { messages << text; };
        dataEntry = std::make_unique<DataEntryDialog>(window->languagebase, window->dataEntryServices(),
                                                      [] { ADD_FAILURE() << "ended"; }, window.get());
        environment = std::make_unique<EnvironmentDialog>(window->profile(), window->languagebase, window.get());
        window->setDataEntryDialog(dataEntry.get());
        window->setSettingsDialogs(environment.get(), nullptr);
        window->storedprogram = [this](TavCommands& machine) {
            machine.print("ahoj", 0);
            const test::OnModal typing([this](QDialog*) {
                dataEntry->inputedit->setText(QString::fromUtf8("zober ružu"));
                dataEntry->okbtn->click();
            });
            std::string command;
            machine.input(command, 2);
            machine.print("vzal si ju.", 0);
        };
        return *window;
    }

    // The transcripts in the data folder, by name.
    std::vector<fs::path> transcripts() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(window->transcriptFolder()))
            if (entry.path().filename().string().rfind("tavena-", 0) == 0)
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    test::TempDir dir;
    test::FolderLocations places{dir.file("")};
    Profile settings;
    QStringList messages;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<DataEntryDialog> dataEntry;
    std::unique_ptr<EnvironmentDialog> environment;
};

TEST_F(TranscriptTest, OffByDefault)
{
    start().StartsubmenuClick();
    EXPECT_TRUE(transcripts().empty());
}

TEST_F(TranscriptTest, EachRunWritesWhatWasPrintedAndTyped)
{
    settings.writeBool("environment", "transcript", true);
    settings.writeInteger("environment", "language", 2000);
    MainWindow& w = start();
    w.StartsubmenuClick();
    const std::vector<fs::path> files = transcripts();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(dir.read(files[0].filename().string()), "ahoj\nEnter data\n> zober ružu\nvzal si ju.\nready\n");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TranscriptTest, TheEnvironmentDialogSwitchesItOnAndCancelLeavesIt)
{
    MainWindow& w = start();
    for (const bool ok : {false, true}) {
        const test::OnModal inDialog([&](QDialog*) {
            EXPECT_FALSE(environment->transcriptcheckbox->isChecked());
            environment->transcriptcheckbox->click();
            (ok ? environment->okbitbtn : environment->cancelbitbtn)->click();
        });
        w.environmentsubmenuClick();
        EXPECT_EQ(settings.readBool("environment", "transcript", false), ok);
    }
    w.StartsubmenuClick();
    EXPECT_EQ(transcripts().size(), 1u);
}

TEST_F(TranscriptTest, AFolderThatCannotBeWrittenIsToldAndTheRunGoesOn)
{
    settings.writeBool("environment", "transcript", true);
    // A data folder that is not there: no one, root included, can make a file in it.
    const NoDataFolder gone{dir.file("")};
    MainWindow& w = start(gone);
    w.StartsubmenuClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("Nelze zapisovat průběh hry do souboru"))) << messages[0].toStdString();
    EXPECT_EQ(w.machine().screen.line(3).substr(0, 6), "hotovo") << "the run went on";
}

} // namespace
} // namespace tavena
