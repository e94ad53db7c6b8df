#include "dialogs/historywindow.h"

#include "dialogs/qtext.h"
#include "locale/stringids.h"
#include "speech/speechhistory.h"

#include <QPlainTextEdit>
#include <algorithm>

namespace tavena {

HistoryWindow::HistoryWindow(const int& languagebase, Speaker& speech, TavCommands& machine, const Memory& memory,
                             QWidget* parent)
    : VirtualScreenWindow(languagebase, speech, machine, memory, parent)
{
    setObjectName("historywindow");
}

void HistoryWindow::openhistory(const SpeechHistory& history)
{
    // The newest utterance is the likeliest wanted: the first Up reads it.
    open(history.utterances(), sid::SpeechHistoryCaption, sid::EndOfHistory, sid::HistoryCopied, true);
}

void HistoryWindow::openhelp(const std::vector<std::string>& lines)
{
    open(lines, sid::KeysCaption, sid::EndOfHelp, sid::HelpCopied, false);
}

void HistoryWindow::open(const std::vector<std::string>& lines, int caption, int closing, int allCopied,
                         bool fromEnd)
{
    setWindowTitle(toQString(text(caption)));
    virtualscrmemo->setAccessibleName(windowTitle());
    // A line break or other control character inside an utterance would split its line.
    std::vector<std::string> shown = lines;
    for (std::string& line : shown)
        std::replace_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, ' ');
    review({std::move(shown), caption, closing, allCopied, fromEnd});
}

} // namespace tavena
