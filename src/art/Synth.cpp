/*
 * Instruments write into a shared Mix, which is then given its room sound by Reverb and turned
 * into 16-bit frames by ToSound. Melodic voices step 32-bit phase counters or a delay line frame
 * by frame and pass each value to Mix::Add. Drums, knocks, cymbals and gongs instead render a mono
 * sample once, keep it in a cache and add scaled copies. Reverb rewrites the buffers in place, so
 * notes added after it stay dry, while ToSound leaves the mix as it was.
 */
#include "art/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace art::synth {

Mix::Mix(double seconds, bool loops, int r) : loop(loops), rate(r) {
    // At least one frame is kept even for zero seconds, because Add takes a looping index modulo
    // the length and must not divide by zero.
    const std::size_t n = std::size_t(std::max<std::int64_t>(1, At(seconds)));
    left.assign(n, 0.0f);
    right.assign(n, 0.0f);
}

namespace {

// A delay line that feeds itself through a one-pole low-pass, so each echo comes back duller than
// the last. The old value is read before its slot is overwritten, which makes the delay exactly
// the buffer's length. Feedback has to stay below 1 or the echoes would grow.
class Comb {
public:
    explicit Comb(int length) : buffer(std::size_t(length), 0.0f) {}
    float Run(float x, float feedback, float damp) {
        float y = buffer[at];
        store = y * (1 - damp) + store * damp;
        buffer[at] = x + store * feedback;
        if (++at == buffer.size()) at = 0;
        return y;
    }

private:
    std::vector<float> buffer;
    std::size_t at = 0;
    float store = 0;
};

// Smears the combs' distinct echoes into a denser tail by mixing the inverted input with a
// delayed, half-fed-back copy of it.
class AllPass {
public:
    explicit AllPass(int length) : buffer(std::size_t(length), 0.0f) {}
    float Run(float x) {
        float b = buffer[at];
        buffer[at] = x + b * 0.5f;
        if (++at == buffer.size()) at = 0;
        return b - x;
    }

private:
    std::vector<float> buffer;
    std::size_t at = 0;
};

// Four combs run in parallel on the same input and their sum passes through two all-passes in
// series. The lengths are samples at kRate and shrink with the rate: at half of it 1116 becomes
// 558, so the room keeps its size in seconds. The lengths differ so that the echoes do not pile up
// at one period.
struct Room {
    std::vector<Comb> combs;
    std::vector<AllPass> passes;
    Room(int spread, double scale) {
        for (int d : {1116, 1188, 1277, 1356}) combs.emplace_back(int((d + spread) * scale));
        for (int d : {556, 441}) passes.emplace_back(int((d + spread) * scale));
    }
    float Run(float x, float feedback, float damp) {
        float y = 0;
        for (auto& c : combs) y += c.Run(x, feedback, damp);
        for (auto& p : passes) y = p.Run(y);
        return y;
    }
};

}  // namespace

