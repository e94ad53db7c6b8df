#include "app/startupnotices.h"

#include "dialogs/qtext.h"
#include "locale/stringids.h"

namespace tavena {

QString markedTitle(const QString& title, TitleMark mark, int languagebase)
{
    switch (mark) {
    case TitleMark::Silent:
        return title + " (" + uiText(languagebase, sid::TitleSilent) + ")";
    case TitleMark::Mute:
        return title + " (" + uiText(languagebase, sid::TitleMute) + ")";
    case TitleMark::None:
        break;
    }
    return title;
}

void StartupNotices::add(std::string text)
{
    m_notices.push_back(std::move(text));
}

void StartupNotices::tell(bool speechWorks, const std::function<void(const std::string&)>& speak,
                          const std::function<void(const QString&)>& showBox)
{
    m_told = true;
    if (m_notices.empty())
        return;
    std::string text;
    for (const std::string& notice : m_notices)
        text += (text.empty() ? "" : "\n") + notice;
    m_notices.clear();
    if (speechWorks)
        speak(text);
    else
        showBox(toQString(text));
}

} // namespace tavena
