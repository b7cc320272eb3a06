// Audio: what a pitched play costs — the resampling itself, the first play of a clip at a pitch
// (resampled and converted for the device) and every later one (kept per clip and pitch step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PitchResample.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlAudioChunks.h"

namespace {

constexpr int kRate = 44100;

std::vector<int16_t> Noise(int seconds) {
    std::vector<int16_t> out(static_cast<size_t>(seconds) * kRate);
    uint32_t x = 12345;
    for (int16_t& s : out) {
        x = x * 1664525u + 1013904223u;
        s = static_cast<int16_t>(x >> 16);
    }
    return out;
}

void ResampleOneSecond(benchmark::State& state) {
    const std::vector<int16_t> clip = Noise(1);
    const float pitch = static_cast<float>(state.range(0)) / 100;
    for (auto _ : state) benchmark::DoNotOptimize(engine::ResampleForPitch(clip, 1, pitch));
    state.SetItemsProcessed(state.iterations() * kRate);
}
BENCHMARK(ResampleOneSecond)->Name("audio/resample_1s_mono")->Arg(50)->Arg(137)->Arg(-200);

// The device chunks need SDL_mixer open: the dummy driver plays nothing.
struct Device {
    Device() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = engine::OpenSdlAudio();
    }
    std::unique_ptr<engine::SdlAudioBackend> backend;
};

Device& TheDevice() {
    static Device device;
    return device;
}

void FirstPlayAtAPitch(benchmark::State& state) {
    Device& d = TheDevice();
    if (!d.backend) return state.SkipWithError("the dummy sound device did not open");
    const auto clip = engine::AudioClip::FromSamples("noise", kRate, 1, Noise(1));
    // No budget: every other step pushes the one before out, so each Get converts afresh.
    engine::SdlAudioChunks chunks(engine::QueryDeviceFormat(), 0);
    int step = 137;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chunks.Get(*clip, step));
        step = step == 137 ? 138 : 137;
    }
}
BENCHMARK(FirstPlayAtAPitch)->Name("audio/chunk_1s_first_play_at_pitch");

void LaterPlayAtAPitch(benchmark::State& state) {
    Device& d = TheDevice();
    if (!d.backend) return state.SkipWithError("the dummy sound device did not open");
    const auto clip = engine::AudioClip::FromSamples("noise", kRate, 1, Noise(1));
    engine::SdlAudioChunks chunks(engine::QueryDeviceFormat());
    chunks.Get(*clip, 137);
    for (auto _ : state) benchmark::DoNotOptimize(chunks.Get(*clip, 137));
}
BENCHMARK(LaterPlayAtAPitch)->Name("audio/chunk_1s_later_play_at_pitch");

}  // namespace