void Mix::Reverb(float wet, float size) {
    // One room heard from two places: the right ear gets it a little later.
    const double scale = double(rate) / kRate;
    Room room(0, scale);
    // Seven milliseconds of delay for the right ear: 308 frames at 44100. The floor of one frame
    // keeps the index valid at very low rates.
    std::vector<float> late(std::size_t(std::max(1.0, 0.007 * rate)), 0.0f);
    std::size_t lateAt = 0;
    // The clamp holds feedback between 0.70 and 0.98, so the combs die away whatever size is
    // passed in.
    const float feedback = 0.70f + 0.28f * std::clamp(size, 0.0f, 1.0f);
    const float damp = 0.35f;
    const std::size_t n = left.size();
    // A loop starts with the room already ringing from its own end.
    if (loop) {
        // Up to three seconds of the loop's end, or the whole loop if it is shorter, run through
        // the room without touching left or right. This has to come before the main pass, which
        // adds reverb to those same frames.
        const std::size_t pre = std::min<std::size_t>(n, std::size_t(At(3.0)));
        for (std::size_t i = n - pre; i < n; ++i) {
            late[lateAt] = room.Run((left[i] + right[i]) * 0.015f, feedback, damp);
            if (++lateAt == late.size()) lateAt = 0;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The input is scaled down because four combs add up and each can build a steady signal up
        // to 50 times at feedback 0.98. Both channels are read here before either is changed
        // below.
        const float y = room.Run((left[i] + right[i]) * 0.015f, feedback, damp);
        left[i] += wet * y;
        // The oldest delayed value is used before y replaces it, which gives a lag of exactly
        // late.size() frames.
        right[i] += wet * late[lateAt];
        late[lateAt] = y;
        if (++lateAt == late.size()) lateAt = 0;
    }
}

Sound Mix::ToSound(float peak, float loudness) const {
    // The tiny floor avoids a division by zero for a silent mix; its zero samples stay zero
    // however large k becomes.
    float top = 1e-9f;
    double power = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        top = std::max({top, std::fabs(left[i]), std::fabs(right[i])});
        power += double(left[i]) * left[i] + double(right[i]) * right[i];
    }
    const float rms = float(std::sqrt(power / (2.0 * double(std::max<std::size_t>(1, left.size()))))) + 1e-9f;
    const float k = loudness > 0 ? 32767.0f * loudness / rms : 32767.0f * peak / top;
    // Rounding starts at 80% of the peak, in peak mode too. The loudest sample, scaled to the
    // peak, lies one `room` above the knee, and tanh(1) = 0.76 brings it to about 0.95 of the
    // peak.
    const float knee = 32767.0f * peak * 0.8f, room = 32767.0f * peak - knee;
    const std::size_t n = left.size();
    // A one-shot ends on a short fade, so a tail cut at the end cannot click.
    const std::size_t fade = loop ? 0 : std::min<std::size_t>(n, std::size_t(rate / 100));
    // Needs i < n. With 441 fade frames the last frame has remaining = 1 and gets k/442, so the
    // ramp ends just above zero. A loop has fade = 0 and gets k throughout.
    auto gain = [&](std::size_t i) {
        const std::size_t remaining = n - i;
        return remaining <= fade ? k * float(remaining) / float(fade + 1) : k;
    };
    auto convert = [&](float v) {
        // Past the knee, peaks are rounded off toward the ceiling.
        const float a = std::fabs(v);
        if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
        v = std::clamp(v, -32767.0f, 32767.0f);
        // The cast truncates toward zero, so half a step is added away from zero first: -2.6
        // becomes -3.1 and then -3.
        return std::int16_t(v >= 0 ? v + 0.5f : v - 0.5f);
    };
    Sound s;
    s.sampleRate = kRate;
    s.channels = 2;
    s.loop = loop;
    // The output is labelled kRate, so a mix at half that rate needs a second, interpolated frame
    // after each of its own: 100 frames give 400 samples.
    const bool twice = rate * 2 == kRate;
    s.samples.resize(n * 2 * (twice ? 2 : 1));
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float g = i + fade + 1 < n ? k : gain(i);
        s.samples[out++] = convert(left[i] * g);
        s.samples[out++] = convert(right[i] * g);
        if (twice) {
            // The frame between this and the next; a loop's last leads to its first.
            const std::size_t j = i + 1 < n ? i + 1 : (loop ? 0 : i);
            // Each neighbour is weighted by its own gain, so the fade stays smooth across the
            // inserted frames.
            const float h = i + 1 < n ? gain(i + 1) : g;
            s.samples[out++] = convert((left[i] * g + left[j] * h) * 0.5f);
            s.samples[out++] = convert((right[i] * g + right[j] * h) * 0.5f);
        }
    }
    return s;
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz. Fractional notes work too.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

namespace {
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// Built on first use; initialisation of a local static is thread-safe. The extra last entry lets
// Sine read t[i + 1] at the final index without wrapping.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[std::size_t(i)] = float(std::sin(2 * M_PI * i / kTableSize));
        return t;
    }();
    return table;
}
}  // namespace

