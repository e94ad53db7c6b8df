#pragma once
// The desktop voice through Qt TextToSpeech (speech-dispatcher on Linux). Texts spoken while
// it speaks wait their turn. When the desktop has no working speech service, every text
// counts as spoken at once, so no wait hangs on it.

#include "speech/desktopvoice.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class QTextToSpeech;

namespace tavena {

class QtDesktopVoice : public QObject, public DesktopVoice {
public:
    QtDesktopVoice();
    ~QtDesktopVoice() override;

    void Speak(const std::string& text, int flags) override;
    bool working() const override;

private:
    void next();
    void onStateChanged();
    void finish();

    QTextToSpeech* m_speech = nullptr;
    QStringList m_pending;
    bool m_streaming = false;
    bool m_saying = false;
    // A service that never answers a text must not hold a wait forever.
    QTimer m_noAnswer;
};

} // namespace tavena
