#pragma once
// Problems found at start-up that the user must learn of: a missing sound device, a voice
// that cannot start, an unknown language in the settings file. Told once per start, after the
// window is up: by speech when speech works, else in a message box that screen readers read.
// What leaves the program silent or mute also marks the window's title, where a user started
// from a menu finds it again, for as long as it holds.

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace tavena {

enum class TitleMark { None, Silent, Mute };

// The title followed by the mark, in the language of languagebase.
QString markedTitle(const QString& title, TitleMark mark, int languagebase);

class StartupNotices {
public:
    // text: Windows-1250.
    void add(std::string text);
    bool empty() const { return m_notices.empty(); }
    // Whether tell has been called: later notices are told on their own.
    bool told() const { return m_told; }
    const std::vector<std::string>& texts() const { return m_notices; }

    // Tells every notice once, all in one text: through speak when speechWorks, else through
    // showBox; later calls tell only the notices added since.
    void tell(bool speechWorks, const std::function<void(const std::string&)>& speak,
              const std::function<void(const QString&)>& showBox);

private:
    std::vector<std::string> m_notices;
    bool m_told = false;
};

} // namespace tavena
