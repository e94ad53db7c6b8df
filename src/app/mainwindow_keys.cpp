// The main window as the machine's keyboard: key codes into the key buffer, Braille chords,
// the stop of speech and sound at every key, the review window and Alt+F4.

#include "app/mainwindow.h"

#include "braille/brailletable.h"
#include "braille/keycodes.h"
#include "dialogs/qtext.h"
#include "dialogs/virtualscreenwindow.h"
#include "locale/stringids.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace tavena {
namespace {

constexpr const char* kBrailleTableFile = "czech.ebt";

enum ArrowBits { UpBit = 1, DownBit = 2, LeftBit = 4, RightBit = 8, ShiftBit = 16, SpaceBit = 32 };
constexpr int kArrowCode = 128;

} // namespace

void MainWindow::FormCreateKeys()
{
    qApp->installEventFilter(&m_keyFeed);
    printmemo->installEventFilter(&m_memoKeys);
    m_speech.echokeyname = m_echokeys.lookup();

    // A file that fails stops the loading here; the program runs on with what was loaded.
    try {
        std::string notice = loadbrailletable(m_locations.dataFile(kBrailleTableFile).string(), m_braille.table);
        if (!notice.empty())
            reportError(toQString(notice));
        m_braille.activeprefix.clear();
        // A language the string table does not know has no echo file.
        const std::string language = TResourceLocalizer::GetString(languagebase, sid::LanguageWord);
        if (!language.empty()) {
            notice = loadechokeys(m_locations.dataFile(language + ".eky").string(), m_echokeys);
            if (!notice.empty())
                reportError(toQString(notice));
        }
    } catch (const MissingDataFile& e) {
        reportError(QString::fromStdString(missingFileMessage(e, languagebase)));
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
}

DataEntryServices MainWindow::dataEntryServices()
{
    return {m_speech, m_machine, m_braille, m_keys, braillekeys, [this] { openvirtualscreen(); }};
}

void MainWindow::openvirtualscreen()
{
    if (m_virtualscreen)
        m_virtualscreen->openvirtualscreen();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event))
        QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!handleKey(event))
        QMainWindow::keyReleaseEvent(event);
}

bool MainWindow::handleKey(QKeyEvent* event)
{
    // No exception may leave a Qt event handler; the handler is abandoned with a message.
    try {
        if (event->type() == QEvent::KeyPress) {
            const bool repeat = event->isAutoRepeat();
            FormKeyDown(virtualKey(*event), event->modifiers(), repeat);
            if (const std::string typed = keyPressText(*event); !typed.empty())
                FormKeyPress(typed, repeat);
        } else if (!event->isAutoRepeat()) {
            FormKeyUp(virtualKey(*event));
        }
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
    return true;
}

void MainWindow::FormKeyDown(int key, Qt::KeyboardModifiers shift, bool repeat)
{
    // A held key's repeat is no new chord.
    if (braillekeys && !repeat)
        m_braille.dotpattern.clear();
    m_speech.stopspeech();
    if (m_machine.soundplaying)
        m_machine.keyDown();

    std::string& keybuffer = m_machine.keybuffer;
    const bool shiftHeld = shift & Qt::ShiftModifier;
    switch (key) {
    case vk::Backspace:
    case vk::F6:
        keybuffer = std::string(1, shiftHeld ? 25 : 8);
        break;
    case vk::Enter:
    case vk::F8:
        keybuffer = "\r";
        break;
    case vk::Shift:
    case vk::Control:
    case vk::Alt:
        keybuffer.clear();
        break;
    case vk::Escape:
        keybuffer = "\x1b";
        break;
    case vk::F7:
        keybuffer = "\a";
        break;
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down: {
        int code = kArrowCode;
        if (m_keys.isDown(vk::Up))
            code += UpBit;
        if (m_keys.isDown(vk::Down))
            code += DownBit;
        if (m_keys.isDown(vk::Left))
            code += LeftBit;
        if (m_keys.isDown(vk::Right))
            code += RightBit;
        const bool space = m_keys.isDown(vk::Space);
        keybuffer = std::string(1, static_cast<char>(code));
        if ((code == kArrowCode + UpBit || code == kArrowCode + DownBit) && !shiftHeld && !space && runstarted) {
            openvirtualscreen();
            break;
        }
        if (shiftHeld)
            code += ShiftBit;
        if (space)
            code += SpaceBit;
        keybuffer = std::string(1, static_cast<char>(code));
        break;
    }
    case vk::F4:
        if (shift & Qt::AltModifier)
            endProcess();
        break;
    default:
        break;
    }
}

void MainWindow::FormKeyPress(const std::string& character, bool repeat)
{
    pendingchar = character;
    if (braillekeys && !repeat) {
        m_braille.dotpattern.clear();
        m_braille.readchord(m_keys);
    }
}

void MainWindow::FormKeyUp(int key)
{
    if (braillekeys) {
        pendingchar = m_braille.translatechord(m_braille.dotpattern);
        m_braille.dotpattern.clear();
    }
    if (key >= vk::Space)
        m_machine.keybuffer = pendingchar;
    pendingchar.clear();
}

} // namespace tavena
