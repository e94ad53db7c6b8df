#pragma once
// The Braille display follows the active window: while one of the program's windows is active
// the display shows its view and hands it the display's keys; when another program's window
// is active the display is given back. Panning through a line longer than the display happens
// here, for every view alike.

#include "dialogs/brailleview.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace tavena {

class BrailleFocus : public QObject {
public:
    explicit BrailleFocus(BrailleDisplay& display, QObject* parent = nullptr);

    void addView(QWidget* window, BrailleView& view);
    // The setting of the environment dialog: off gives the display back and ignores its keys.
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activeWindowChanged();
    // Shows the active view with its caret in sight.
    void follow();
    void render();
    void displayKey(const DisplayKey& key);
    QString text() const;

    BrailleDisplay& m_display;
    std::vector<std::pair<QWidget*, BrailleView*>> m_views;
    QPointer<QWidget> m_window; // the program's active window, none when another program's is
    BrailleView* m_view = nullptr;
    int m_offset = 0; // the first character of the line on the display
    bool m_enabled = true;
    bool m_checkPending = false;
};

} // namespace tavena
