#include "speech/qtdesktopvoice.h"

#include "locale/codepage.h"

#include <QTextToSpeech>

namespace tavena {
namespace {

constexpr int kAnswerMs = 3000;

} // namespace

QtDesktopVoice::QtDesktopVoice()
{
    m_speech = new QTextToSpeech(this);
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this] { onStateChanged(); });
    m_noAnswer.setSingleShot(true);
    m_noAnswer.setInterval(kAnswerMs);
    connect(&m_noAnswer, &QTimer::timeout, this, [this] {
        m_pending.clear();
        finish();
    });
}

QtDesktopVoice::~QtDesktopVoice() = default;

bool QtDesktopVoice::working() const
{
    return m_speech->state() != QTextToSpeech::Error;
}

void QtDesktopVoice::Speak(const std::string& text, int flags)
{
    if (flags & kPurge) {
        m_pending.clear();
        if (m_saying && working())
            m_speech->stop();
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
    if (!m_saying)
        next();
}

void QtDesktopVoice::next()
{
    if (m_pending.isEmpty() || !working()) {
        m_pending.clear();
        // Posted, so that a caller that waits for the end sees it after it started waiting.
        QMetaObject::invokeMethod(this, [this] { finish(); }, Qt::QueuedConnection);
        return;
    }
    m_saying = true;
    m_speech->say(m_pending.takeFirst());
    m_noAnswer.start();
}

void QtDesktopVoice::onStateChanged()
{
    const QTextToSpeech::State state = m_speech->state();
    if (state == QTextToSpeech::Speaking) {
        m_noAnswer.stop();
        return;
    }
    if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) {
        if (!m_saying)
            return;
        m_saying = false;
        m_noAnswer.stop();
        next();
    }
}

void QtDesktopVoice::finish()
{
    m_noAnswer.stop();
    m_saying = false;
    if (!m_streaming)
        return;
    m_streaming = false;
    if (EndStream)
        EndStream();
}

} // namespace tavena
