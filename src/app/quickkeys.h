#pragma once
// Keys of the features beyond the machine's keyboard: repeat the last utterance, the speech
// history, the voice's rate and volume, copying from the review windows. None of them is a key
// of the machine, and none reaches the key buffer or the data-entry edit: the filter takes both
// the press and the release before any window sees them.

#include <QKeySequence>
#include <QObject>
#include <array>
#include <functional>
#include <set>

class QWidget;

namespace tavena {

enum class QuickAction { repeatLast, speechHistory, slower, faster, quieter, louder, copyLine, copyAll };

struct QuickKey {
    QuickAction action;
    QKeyCombination keys;
    bool repeats; // a held key acts again at each auto-repeat
};

inline constexpr std::array<QuickKey, 8> kQuickKeys = {{
    {QuickAction::repeatLast, QKeyCombination(Qt::Key_F3), false},
    {QuickAction::speechHistory, QKeyCombination(Qt::Key_F5), false},
    {QuickAction::slower, QKeyCombination(Qt::Key_F9), true},
    {QuickAction::faster, QKeyCombination(Qt::Key_F10), true},
    {QuickAction::quieter, QKeyCombination(Qt::Key_F11), true},
    {QuickAction::louder, QKeyCombination(Qt::Key_F12), true},
    {QuickAction::copyLine, QKeyCombination(Qt::ControlModifier, Qt::Key_C), false},
    {QuickAction::copyAll, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C), false},
}};

QKeySequence quickKeySequence(QuickAction action);

// Installed on the application. The handler is asked whether an action applies in the window
// that has the key; when it does, the key is the handler's.
class QuickKeyFilter : public QObject {
public:
    using Handler = std::function<bool(QuickAction action, QWidget* window)>;
    explicit QuickKeyFilter(Handler handler, QObject* parent = nullptr)
        : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
    std::set<int> m_taken; // keys whose press the handler took: their release is taken too
};

} // namespace tavena
