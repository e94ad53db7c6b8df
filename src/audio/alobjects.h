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

} // namespace tavena