// A full turn is 2^32, so callers let their counters overflow and the wave runs on without a jump.
// The top 12 bits pick the entry and the low 20 interpolate: phase 0x40000000 gives entry 1024, a
// quarter turn, where the sine is 1.
float Sine(std::uint32_t phase) {
    const auto& t = SineTable();
    const std::uint32_t i = phase >> (32 - kTableBits);
    const float frac = float(phase & ((1u << (32 - kTableBits)) - 1)) * (1.0f / float(1u << (32 - kTableBits)));
    return t[i] + (t[i + 1] - t[i]) * frac;
}

namespace {
// A note's frames: its start and how many frames to render, capped for speed.
struct Span {
    std::int64_t first;
    std::int64_t count;
};
Span SpanOf(const Mix& mix, double start, double seconds) { return {mix.At(start), std::max<std::int64_t>(1, mix.At(seconds))}; }

// With frames = 0 the test fails at once and the result is 1, so there is no division by zero.
float Attack(std::int64_t i, std::int64_t frames) { return i < frames ? float(i) / float(frames) : 1.0f; }

// Percussion sounds the same at every stroke, so each kind is rendered once
// (mono, at full level) and then added in at its level and place.
template <class Render>
const std::vector<float>& Cached(const Mix& mix, int kind, int variant, Render render) {
    static std::mutex mutex;
    static std::map<std::tuple<int, int, int>, std::vector<float>> cache;
    std::lock_guard lock(mutex);
    auto [it, fresh] = cache.try_emplace({mix.Rate(), kind, variant});
    if (fresh) render(it->second);
    return it->second;
}

void AddSample(Mix& mix, double start, const std::vector<float>& sample, float amp, float pan) {
    const std::int64_t first = mix.At(start);
    for (std::size_t i = 0; i < sample.size(); ++i) mix.Add(first + std::int64_t(i), sample[i] * amp, pan);
}

// Per-sample factor for a fall to 1/e in the given seconds.
float Fall(double seconds, int rate) { return float(std::exp(-1.0 / (seconds * rate))); }
}  // namespace

// The delay line holds one period of noise that is replayed, averaged and slightly weakened on
// every pass. At note 69 and 44100 the period is 100.23 frames, so whole = 100, frac = 0.23 and
// len = 102: room for both taps plus the slot being written. Decay must be above zero.
void Pluck(Mix& mix, const Note& n, Rng& rng, float brightness, float decay) {
    const double hz = MidiToHz(n.midi);
    const double period = mix.Rate() / hz;
    const int len = int(period) + 2;
    std::vector<float> line(static_cast<std::size_t>(len));
    // The pluck: noise shaped by how bright the string is.
    float smooth = 0;
    for (auto& v : line) {
        float x = Noise(rng);
        smooth += (x - smooth) * (0.15f + 0.8f * brightness);
        v = smooth;
    }
    // Loss per period so that the note falls by 60 dB in `decay` seconds.
    const float loss = float(std::pow(0.001, period / (decay * mix.Rate())));
    const double frac = period - std::floor(period);
    const int whole = int(period);
    // The shortest limit wins: a length of 0.5 with a decay of 2 gives 2.4, 2.5 and 1.1, so 1.1
    // seconds are rendered.
    const Span span = SpanOf(mix, n.start, std::min({double(decay) * 1.2, n.length + decay, n.length + 0.6}));
    const std::int64_t release = mix.At(n.length + 0.05);
    std::size_t w = 0;
    float last = 0;
    float env = 1;
    const float fall = Fall(0.08, mix.Rate());
    for (std::int64_t i = 0; i < span.count; ++i) {
        // Read one period back with a fractional tap, average for the string's damping.
        std::size_t r0 = w >= std::size_t(whole) ? w - std::size_t(whole) : w + std::size_t(len - whole);
        std::size_t r1 = r0 == 0 ? std::size_t(len) - 1 : r0 - 1;
        float y = line[r0] * float(1 - frac) + line[r1] * float(frac);
        // Averaging neighbours takes more from high frequencies than from low ones, so the tone
        // mellows as it rings. The release envelope is applied only to the output, not to the
        // line.
        float out = 0.5f * (y + last) * loss;
        last = y;
        line[w] = out;
        if (++w == std::size_t(len)) w = 0;
        if (i > release) env *= fall;
        mix.Add(span.first + i, out * n.amp * env, n.pan);
    }
}

