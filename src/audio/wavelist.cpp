#include "audio/wavelist.h"

#include "audio/alcontext.h"
#include "audio/alwave.h"
#include "audio/nullwave.h"
#include "audio/soundbank.h"
#include "runtime/runtimeerror.h"

namespace tavena {

WaveList::WaveList(const AlContext* output)
    : m_output(output)
{
}

WaveList::~WaveList()
{
    release();
}

void WaveList::load(const std::string& path)
{
    const std::vector<BankWave> bank = readSoundBank(path);
    release();
    const bool audible = m_output && m_output->available();
    for (const BankWave& wave : bank) {
        std::unique_ptr<Wave> made;
        if (audible) {
            auto played = std::make_unique<AlWave>(wave, *m_output);
            if (played->valid())
                made = std::move(played);
        }
        if (!made)
            made = std::make_unique<NullWave>(wave.sampleRate, wave.samples.size(), wave.looped);
        m_waves[wave.name] = std::move(made);
    }
}

Wave& WaveList::find(const std::string& name)
{
    const auto it = m_waves.find(name);
    if (it == m_waves.end())
        throw RuntimeError("Wave '" + name + "' not found");
    return *it->second;
}

void WaveList::release()
{
    for (auto& [name, wave] : m_waves)
        wave->stop();
    m_waves.clear();
}

} // namespace tavena
