/*
 * Renders notes into a mono buffer of float samples and turns the result into a 16-bit clip.
 * Buffer::Add makes a note sample by sample, from frequency to oscillator, filters, gain and
 * envelope, and sums it onto what the buffer holds. Mix adds another buffer the same way, and sums
 * may pass full scale until ToClip clamps them. Finish gives the closing order: normalize, fade,
 * convert.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The smoothing factor of a one-pole filter with that cutoff.
float OnePoleFactor(float hz) {
    // 0 Hz gives 0, which lets nothing through; the factor nears 1 as the cutoff rises, and the
    // filter then follows its input closely.
    return 1.0f - std::exp(static_cast<float>(-kTwoPi * hz / kSampleRate));
}

// Two one-pole low-passes in a row: a gentle 12 dB per octave, cheap and never unstable.
struct TwoPole {
    float a = 0, b = 0;
    float Step(float x, float factor) {
        a += factor * (x - a);
        b += factor * (a - b);
        return b;
    }
};

// The correction that rounds a square wave's jumps off over one sample, so high notes do not
// alias into harsh tones (a polynomial band-limited step).
float Blep(float t, float dt) {
    // t is the phase and dt the phase step per sample. Just after the jump the correction climbs
    // from -1 to 0, and just before it from 0 to 1, so a sample exactly on the rising jump comes
    // out at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// xorshift32: noise that is the same on every machine.
float NextNoise(uint32_t& state) {
    // A state of 0 would stay 0 for good, which is why Buffer::Add replaces a seed of 0 with 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float Oscillate(Wave wave, float phase, float step, uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Wave::Square: {
            float v = phase < 0.5f ? 1.0f : -1.0f;
            v += Blep(phase, step);
            // The square falls half a cycle after it rises, so the same correction is shifted by
            // 0.5 and subtracted.
            v -= Blep(std::fmod(phase + 0.5f, 1.0f), step);
            return v;
        }
        case Wave::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Noise:
            return NextNoise(noise);
    }
    return 0;
}

// Which samples [begin, end) of a sound of `count` samples, placed at `start` in a buffer of
// `size`, land in the buffer, and where: wrapped round it as a loop, or cut at its edges.
struct Span {
    long start, size, begin, end;
    bool wrap;
    size_t Index(long i) const {
        long at = start + i;
        // The remainder of a negative number is negative in C++, hence the second step: -3 in a
        // buffer of 10 gives -3 + 10 = 7.
        if (wrap) at = ((at % size) + size) % size;
        return static_cast<size_t>(at);
    }
};

Span Place(long start, long count, long size, bool wrap) {
    if (wrap) return {start, size, 0, count, true};
    // A sound of 300 samples at -100 in a buffer of 150 gives begin 100 and end 250, which fill
    // indices 0 to 149. One wholly outside gets begin equal to end, so nothing is written.
    return {start, size, std::clamp(-start, 0L, count), std::clamp(size - start, 0L, count), false};
}

}  // namespace

// The release starts from the level reached at heldFor, so a note let go during its attack does
// not jump. Let go halfway through the attack it stands at 0.5, and halfway through the release at
// 0.5 * 0.25 = 0.125. An attack, decay or release of 0 skips its stage and so its division.
float Envelope::Level(float t, float heldFor) const {
    auto holding = [this](float s) {
        if (s < attack)
            return 0.5f - 0.5f * static_cast<float>(std::cos(std::numbers::pi * s / attack));
        const float d = s - attack;
        if (d < decay) {
            const float left = 1 - d / decay;
            return sustain + (1 - sustain) * left * left;
        }
        return sustain;
    };
    if (t < 0) return 0;
    if (t < heldFor) return holding(t);
    const float r = t - heldFor;
    if (r >= release) return 0;
    const float left = 1 - r / release;
    return holding(heldFor) * left * left;
}

float NoteHz(float midi) {
    // Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880.
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

Buffer::Buffer(float seconds)
    : samples_(static_cast<size_t>(std::lround(std::max(0.0f, seconds) * kSampleRate)), 0.0f) {}

void Buffer::Add(const Note& note, float at, bool wrap) {
    const long size = static_cast<long>(samples_.size());
    if (size == 0 || !(note.length() > 0) || !std::isfinite(at)) return;
    const long start = std::lround(at * kSampleRate);
    const long count = std::lround(note.length() * kSampleRate);
    const float sweep = note.sweepSeconds > 0 ? note.sweepSeconds : note.held;
    const float life = note.length();

    uint32_t noise = note.seed ? note.seed : 1;
    TwoPole low;
    float highState = 0;  // the low-passed signal a high-pass subtracts
    const float highFactor = note.highPassHz > 0 ? OnePoleFactor(note.highPassHz) : 0;
    const float lowFactor = note.lowPassHz > 0 ? OnePoleFactor(note.lowPassHz) : 0;
    float phase = 0;
    // With wrap, a note longer than the buffer goes round more than once and adds onto itself.
    const Span span = Place(start, count, size, wrap);
    for (long i = 0; i < span.end; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float hz = note.hz;
        // The sweep is even in pitch, not in hertz: from 400 to 100 Hz it passes 200 halfway, then
        // stays at endHz once the sweep time is over.
        if (note.endHz > 0 && note.hz > 0 && sweep > 0)
            hz *= std::pow(note.endHz / note.hz, std::min(t / sweep, 1.0f));
        if (note.vibratoCents != 0)
            hz *= std::exp2(note.vibratoCents / 1200.0f *
                            static_cast<float>(std::sin(kTwoPi * note.vibratoHz * t)));
        // Half a cycle per sample is the highest frequency the rate can carry; the cap also keeps
        // the two ranges in Blep from overlapping.
        const float step = std::min(hz / kSampleRate, 0.5f);
        float x = Oscillate(note.wave, phase, step, noise);
        phase += step;
        phase -= std::floor(phase);

        if (note.lowPassHz > 0) {
            float factor = lowFactor;
            // A moving cutoff needs a new factor for each sample; it glides by ratio over the
            // note's whole length, not over the sweep time.
            if (note.lowPassEndHz > 0)
                factor = OnePoleFactor(note.lowPassHz *
                                       std::pow(note.lowPassEndHz / note.lowPassHz, t / life));
            x = low.Step(x, factor);
        }
        if (note.highPassHz > 0) {
            highState += highFactor * (x - highState);
            x -= highState;
        }
        if (i >= span.begin)  // the filters and the phase run from the note's true start
            samples_[span.Index(i)] += x * note.gain * note.envelope.Level(t, note.held);
    }
}

void Buffer::Mix(const Buffer& other, float gain, float at, bool wrap) {
    const long size = static_cast<long>(samples_.size());
    if (size == 0 || !std::isfinite(at)) return;
    const Span span =
        Place(std::lround(at * kSampleRate), static_cast<long>(other.samples_.size()), size, wrap);
    for (long i = span.begin; i < span.end; ++i)
        samples_[span.Index(i)] += gain * other.samples_[static_cast<size_t>(i)];
}

void Buffer::LowPass(float hz, bool circular) {
    if (!(hz > 0) || samples_.empty()) return;
    const float factor = OnePoleFactor(hz);
    TwoPole filter;
    if (circular)  // one pass to learn the state the loop's end hands to its start
        for (float x : samples_) filter.Step(x, factor);
    for (float& x : samples_) x = filter.Step(x, factor);
}

void Buffer::Saturate(float drive) {
    // A drive of 0 would make the next line divide by zero. Even at 1 the curve still bends the
    // samples a little.
    drive = std::max(drive, 1.0f);
    const float back = 1.0f / std::tanh(drive);  // keeps a full-scale sample at full scale
    for (float& x : samples_) x = std::tanh(x * drive) * back;
}

void Buffer::Normalize(float peak) {
    float loudest = 0;
    for (float x : samples_) loudest = std::max(loudest, std::abs(x));
    // A silent buffer stays as it is, since there is no peak to divide by.
    if (loudest <= 0) return;
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& x : samples_) x *= scale;
}

void Buffer::FadeEdges(float inMs, float outMs) {
    const size_t n = samples_.size();
    // The gain follows a squared sine from 0, so the outermost sample becomes silent. A length of
    // 0 runs no loop, and where both fades overlap in a short buffer their gains multiply.
    const auto fade = [&](float ms, auto at) {
        const size_t len =
            std::min(n, static_cast<size_t>(std::max(0.0f, ms) * kSampleRate / 1000));
        for (size_t i = 0; i < len; ++i) {
            const double s = std::sin(std::numbers::pi / 2 * static_cast<double>(i) / len);
            samples_[at(i)] *= static_cast<float>(s * s);
        }
    };
    fade(inMs, [](size_t i) { return i; });
    fade(outMs, [n](size_t i) { return n - 1 - i; });
}

AudioClipRef Buffer::ToClip(std::string name) const {
    std::vector<int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float x) {
        // Clamped before the cast, so loud sums flatten at the limit and do not wrap; -1 maps to
        // -32767, and -32768 is not used.
        return static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    });
    return AudioClip::FromSamples(std::move(name), kSampleRate, 1, std::move(pcm));
}

Note Pluck(Wave wave, float hz, float attack, float decay, float gain, float release) {
    Note n;
    n.wave = wave;
    n.hz = hz;
    n.envelope = {.attack = attack, .decay = decay, .sustain = 0, .release = release};
    // With a sustain of 0 the level has fallen to about 0 by the end of the decay, so the release
    // starts from near silence.
    n.held = attack + decay;
    n.gain = gain;
    return n;
}

AudioClipRef Finish(Buffer& b, std::string name, float peak, float fadeInMs, float fadeOutMs) {
    // The fades come last and only lower samples, so the peak stays a ceiling. Both steps change b
    // itself, so finishing the same buffer twice fades its edges twice.
    b.Normalize(peak);
    b.FadeEdges(fadeInMs, fadeOutMs);
    return b.ToClip(std::move(name));
}

}  // namespace engine::synth