void Flute(Mix& mix, const Note& n, Rng& rng) {
    const double hz = MidiToHz(n.midi);
    const Span span = SpanOf(mix, n.start, n.length + 0.15);
    const std::int64_t attack = mix.At(0.05), hold = mix.At(n.length);
    std::uint32_t p1 = 0, p2 = 0, p3 = 0, vib = 0;
    const std::uint32_t vibStep = mix.Step(5.2);
    Biquad breath(mix.Rate());
    breath.BandPass(hz * 2, 2.0);
    const float base = float(mix.Step(hz));
    const float fall = Fall(0.04, mix.Rate());
    float tail = 1;
    for (std::int64_t i = 0; i < span.count; ++i) {
        // Vibrato comes in after the note has settled.
        float depth = i > mix.At(0.18) ? 0.006f : 0.0f;
        float v = 1.0f + depth * Sine(vib);
        vib += vibStep;
        std::uint32_t step = std::uint32_t(base * v);
        p1 += step;
        // Multiples of the same step, vibrato included, keep the overtones locked to the
        // fundamental even when the counters wrap.
        p2 += step * 2;
        p3 += step * 3;
        float tone = Sine(p1) + 0.22f * Sine(p2) + 0.07f * Sine(p3);
        float env = Attack(i, attack);
        // The tail keeps shrinking from frame to frame, whereas env is worked out afresh each
        // time.
        if (i > hold) env *= (tail *= fall);
        float air = breath.Run(Noise(rng)) * (i < attack * 2 ? 0.5f : 0.12f);
        mix.Add(span.first + i, (tone + air) * env * n.amp, n.pan);
    }
}

// The modulator runs at the note's own frequency, so the sidebands fall on its harmonics. The
// index follows the envelope from 1.3 to 2.2, which makes the tone brighter as it swells and
// duller as it is released.
void Fiddle(Mix& mix, const Note& n) {
    const double hz = MidiToHz(n.midi);
    const Span span = SpanOf(mix, n.start, n.length + 0.2);
    const std::int64_t attack = mix.At(0.09), hold = mix.At(n.length);
    std::uint32_t pc = 0, pm = 0, vib = 0;
    const std::uint32_t vibStep = mix.Step(5.8);
    const float base = float(mix.Step(hz));
    const float fall = Fall(0.06, mix.Rate());
    float tail = 1;
    for (std::int64_t i = 0; i < span.count; ++i) {
        float depth = i > mix.At(0.12) ? 0.011f : 0.003f;
        float v = 1.0f + depth * Sine(vib);
        vib += vibStep;
        std::uint32_t step = std::uint32_t(base * v);
        pm += step;
        float env = Attack(i, attack);
        if (i > hold) env *= (tail *= fall);
        float index = 1.3f + 0.9f * env;
        // The offset can be negative, so it goes through a signed integer and then wraps as
        // unsigned, where adding it subtracts. index * step has to fit in 32 signed bits.
        pc += step + std::uint32_t(std::int32_t(index * Sine(pm) * float(step)));
        mix.Add(span.first + i, Sine(pc) * env * n.amp, n.pan);
    }
}

