#pragma once
// The desktop's speech service on a thread of its own. Connecting to it (Qt TextToSpeech over
// speech-dispatcher) can take seconds, or hang for ever when the service does not answer; on
// this thread it never holds up the windows. Everything of Qt TextToSpeech is made, used and
// destroyed here; the user-interface thread sees only the signals and the requests.

#include <QThread>

#include <atomic>

class QTextToSpeech;

namespace tavena {

class DesktopSpeechThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;
    ~DesktopSpeechThread() override;

    // Carried out on this thread, in order; they are dropped before connected().
    void say(const QString& text);
    void stop();
    // Qt TextToSpeech's units: rate -1 (slowest) to 1 (fastest), 0 normal; volume 0 to 1.
    void setRate(double rate);
    void setVolume(double volume);

    // Asks the thread to end and waits up to waitMs for it; a thread still held by a service
    // that does not answer is left to the end of the process instead of blocking the caller.
    static void release(DesktopSpeechThread* thread, int waitMs);

signals:
    // Once, when the connection attempt is over: whether the service can speak, and the rate
    // and volume it speaks at.
    void connected(bool working, double rate, double volume);
    // The service started (true) or stopped (false) speaking.
    void speakingChanged(bool speaking);

protected:
    void run() override;

private:
    void request(std::function<void(QTextToSpeech&)> call);

    std::atomic<QObject*> m_context{nullptr};
    QTextToSpeech* m_speech = nullptr;
};

} // namespace tavena
