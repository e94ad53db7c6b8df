#pragma once
// OpenAL buffers and sources owned like C++ objects; every call is checked by alSucceeded.

#include <cstdint>
#include <vector>

namespace tavena {

class AlContext;

// 16-bit mono samples uploaded once.
class AlBuffer {
public:
    AlBuffer(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);
    ~AlBuffer();
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;

    // False when OpenAL refused the buffer or its data.
    bool valid() const { return m_id != 0; }
    unsigned id() const { return m_id; }

private:
    unsigned m_id = 0;
};

// A source bound to one buffer, heard as is: no distance, no direction.
class AlSource {
public:
    AlSource(const AlBuffer& buffer, const AlContext& context);
    ~AlSource();
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;

    bool valid() const { return m_id != 0; }
    void setLooping(bool looping);
    void setPitch(float pitch);
    void setGain(float gain);
    // Starts from the beginning, also when already playing; false when OpenAL refused.
    bool play();
    void stop();
    bool playing() const;

private:
    unsigned m_id = 0;
    const AlContext& m_context;
};

// A source that plays buffers queued one after another, each started exactly where the one
// before it ends: sounds scheduled to the sample rather than by starting and stopping.
class AlQueue {
public:
    AlQueue();
    ~AlQueue();
    AlQueue(const AlQueue&) = delete;
    AlQueue& operator=(const AlQueue&) = delete;

    bool valid() const { return m_id != 0; }
    void setGain(float gain);
    // Queues the samples after whatever is still to play, and starts the source when it has
    // run dry; false when OpenAL refused.
    bool append(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);
    // Stops at once and drops everything queued.
    void clear();

private:
    // Frees the buffers that have been played.
    void recycle();

    unsigned m_id = 0;
    std::vector<unsigned> m_queued; // in play order
};

} // namespace tavena
