#include "app/startupnotices.h"

#include "dialogs/qtext.h"
#include "locale/stringids.h"

namespace tavena {

void StartupNotices::add(std::string text, Mark mark)
{
    m_notices.push_back(std::move(text));
    m_silent = m_silent || mark == Mark::Silent;
    m_mute = m_mute || mark == Mark::Mute;
}

QString StartupNotices::markedTitle(const QString& title, int languagebase) const
{
    // Silent covers mute: without a sound device nothing speaks.
    if (m_silent)
        return title + " (" + uiText(languagebase, sid::TitleSilent) + ")";
    if (m_mute)
        return title + " (" + uiText(languagebase, sid::TitleMute) + ")";
    return title;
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
