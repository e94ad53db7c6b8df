#pragma once
// The desktop voice through Qt TextToSpeech (speech-dispatcher on Linux). Texts spoken while
// it speaks wait their turn. The service is connected on a thread of its own, so making this
// voice never holds up the windows. Until the service answers, texts wait for it; a service
// that is absent, or has not answered within a few seconds, counts every text as spoken at
// once, so no wait hangs on it.

#include "speech/desktopvoice.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tavena {

class DesktopSpeechThread;

class QtDesktopVoice : public QObject, public DesktopVoice {
public:
    // answerMs: how long a text may wait for a service that does not connect or answer.
    explicit QtDesktopVoice(int answerMs = 3000);
    ~QtDesktopVoice() override;

    void Speak(const std::string& text, int flags) override;
    // False once the service is known not to answer; a voice still connecting counts as working.
    bool working() const override { return m_service != Service::silent; }
    void setRate(int rate) override;
    void setVolume(int volume) override;
    int rate() const override { return m_rate; }
    int volume() const override { return m_volume; }

private:
    enum class Service { connecting, working, silent };

    void onConnected(bool working, double rate, double volume);
    void applyRate();
    void applyVolume();
    void becomeSilent();
    void onSpeakingChanged(bool speaking);
    void next();
    void finish();

    DesktopSpeechThread* m_thread;
    Service m_service = Service::connecting;
    QStringList m_pending;
    bool m_streaming = false;
    bool m_saying = false;
    // Until the user sets them, the service's own (known once it has connected).
    int m_rate = 0;
    int m_volume = kLoudest;
    bool m_rateSet = false;
    bool m_volumeSet = false;
    // A service that does not connect, or never answers a text, must not hold a wait forever.
    QTimer m_noAnswer;
};

} // namespace tavena
