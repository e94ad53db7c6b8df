#include "app/mainwindow.h"

#include "dialogs/dataentrydialog.h"
#include "app/processend.h"
#include "dialogs/qtext.h"
#include "locale/stringids.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace tavena {
namespace {

constexpr const char* kDataFile = "data.dta";

} // namespace

MainWindow::MainWindow(const FileLocations& locations, SpeechService::EnumFactory engines, QWidget* parent)
    : QMainWindow(parent)
    , m_locations(locations)
    , m_profile(locations.settingsFile().string())
    , m_speech(m_host, voiceallowed, usesapi5, engines ? std::move(engines) : MainWindow::speechEngines(m_audio),
               desktopVoice())
    , m_machine(m_host, m_recordedSpeech, m_sounds, languagebase)
{
    setObjectName("mainwindow");
    FormCreate();
}

MainWindow::~MainWindow()
{
    if (datafile)
        std::fclose(datafile);
}

void MainWindow::setDataEntryDialog(DataEntryDialog* dialog)
{
    m_host.setDataEntryDialog(dialog);
}

void MainWindow::FormCreate()
{
    languagebase = loadlanguage(m_profile);
    m_startLanguage = languagebase;

    // The part of the executable's name before its first dot.
    const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().section('.', 0, 0);
    m_plainTitle = exeName + " - " + uiText(languagebase, sid::ProgramTitle);
    setWindowTitle(m_plainTitle);

    printmemo = new QPlainTextEdit(this);
    printmemo->setObjectName("printmemo");
    printmemo->setReadOnly(true);
    printmemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    printmemo->setAccessibleName(uiText(languagebase, sid::ScreenCaption));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    printmemo->setFont(font);
    setCentralWidget(printmemo);
    const QFontMetrics metrics(font);
    const int frame = 2 * printmemo->frameWidth() + 2 * static_cast<int>(printmemo->document()->documentMargin());
    printmemo->setMinimumSize(metrics.horizontalAdvance(QString(Screen::kColumns, 'M')) + frame + 4,
                              metrics.lineSpacing() * Screen::kRows + frame + 4);

    createMenus();
    m_machine.screen.changed = [this] { showScreen(); };
    showScreen();

    m_machine.decimalSeparator = QLocale::system().decimalPoint().at(0).toLatin1();

    initspeech();

    GeneralSettings settings;
    try {
        loadsettings(m_profile, settings, voiceEngineExists());
    } catch (const FileError& e) {
        m_notices.add(fileErrorMessage(e, languagebase));
    }
    voicechosen = settings.voicechosen;
    voiceallowed = settings.voiceallowed;
    m_machine.soundsenabled = settings.soundsenabled;
    m_machine.sndvolume = settings.sndvolume;
    braillekeys = settings.braillekeys;
    braillekeyboarditem->setChecked(braillekeys);
    usesapi5submenu->setChecked(settings.sapi5);
    usesapi5 = settings.sapi5;
    m_speech.speechready = usesapi5;
    Voicesubmenu->setEnabled(voiceallowed && !usesapi5);
    if (usesapi5)
        m_speech.connectDesktopVoice();

    try {
        m_memory.loadram(m_locations.memoryImage().string());
    } catch (const FileError& e) {
        // Said once, here: the end then leaves the image as it is.
        m_notices.add(fileErrorMessage(e, languagebase) + "\n"
                      + TResourceLocalizer::GetString(languagebase, sid::MemoryImageKept));
    }

    loadsoundbank();
    FormCreateKeys(); // keyboard tables and key handling (mainwindow_keys.cpp)
    FormCreateQuickKeys(); // repeat, history, rate and volume keys (mainwindow_quickkeys.cpp)
    noteStartupProblems();
}

