#pragma once
// The machine's waves, loaded from the sound bank and played through the shared OpenAL
// context; without an audio device they play silently but keep their timing.

#include "runtime/sounddevice.h"

#include <map>
#include <memory>
#include <string>

namespace tavena {

class AlContext;

class WaveList : public SoundDevice {
public:
    // output may be null or without a device: the waves are then silent.
    explicit WaveList(const AlContext* output);
    ~WaveList() override;
    WaveList(const WaveList&) = delete;
    WaveList& operator=(const WaveList&) = delete;

    // Replaces the waves with those of the bank file; throws SoundBankError naming the file
    // and keeps the old waves when it cannot be used.
    void load(const std::string& path);
    // Throws RuntimeError "Wave '<name>' not found".
    Wave& find(const std::string& name) override;
    // Stops and frees every wave; OpenAL's complaints are only logged.
    void release();

private:
    const AlContext* m_output;
    std::map<std::string, std::unique_ptr<Wave>> m_waves;
};

} // namespace tavena
