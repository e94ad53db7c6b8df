#include "speech/qtdesktopvoice.h"

#include "locale/codepage.h"
#include "speech/desktopspeechthread.h"

#include <algorithm>
#include <cmath>

namespace tavena {
namespace {

// How long closing waits for the service's thread before leaving it behind.
constexpr int kReleaseMs = 200;

} // namespace

QtDesktopVoice::QtDesktopVoice(int answerMs)
    : m_thread(new DesktopSpeechThread)
{
    m_noAnswer.setSingleShot(true);
    m_noAnswer.setInterval(answerMs);
    connect(&m_noAnswer, &QTimer::timeout, this, [this] {
        if (m_service == Service::connecting)
            becomeSilent();
        m_pending.clear();
        finish();
    });
    connect(m_thread, &DesktopSpeechThread::connected, this, &QtDesktopVoice::onConnected);
    connect(m_thread, &DesktopSpeechThread::speakingChanged, this, &QtDesktopVoice::onSpeakingChanged);
    // From the event loop: connecting costs the service a core for a while (it lists its voices),
    // which must not slow the windows being built; nothing can be said before they are up.
    QTimer::singleShot(0, this, [this] {
        m_thread->start();
        m_noAnswer.start();
    });
}

QtDesktopVoice::~QtDesktopVoice()
{
    DesktopSpeechThread::release(m_thread, kReleaseMs);
}

void QtDesktopVoice::onConnected(bool working, double rate, double volume)
{
    if (working) {
        m_service = Service::working;
        // What the user chose before the service answered is applied before any text.
        if (m_rateSet)
            applyRate();
        else
            m_rate = std::clamp(static_cast<int>(std::lround(rate * kFastest)), kSlowest, kFastest);
        if (m_volumeSet)
            applyVolume();
        else
            m_volume = std::clamp(static_cast<int>(std::lround(volume * kLoudest)), 0, kLoudest);
    } else if (m_service != Service::silent) {
        becomeSilent();
    }
    if (!m_saying) {
        m_noAnswer.stop();
        next();
    }
}

void QtDesktopVoice::setRate(int rate)
{
    m_rate = std::clamp(rate, kSlowest, kFastest);
    m_rateSet = true;
    if (m_service == Service::working)
        applyRate();
}

void QtDesktopVoice::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, kLoudest);
    m_volumeSet = true;
    if (m_service == Service::working)
        applyVolume();
}

void QtDesktopVoice::applyRate()
{
    m_thread->setRate(static_cast<double>(m_rate) / kFastest);
}

void QtDesktopVoice::applyVolume()
{
    m_thread->setVolume(static_cast<double>(m_volume) / kLoudest);
}

void QtDesktopVoice::becomeSilent()
{
    m_service = Service::silent;
    // Posted: whoever is told may open a dialog, which must not run inside this voice's own step.
    QMetaObject::invokeMethod(this, [this] { if (Silent) Silent(); }, Qt::QueuedConnection);
}

void QtDesktopVoice::Speak(const std::string& text, int flags)
{
    if (flags & kPurge) {
        m_pending.clear();
        if (m_saying && m_service == Service::working)
            m_thread->stop();
        m_saying = false;
        if (text.empty()) {
            finish();
            return;
        }
    }
    if (text.empty())
        return;
    m_pending.append(QString::fromStdString(cp1250ToUtf8(text)));
    if (!m_streaming) {
        m_streaming = true;
        if (StartStream)
            StartStream();
    }
    if (!m_saying && m_service != Service::connecting)
        next();
}

void QtDesktopVoice::next()
{
    if (m_pending.isEmpty() || m_service != Service::working) {
        m_pending.clear();
        // Posted, so that a caller that waits for the end sees it after it started waiting.
        QMetaObject::invokeMethod(this, [this] { finish(); }, Qt::QueuedConnection);
        return;
    }
    m_saying = true;
    m_thread->say(m_pending.takeFirst());
    m_noAnswer.start();
}

void QtDesktopVoice::onSpeakingChanged(bool speaking)
{
    if (speaking) {
        m_noAnswer.stop();
        return;
    }
    if (!m_saying)
        return;
    m_saying = false;
    m_noAnswer.stop();
    next();
}

void QtDesktopVoice::finish()
{
    if (m_service != Service::connecting)
        m_noAnswer.stop();
    m_saying = false;
    if (!m_streaming)
        return;
    m_streaming = false;
    if (EndStream)
        EndStream();
}

} // namespace tavena