void Shawm(Mix& mix, const Note& n) {
    const double hz = MidiToHz(n.midi);
    const Span span = SpanOf(mix, n.start, n.length + 0.1);
    const std::int64_t attack = mix.At(0.025), hold = mix.At(n.length);
    std::uint32_t pc = 0, pm = 0, vib = 0;
    const std::uint32_t vibStep = mix.Step(6.5);
    const float base = float(mix.Step(hz));
    const float fall = Fall(0.03, mix.Rate());
    float tail = 1;
    for (std::int64_t i = 0; i < span.count; ++i) {
        float v = 1.0f + 0.008f * Sine(vib);
        vib += vibStep;
        std::uint32_t step = std::uint32_t(base * v);
        // A modulator at twice the note's frequency leaves only odd harmonics, which gives the
        // hollow, nasal colour.
        pm += step * 2;
        float env = Attack(i, attack);
        if (i > hold) env *= (tail *= fall);
        float index = 2.2f + 1.5f * env;
        pc += step + std::uint32_t(std::int32_t(index * Sine(pm) * float(step)));
        float s = Sine(pc);
        // Soft saturation lifts quiet values more than loud ones: 0.1 becomes about 0.15, while 1
        // becomes about 0.84.
        s = s * 1.6f / (1 + std::fabs(s * 0.9f));  // reedy edge
        mix.Add(span.first + i, s * env * n.amp, n.pan);
    }
}

// A ratio that is not whole puts the sidebands off the harmonic series. The index fades in about a
// third of the level's time, so a bright strike settles into a nearly pure tone.
void Bell(Mix& mix, const Note& n, float ratio, float decay) {
    const double hz = MidiToHz(n.midi);
    const Span span = SpanOf(mix, n.start, decay * 2.2);
    std::uint32_t pc = 0, pm = 0;
    const std::uint32_t step = mix.Step(hz), mstep = mix.Step(hz * ratio);
    const float fall = Fall(decay, mix.Rate()), ifall = Fall(0.35 * decay, mix.Rate());
    float level = 1, index = 3;
    for (std::int64_t i = 0; i < span.count; ++i) {
        pm += mstep;
        float env = (level *= fall) * Attack(i, 40);
        index *= ifall;
        pc += step + std::uint32_t(std::int32_t(index * Sine(pm) * float(step)));
        mix.Add(span.first + i, Sine(pc) * env * n.amp, n.pan);
    }
}

void Gong(Mix& mix, const Note& n, float decay) {
    // Packs pitch in sixteenths of a semitone and decay in hundredths into one key: 45.5 and 2.5
    // give 728250. Notes that round to the same key share the first one's sample. Decay below 10
    // keeps the two parts from overlapping.
    const int variant = int(n.midi * 16) * 1000 + int(decay * 100);
    const double hz = MidiToHz(n.midi);
    const auto& sample = Cached(mix, 3, variant, [&](std::vector<float>& out) {
        static const float ratios[] = {1.0f, 1.47f, 2.09f, 2.56f, 3.17f, 4.03f};
        static const float levels[] = {1.0f, 0.7f, 0.55f, 0.4f, 0.3f, 0.2f};
        out.resize(std::size_t(mix.At(decay * 2)));
        std::uint32_t phase[6] = {};
        std::uint32_t steps[6];
        for (int k = 0; k < 6; ++k) steps[k] = mix.Step(hz * ratios[k]);
        const float fall = Fall(decay, mix.Rate());
        // The six levels add up to 3.15, so this start holds their sum to about 1.1.
        float level = 0.35f;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = float(i) / mix.Rate();
            float s = Sine(phase[0] += steps[0]) * levels[0];
            for (int k = 1; k < 6; ++k) {
                phase[k] += steps[k];
                // Upper partials bloom a little after the strike.
                const float bloom = std::min(1.0f, t * (6.0f / k) + 0.2f);
                s += Sine(phase[k]) * levels[k] * bloom;
            }
            out[i] = s * (level *= fall) * Attack(std::int64_t(i), 200);
        }
    });
    AddSample(mix, n.start, sample, n.amp, n.pan);
}

