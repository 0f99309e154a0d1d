#pragma once
// Building blocks for the game's sounds: a stereo float buffer that notes are
// added into (wrapping round for loops), a few instruments built by
// Karplus-Strong, FM and additive synthesis, noise with filters, and a small
// reverb. All of it is deterministic: noise comes from a seeded stream.
#include <cstdint>
#include <vector>

#include "art/Art.h"
#include "art/Seed.h"

namespace art::synth {

constexpr int kRate = 44100;

// Stereo buffer of float samples. A looping buffer wraps what runs past its
// end round to its start, so that a loop has no seam.
class Mix {
public:
    Mix(double seconds, bool loop, int rate = kRate);
    std::size_t Frames() const { return left.size(); }
    bool Loops() const { return loop; }
    int Rate() const { return rate; }
    std::int64_t At(double seconds) const { return std::int64_t(seconds * rate + 0.5); }  // seconds to frames
    std::uint32_t Step(double hz) const { return std::uint32_t(hz * 4294967296.0 / rate); }  // phase step of a tone

    // Adds v at frame i, panned (-1 left .. 1 right).
    void Add(std::int64_t i, float v, float pan) {
        if (i < 0) return;
        std::size_t n = left.size();
        std::size_t at = std::size_t(i);
        if (at >= n) {
            if (!loop) return;
            at %= n;
        }
        left[at] += v * (1 - pan) * 0.5f;
        right[at] += v * (1 + pan) * 0.5f;
    }

    // A small room: tails of the end run on into the start of a loop.
    void Reverb(float wet, float size);

    // Scales to the given peak (a fraction of full scale) and converts at
    // kRate, doubling the frames of a mix made at half that. With a loudness
    // (RMS as a fraction of full scale) it scales to that instead and rounds
    // off the peaks that go past the given one, so tracks sound equally loud.
    Sound ToSound(float peak, float loudness = 0) const;

    std::vector<float> left, right;

private:
    bool loop;
    int rate;
};

double MidiToHz(double midi);

// Sine by table, for speed.
float Sine(std::uint32_t phase);

// ---- instruments: each adds one note to the mix ----
struct Note {
    double start = 0;     // seconds
    double length = 0.5;  // seconds the note is held
    double midi = 60;
    float amp = 0.5f;
    float pan = 0;
};

// Plucked string (zither, lute, low string): brightness 0..1, decay in seconds.
void Pluck(Mix& mix, const Note& n, Rng& rng, float brightness, float decay);
// Bamboo flute: pure tone, breath and vibrato.
void Flute(Mix& mix, const Note& n, Rng& rng);
// Two-string fiddle: bowed FM tone with a slow attack and vibrato.
void Fiddle(Mix& mix, const Note& n);
// Shawm: loud, nasal double-reed FM tone.
void Shawm(Mix& mix, const Note& n);
// Bronze bell: inharmonic FM, long decay.
void Bell(Mix& mix, const Note& n, float ratio = 3.5f, float decay = 1.6f);
// Gong: inharmonic partials that swell and die slowly.
void Gong(Mix& mix, const Note& n, float decay = 2.5f);
// Big drum: falling pitch and a skin slap.
void Drum(Mix& mix, double start, float amp, float pan, Rng& rng, float pitch = 1.0f);
// Small drum or wood block: a short, high knock.
void Knock(Mix& mix, double start, float amp, float pan, Rng& rng, float hz = 900);
// Cymbal: bright noise, decay in seconds.
void Cymbal(Mix& mix, double start, float amp, float pan, Rng& rng, float decay = 0.6f);

// ---- noise and filters, for effects ----
struct Biquad {
    explicit Biquad(int sampleRate = kRate) : rate(sampleRate) {}
    int rate;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void BandPass(double hz, double q);
    void LowPass(double hz, double q = 0.707);
    void HighPass(double hz, double q = 0.707);
    float Run(float x) {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// White noise in [-1, 1].
inline std::int64_t At(double seconds) { return std::int64_t(seconds * kRate + 0.5); }  // at kRate

inline float Noise(Rng& rng) { return float(rng.Unit() * 2 - 1); }

}  // namespace art::synth
