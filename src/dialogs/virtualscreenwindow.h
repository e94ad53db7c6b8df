#pragma once
// The review window: a copy of the 24 screen lines, read by ear line by line, word by word
// and character by character, with clicks at the edges. It runs its own modal loop inside
// a key handler, so the stored program waits until it closes.

#include "runtime/screen.h"

#include <QDialog>
#include <string>
#include <vector>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace tavena {

class Clipboard;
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

    // Where the copy keys put text; without one they copy nothing.
    void setClipboard(Clipboard* clipboard) { m_clipboard = clipboard; }
    // Copies the caret's line, or the whole text, without the blanks that end its lines, and
    // says so.
    void copyLine();
    void copyAll();

    QPlainTextEdit* virtualscrmemo;
    QPushButton* closebitbtn;
    bool atscreenedge = false; // kept from one opening to the next

protected:
    // What a window of this kind shows: its lines, the caption spoken as it opens, the words
    // spoken as it closes and those that confirm a copy of the whole text.
    struct Reading {
        std::vector<std::string> lines; // Windows-1250, no line breaks inside
        int caption;
        int closing;
        int allCopied;
        // Where the caret starts: on the first line, or below the last, so that Up reads the
        // newest line first.
        bool fromEnd = false;
    };
    // Shows the lines with the caret in place and returns when the window has closed.
    void review(Reading reading);
    std::string text(int id) const;

private:
    // The fixed font at its own size, set when the window first opens: loading it is a
    // noticeable part of start-up, and the window is seldom opened at once.
    void useScreenFont();
    bool handleKey(QKeyEvent* event);
    void virtualscrmemoKeyDown(int key);
    void virtualscrmemoKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void edgeTest(bool atEdge);
    void playChord();
    void copy(const std::string& text, int confirmation);

    const int& m_languagebase;
    Speaker& m_speech;
    TavCommands& m_machine;
    const Memory& m_memory;
    KeyEventFilter* m_memoKeys;
    Clipboard* m_clipboard = nullptr;
    Reading m_reading;
    bool m_screenFont = false;
    std::string m_text; // the memo's text in Windows-1250, a carriage return ending each line
};

} // namespace tavena
