#pragma once
// The modal dialog in which INPUT's entries are typed. Every key is answered by ear: typed
// keys are echoed, deletions and caret moves spoken, line ends marked by click and beep; with
// the Braille keyboard on, chords are previewed while held and inserted when released.

#include <QDialog>
#include <functional>
#include <string>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace tavena {

class BrailleKeyboard;
class KeyEventFilter;
class KeyState;
class Speaker;
class TavCommands;

// What the dialog talks to; all of it outlives the dialog.
struct DataEntryServices {
    Speaker& speech;
    TavCommands& machine;      // click and beep
    BrailleKeyboard& braille;  // shared with the main window, prefix included
    const KeyState& keys;
    const bool& braillekeys;
    std::function<void()> openvirtualscreen;
};

class DataEntryDialog : public QDialog {
    Q_OBJECT
public:
    // endProgram saves what must be saved and ends the process; it does not return.
    // languagebase is read again whenever something is spoken.
    DataEntryDialog(const int& languagebase, DataEntryServices services, std::function<void()> endProgram,
                    QWidget* parent = nullptr);
    ~DataEntryDialog() override;

    void done(int result) override;

    QLineEdit* inputedit;
    QPushButton* okbtn;
    QPushButton* exitprogrambtn;

    std::string committedprefix; // the prefix left by the last chord inserted, across inputs
    std::string previewchar;
    bool firstfocusdone = false;
    bool atlineedge = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);
    void inputeditEnter(Qt::FocusReason reason);
    void buttonEnter(int captionId, Qt::FocusReason reason);
    // Does what a key does at once and returns what is to be said of it, which the caller says
    // only after the edit has taken the key.
    std::function<void()> inputeditKeyDown(QKeyEvent* event);
    bool inputeditKeyPress(const std::string& character);
    void inputeditKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void insertChord(const std::string& text);
    void speakText(const std::string& text);
    void speakCharAt(int position);
    std::function<void()> charEcho(int position) const;
    void speakWordAt(int position);
    std::string text(int id) const;

    const int& m_languagebase;
    DataEntryServices m_services;
    std::function<void()> m_endProgram;
    KeyEventFilter* m_editKeys;
    bool m_passingKeyOn = false;
};

} // namespace tavena
