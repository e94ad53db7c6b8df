// The reference for the latency benchmark: a Qt window whose key handler plays a preloaded
// OpenAL buffer, on OpenAL's own default settings. A starts a 1000 Hz tone of 300 ms; L starts it
// looping; S stops it.

#include <AL/al.h>
#include <AL/alc.h>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

class KeySound : public QWidget {
public:
    KeySound()
    {
        setWindowTitle("key sound reference");
        resize(400, 300);
        std::vector<short> tone(48000 * 3 / 10);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<short>(12000 * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(i) / 48000));
        alGenBuffers(1, &m_buffer);
        alBufferData(m_buffer, AL_FORMAT_MONO16, tone.data(), static_cast<ALsizei>(tone.size() * sizeof(short)), 48000);
        alGenSources(1, &m_source);
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffer));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->isAutoRepeat())
            return;
        if (event->key() == Qt::Key_A || event->key() == Qt::Key_L) {
            alSourcei(m_source, AL_LOOPING, event->key() == Qt::Key_L ? AL_TRUE : AL_FALSE);
            alSourcePlay(m_source);
        } else if (event->key() == Qt::Key_S) {
            alSourceStop(m_source);
        }
    }

private:
    ALuint m_buffer = 0;
    ALuint m_source = 0;
};

} // namespace

int main(int argc, char** argv)
{
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context))
        return 1;
    QApplication app(argc, argv);
    KeySound window;
    window.show();
    return app.exec();
}
