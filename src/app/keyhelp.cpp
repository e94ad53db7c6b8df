#include "app/keyhelp.h"

#include "app/quickkeys.h"
#include "dialogs/captions.h"
#include "dialogs/qtext.h"
#include "locale/stringids.h"

#include <QAction>

namespace tavena {

std::vector<std::string> keyHelp(int languagebase, const std::vector<const QAction*>& menuCommands)
{
    const auto text = [languagebase](int id) { return TResourceLocalizer::GetString(languagebase, id); };
    const auto plain = [languagebase](int id) { return fromQString(withoutMnemonic(uiText(languagebase, id))); };
    const auto keyName = [](const QKeySequence& keys) { return fromQString(keys.toString(QKeySequence::NativeText)); };
    const auto quick = [&](QuickAction action, int id) { return keyName(quickKeySequence(action)) + ": " + plain(id); };

    std::vector<std::string> lines{text(sid::MainWindowHeading)};
    for (const QAction* item : menuCommands)
        if (!item->shortcut().isEmpty())
            lines.push_back(keyName(item->shortcut()) + ": " + fromQString(withoutMnemonic(item->text())));
    // The window manager's key, the one way to end during a game besides the dialog's button.
    lines.push_back(keyName(QKeySequence(Qt::ALT | Qt::Key_F4)) + ": " + plain(sid::ExitCommand));
    lines.push_back(text(sid::ReviewScreenHelp));
    lines.push_back(text(sid::OtherKeysHelp));
    lines.push_back(text(sid::DodgeHelp));

    lines.push_back(text(sid::EnterData));
    for (int id : {sid::AcceptHelp, sid::CharacterWordHelp, sid::DeleteHelp, sid::WholeLineHelp, sid::ReviewScreenHelp,
                   sid::TabHelp, sid::BrailleDotsHelp})
        lines.push_back(text(id));

    lines.push_back(text(sid::ScreenCaption));
    for (int id : {sid::LineAboveBelowHelp, sid::CharacterWordHelp, sid::HomeEndHelp, sid::PositionHelp})
        lines.push_back(text(id));
    lines.push_back(quick(QuickAction::copyLine, sid::CopyLineHelp));
    lines.push_back(quick(QuickAction::copyAll, sid::CopyAllHelp));
    lines.push_back(text(sid::CloseWindowHelp));

    lines.push_back(plain(sid::SpeechMenu));
    lines.push_back(quick(QuickAction::repeatLast, sid::RepeatLastCommand) + ", " + plain(sid::SpellsWhenPressedTwice));
    lines.push_back(quick(QuickAction::speechHistory, sid::SpeechHistoryCommand));
    lines.push_back(quick(QuickAction::slower, sid::SlowerCommand));
    lines.push_back(quick(QuickAction::faster, sid::FasterCommand));
    lines.push_back(quick(QuickAction::quieter, sid::QuieterCommand));
    lines.push_back(quick(QuickAction::louder, sid::LouderCommand));
    return lines;
}

} // namespace tavena