void MainWindow::createMenus()
{
    const auto text = [this](int id) { return uiText(languagebase, id); };
    const auto named = [](QAction* action, const char* name) {
        action->setObjectName(name);
        return action;
    };

    Programmenu = menuBar()->addMenu(text(sid::ProgramMenu));
    Programmenu->setObjectName("Programmenu");
    Startsubmenu = named(Programmenu->addAction(text(sid::StartCommand)), "Startsubmenu");
    Startsubmenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    openprogramsubmenu = named(Programmenu->addAction(text(sid::OpenProgramCommand) + "..."), "openprogramsubmenu");
    openprogramsubmenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    stopprogramsubmenu = named(Programmenu->addAction(text(sid::StopProgramCommand)), "stopprogramsubmenu");
    // Ctrl+Pause arrives as Ctrl+Break, or as Ctrl+Cancel, depending on the keyboard layer.
    stopprogramsubmenu->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::CTRL | Qt::Key_Pause),
                                      QKeySequence(Qt::CTRL | Qt::Key_Cancel)});
    stopprogramsubmenu->setEnabled(false);
    exitsubmenu = named(Programmenu->addAction(text(sid::ExitCommand)), "exitsubmenu");

    settingsmenu = menuBar()->addMenu(text(sid::SettingsMenu));
    settingsmenu->setObjectName("settingsmenu");
    braillekeyboarditem = named(settingsmenu->addAction(text(sid::BrailleKeyboard)), "braillekeyboarditem");
    braillekeyboarditem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    braillekeyboarditem->setCheckable(true);
    soundssubmenu = named(settingsmenu->addAction(text(sid::SoundsCommand) + "..."), "soundssubmenu");
    soundssubmenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    Voicesubmenu = named(settingsmenu->addAction(text(sid::VoiceCommand) + "..."), "Voicesubmenu");
    Voicesubmenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    usesapi5submenu = named(settingsmenu->addAction(text(sid::UseSapi5)), "usesapi5submenu");
    usesapi5submenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    usesapi5submenu->setCheckable(true);
    environmentsubmenu = named(settingsmenu->addAction(text(sid::EnvironmentCommand) + "..."), "environmentsubmenu");
    environmentsubmenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    helpmenu = menuBar()->addMenu(text(sid::HelpMenu));
    helpmenu->setObjectName("helpmenu");
    aboutsubmenu = named(helpmenu->addAction(text(sid::AboutCommand)), "aboutsubmenu");

    // Shortcuts work while a run holds the event loop in one of its waits.
    for (QAction* action : {Startsubmenu, openprogramsubmenu, stopprogramsubmenu, braillekeyboarditem,
                            soundssubmenu, Voicesubmenu, usesapi5submenu, environmentsubmenu})
        action->setShortcutContext(Qt::ApplicationShortcut);

    connect(Startsubmenu, &QAction::triggered, this, &MainWindow::StartsubmenuClick);
    connect(openprogramsubmenu, &QAction::triggered, this, &MainWindow::openprogramsubmenuClick);
    connect(stopprogramsubmenu, &QAction::triggered, this, &MainWindow::stopprogramsubmenuClick);
    connect(exitsubmenu, &QAction::triggered, this, &MainWindow::exitsubmenuClick);
    connect(braillekeyboarditem, &QAction::triggered, this, &MainWindow::braillekeyboarditemClick);
    connect(usesapi5submenu, &QAction::triggered, this, &MainWindow::usesapi5submenuClick);
}

void MainWindow::showScreen()
{
    QString text;
    for (const std::string& line : m_machine.screen.lines()) {
        if (!text.isEmpty() || &line != &m_machine.screen.lines().front())
            text += '\n';
        text += toQString(line);
    }
    printmemo->setPlainText(text);
}

void MainWindow::setRunning(bool running)
{
    for (QAction* action : {Startsubmenu, openprogramsubmenu, soundssubmenu, environmentsubmenu, Voicesubmenu,
                            usesapi5submenu})
        action->setEnabled(!running);
    helpmenu->setEnabled(!running);
    helpmenu->menuAction()->setEnabled(!running);
}

void MainWindow::StartsubmenuClick()
{
    runMachine([this] {
        storedprogram(m_machine);
        return true;
    });
}

void MainWindow::runMachine(const std::function<bool()>& body)
{
    if (running())
        return;
    setRunning(true);
    try {
        prepareSpeech();
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
    datafile = std::fopen(kDataFile, "r");
    runstarted = true;
    m_machine.resetscreen();
    startTranscript();
    try {
        if (body())
            m_machine.print(TResourceLocalizer::GetString(languagebase, sid::Ready), 0);
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
    endTranscript();
    if (datafile) {
        std::fclose(datafile);
        datafile = nullptr;
    }
    setRunning(false);
}

void MainWindow::saveram()
{
    try {
        m_memory.saveram(m_locations.memoryImage().string());
    } catch (const FileError& e) {
        reportFileError(e);
    }
}

void MainWindow::endProcess()
{
    saveram();
    endTranscript();
    releaseSounds();
    endProcessNow(0);
}

void MainWindow::exitsubmenuClick()
{
    if (running())
        endProcess();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (running())
        endProcess();
    saveram();
    releaseSounds();
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // After the window is up, once the event loop turns; the notices are told only once.
    QTimer::singleShot(0, this, [this] { tellStartupProblems(); });
}

GeneralSettings MainWindow::generalSettings() const
{
    GeneralSettings settings;
    settings.voicechosen = voicechosen;
    settings.voiceallowed = voiceallowed;
    settings.soundsenabled = m_machine.soundsenabled;
    settings.sndvolume = m_machine.sndvolume;
    settings.braillekeys = braillekeys;
    settings.sapi5 = usesapi5;
    return settings;
}

void MainWindow::saveGeneralSettings()
{
    try {
        savesettings(m_profile, generalSettings());
    } catch (const FileError& e) {
        reportFileError(e);
    }
}

void MainWindow::braillekeyboarditemClick()
{
    playSignal(braillekeyboarditem->isChecked());
    braillekeys = braillekeyboarditem->isChecked();
    saveGeneralSettings();
}

void MainWindow::usesapi5submenuClick()
{
    usesapi5 = usesapi5submenu->isChecked();
    m_speech.speechready = usesapi5;
    Voicesubmenu->setEnabled(!usesapi5);
    if (usesapi5) {
        m_speech.connectDesktopVoice();
        if (!(m_speech.voice5 && m_speech.voice5->working()))
            noteDesktopVoiceSilent();
    }
    markTitle();
    try {
        savesapi5(m_profile, usesapi5);
    } catch (const FileError& e) {
        reportFileError(e);
    }
    playSignal(usesapi5);
}

void MainWindow::reportFileError(const FileError& error)
{
    reportError(toQString(fileErrorMessage(error, languagebase)));
}

void MainWindow::reportError(const QString& text)
{
    if (messageBoxHook)
        messageBoxHook(text);
    else
        QMessageBox::critical(this, windowTitle(), text);
}

} // namespace tavena
