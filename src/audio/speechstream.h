#pragma once
// Speech on the shared OpenAL context: a streaming source onto which the synthesis thread
// queues small PCM chunks, so the first sound plays while the rest is still being made.
// Any thread may stop it; a stop drops what is queued at once and refuses chunks that were
// made for the speech it stopped (they carry an older ticket).

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace tavena {

class AlContext;

class SpeechStream {
public:
    // Without an open device the stream is unavailable and plays nothing.
    SpeechStream(const AlContext& context, int sampleRate);
    ~SpeechStream();
    SpeechStream(const SpeechStream&) = delete;
    SpeechStream& operator=(const SpeechStream&) = delete;

    bool available() const { return m_source != 0; }

    enum class Queued { dropped, queued, started };
    // Mono 16-bit samples. Waits while every buffer is in use. started: playback began
    // with this chunk. dropped: the stream was stopped for a newer ticket.
    Queued queue(const std::int16_t* samples, std::size_t count, std::uint64_t ticket);
    // Waits until everything queued has played (true), or until a stop or interrupt() (false).
    bool drain(std::uint64_t ticket, const std::function<bool()>& interrupt);
    // Stops at once, drops the queue and accepts only chunks with this ticket from now on.
    void stop(std::uint64_t ticket);

private:
    void recycle();
    bool playing() const;

    const AlContext& m_output;
    unsigned m_source = 0;
    std::vector<unsigned> m_buffers;
    std::vector<unsigned> m_free;
    int m_sampleRate;
    std::uint64_t m_ticket = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
};

} // namespace tavena
