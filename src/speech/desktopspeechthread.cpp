#include "speech/desktopspeechthread.h"

#include <QMutex>
#include <QTextToSpeech>

#include <vector>

namespace tavena {
namespace {

// Threads left to a service that never answered; kept, never destroyed, until the process ends.
QMutex abandonedMutex;
std::vector<DesktopSpeechThread*>& abandoned()
{
    static auto* threads = new std::vector<DesktopSpeechThread*>;
    return *threads;
}

} // namespace

DesktopSpeechThread::~DesktopSpeechThread()
{
    quit();
    wait();
}

void DesktopSpeechThread::release(DesktopSpeechThread* thread, int waitMs)
{
    thread->disconnect();
    thread->quit();
    if (thread->wait(waitMs)) {
        delete thread;
        return;
    }
    const QMutexLocker lock(&abandonedMutex);
    abandoned().push_back(thread);
}

void DesktopSpeechThread::run()
{
    QTextToSpeech speech; // connects: may take long, or never return
    QObject context;
    m_speech = &speech;
    connect(&speech, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { emit speakingChanged(state == QTextToSpeech::Speaking); },
            Qt::DirectConnection);
    m_context = &context;
    emit connected(speech.state() != QTextToSpeech::Error, speech.rate(), speech.volume());
    exec();
    m_context = nullptr;
    speech.disconnect();
}

void DesktopSpeechThread::request(std::function<void(QTextToSpeech&)> call)
{
    QObject* context = m_context;
    if (!context)
        return;
    QMetaObject::invokeMethod(context, [this, call = std::move(call)] { call(*m_speech); }, Qt::QueuedConnection);
}

void DesktopSpeechThread::say(const QString& text)
{
    request([text](QTextToSpeech& speech) { speech.say(text); });
}

void DesktopSpeechThread::stop()
{
    request([](QTextToSpeech& speech) { speech.stop(); });
}

void DesktopSpeechThread::setRate(double rate)
{
    request([rate](QTextToSpeech& speech) { speech.setRate(rate); });
}

void DesktopSpeechThread::setVolume(double volume)
{
    request([volume](QTextToSpeech& speech) { speech.setVolume(volume); });
}

} // namespace tavena
