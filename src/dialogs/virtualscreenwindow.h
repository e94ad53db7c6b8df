#pragma once
// The review window: a copy of the 24 screen lines, read by ear line by line, word by word
// and character by character, with clicks at the edges. It runs its own modal loop inside
// a key handler, so the stored program waits until it closes.

#include "runtime/screen.h"

#include <QDialog>
#include <string>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace tavena {

class KeyEventFilter;
class Memory;
class Speaker;
class TavCommands;

class VirtualScreenWindow : public QDialog {
    Q_OBJECT
public:
    // languagebase is read again whenever something is spoken.
    VirtualScreenWindow(const int& languagebase, Speaker& speech, TavCommands& machine, const Memory& memory,
                        QWidget* parent = nullptr);

    // Shows the machine's screen as it is now and returns when the window has closed; does
    // nothing while the machine's memory locks the review.
    void openvirtualscreen();

    QPlainTextEdit* virtualscrmemo;
    QPushButton* closebitbtn;
    bool atscreenedge = false; // kept from one opening to the next

private:
    bool handleKey(QKeyEvent* event);
    void virtualscrmemoKeyDown(int key);
    void virtualscrmemoKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void edgeTest(bool atEdge);
    void playChord();
    std::string text(int id) const;

    const int& m_languagebase;
    Speaker& m_speech;
    TavCommands& m_machine;
    const Memory& m_memory;
    KeyEventFilter* m_memoKeys;
    Screen::Lines m_lines;
    std::string m_text; // the memo's text in Windows-1250, a carriage return ending each line
};

} // namespace tavena