void Drum(Mix& mix, double start, float amp, float pan, Rng&, float pitch) {
    const auto& sample = Cached(mix, 0, int(pitch * 1000), [&, k = pitch](std::vector<float>& out) {
        // A fixed seed, not the caller's stream, makes the cached sample the same whichever stroke
        // renders it first, and leaves the caller's stream where it was.
        Rng noise(1);
        out.resize(std::size_t(mix.At(0.6)));
        std::uint32_t p = 0;
        Biquad slap(mix.Rate());
        slap.LowPass(1200);
        float sweep = 1, body = 1, skin = 0.8f;
        const float sweepFall = Fall(1 / 28.0, mix.Rate()), bodyFall = Fall(1 / 6.5, mix.Rate()), skinFall = Fall(1 / 40.0, mix.Rate());
        const float unit = float(4294967296.0 / mix.Rate());
        for (auto& v : out) {
            // At pitch 1 the tone drops from about 147 Hz toward 52 Hz; unit turns hertz into a
            // phase step.
            p += std::uint32_t(k * (52.0f + 95.0f * sweep) * unit);
            v = Sine(p) * body + slap.Run(Noise(noise)) * skin;
            sweep *= sweepFall;
            body *= bodyFall;
            skin *= skinFall;
        }
    });
    AddSample(mix, start, sample, amp, pan);
}

void Knock(Mix& mix, double start, float amp, float pan, Rng&, float hz) {
    // The key drops the fraction, so 900.2 and 900.9 share one sample.
    const auto& sample = Cached(mix, 1, int(hz), [&, f = hz](std::vector<float>& out) {
        Rng noise(2);
        out.resize(std::size_t(mix.At(0.12)));
        std::uint32_t p = 0, q = 0;
        const std::uint32_t ps = mix.Step(f), qs = mix.Step(f * 2.76);
        Biquad click(mix.Rate());
        click.BandPass(f * 2.5, 3);
        float tone = 1, tick = 1;
        const float toneFall = Fall(1 / 45.0, mix.Rate()), tickFall = Fall(1 / 120.0, mix.Rate());
        for (auto& v : out) {
            p += ps;
            q += qs;
            v = (Sine(p) + 0.4f * Sine(q)) * tone + click.Run(Noise(noise)) * tick;
            tone *= toneFall;
            tick *= tickFall;
        }
    });
    AddSample(mix, start, sample, amp, pan);
}

void Cymbal(Mix& mix, double start, float amp, float pan, Rng&, float decay) {
    const auto& sample = Cached(mix, 2, int(decay * 1000), [&, d = decay](std::vector<float>& out) {
        Rng noise(3);
        out.resize(std::size_t(mix.At(d * 2)));
        Biquad high(mix.Rate());
        high.HighPass(4500);
        float env = 1;
        // The level falls to a tenth in d seconds, so to about a hundredth by the end of the 2d
        // rendered.
        const float fall = Fall(d / 2.3, mix.Rate());
        for (auto& v : out) {
            v = high.Run(Noise(noise)) * env;
            env *= fall;
        }
    });
    AddSample(mix, start, sample, amp, pan);
}

namespace {
// Works in double because at low cut-offs c is close to 1 and 1 - c would lose digits in float.
// The frequency is held below half the sample rate, where the formulas stay valid; q must be above
// zero. The filter's past samples are left alone, so it can be retuned while running.
void Design(Biquad& f, double hz, double q, int kind) {
    hz = std::clamp(hz, 10.0, f.rate * 0.45);
    const double w = 2 * M_PI * hz / f.rate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double b0, b1, b2;
    if (kind == 0) { b0 = alpha; b1 = 0; b2 = -alpha; }                       // band pass
    else if (kind == 1) { b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; }   // low pass
    else { b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; }               // high pass
    // Dividing everything by a0 here saves Run a division per sample.
    const double a0 = 1 + alpha;
    f.b0 = float(b0 / a0);
    f.b1 = float(b1 / a0);
    f.b2 = float(b2 / a0);
    f.a1 = float(-2 * c / a0);
    f.a2 = float((1 - alpha) / a0);
}
}  // namespace

void Biquad::BandPass(double hz, double q) { Design(*this, hz, q, 0); }
void Biquad::LowPass(double hz, double q) { Design(*this, hz, q, 1); }
void Biquad::HighPass(double hz, double q) { Design(*this, hz, q, 2); }

}  // namespace art::synth
