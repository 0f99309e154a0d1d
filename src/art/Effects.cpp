// The sound effects, by the five-digit names the game plays them under.
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Synth.h"

namespace art {
namespace {

using namespace synth;

// A knock at a random moment after `from` seconds (up to 1 s), a random place
// within `pan` of the centre and a random pitch: one of a crackle's many. One
// draw per statement, so every compiler draws in the same order (pitch first).
void Crackle(Mix& mix, Rng& rng, double from, float amp, double pan, double lowHz, double highHz) {
    const float hz = float(rng.Uniform(lowHz, highHz));
    const float at = float(rng.Uniform(-pan, pan));
    const double start = rng.Uniform(from, 1.0);
    Knock(mix, start, amp, at, rng, hz);
}

// Noise through a band-pass whose centre moves from one frequency to
// another: the sound of something passing through the air.
void Whoosh(Mix& mix, double start, double seconds, double fromHz, double toHz, float amp, float panFrom, float panTo,
            Rng& rng, double q = 1.2) {
    const std::int64_t first = mix.At(start), count = mix.At(seconds);
    Biquad f(mix.Rate());
    float env = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = double(i) / count;
        // Filter and envelope move in small steps: smooth enough, and cheap.
        if (i % 64 == 0) {
            f.BandPass(fromHz * std::pow(toHz / fromHz, t), q);
            env = float(std::sin(M_PI * std::pow(t, 0.6)));
        }
        mix.Add(first + i, f.Run(Noise(rng)) * env * env * amp, panFrom + (panTo - panFrom) * float(t));
    }
}

// Struck metal: inharmonic partials over a bright noise transient.
void Clang(Mix& mix, double start, double hz, float amp, float decay, Rng& rng, float pan = 0) {
    static const double ratios[] = {1.0, 2.32, 3.15, 4.61, 5.93};
    for (int k = 0; k < 5; ++k) {
        const std::int64_t first = mix.At(start), count = mix.At(decay * 2.5);
        std::uint32_t p = std::uint32_t(rng.Next());
        const std::uint32_t step = mix.Step(hz * ratios[k] * rng.Uniform(0.99, 1.01));
        const float level = amp / float(k + 1.5);
        const float fall = 1.0f / (decay * mix.Rate() / float(1 + k * 0.6));
        for (std::int64_t i = 0; i < count; ++i) {
            p += step;
            mix.Add(first + i, Sine(p) * std::exp(-float(i) * fall) * level, pan);
        }
    }
    Biquad f(mix.Rate());
    f.HighPass(3000);
    const std::int64_t first = mix.At(start);
    for (std::int64_t i = 0; i < mix.At(0.03); ++i)
        mix.Add(first + i, f.Run(Noise(rng)) * amp * std::exp(-float(i) / (0.006f * mix.Rate())), pan);
}

// A dull body blow: a falling low tone and a muffled slap.
void Thud(Mix& mix, double start, float amp, Rng& rng, float pitch = 1) {
    const std::int64_t first = mix.At(start), count = mix.At(0.35);
    Biquad f(mix.Rate());
    f.LowPass(900);
    std::uint32_t p = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = float(i) / mix.Rate();
        p += mix.Step(pitch * (60 + 120 * std::exp(-t * 30)));
        mix.Add(first + i, (Sine(p) * std::exp(-t * 12) + f.Run(Noise(rng)) * std::exp(-t * 35) * 1.2f) * amp, 0);
    }
}

// A crowd of men shouting one syllable: buzzing voices through the formants of "ah".
void Shout(Mix& mix, double start, double seconds, int voices, float amp, Rng& rng, double pitch = 1) {
    for (int v = 0; v < voices; ++v) {
        const double hz = pitch * rng.Uniform(105, 175);
        const double offset = rng.Uniform(0, 0.06);
        const float pan = float(rng.Uniform(-0.7, 0.7));
        Biquad f1(mix.Rate()), f2(mix.Rate()), f3(mix.Rate());
        f1.BandPass(rng.Uniform(680, 800), 5);
        f2.BandPass(rng.Uniform(1100, 1300), 6);
        f3.BandPass(2500, 8);
        const std::int64_t first = mix.At(start + offset), count = mix.At(seconds);
        double phase = 0, f = hz;
        float env = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            const double t = double(i) / count;
            if (i % 32 == 0) {
                // The pitch rises into the shout and falls away.
                f = hz * (1 + 0.25 * std::sin(M_PI * std::min(1.0, t * 1.6)) - 0.15 * t);
                env = float(std::min(1.0, t * 12) * std::pow(1 - t, 1.3));
            }
            phase += f / mix.Rate();
            if (phase >= 1) phase -= 1;
            const float buzz = float(phase * 2 - 1) + Noise(rng) * 0.3f;
            const float s = f1.Run(buzz) * 1.0f + f2.Run(buzz) * 0.6f + f3.Run(buzz) * 0.25f;
            mix.Add(first + i, s * env * amp, pan);
        }
    }
}

// Low noise that swells and falls: wind, fire, rumble.
void Rumble(Mix& mix, double start, double seconds, double hz, float amp, Rng& rng, double wobble = 0) {
    const std::int64_t first = mix.At(start), count = mix.At(seconds);
    Biquad f(mix.Rate());
    f.LowPass(hz, 1.0);
    std::uint32_t lfo = 0;
    const std::uint32_t lfoStep = mix.Step(wobble);
    float env = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = double(i) / count;
        lfo += lfoStep;
        const float w = wobble > 0 ? 0.6f + 0.4f * Sine(lfo) : 1.0f;
        if (i % 64 == 0) env = float(std::sin(M_PI * std::sqrt(t)));
        mix.Add(first + i, f.Run(Noise(rng)) * env * w * amp, 0);
    }
}

// The effects. Each is a mix of its own length, seeded by its name.
struct Effect {
    const char* name;
    double seconds;
    void (*paint)(Mix&, Rng&);
};

const Effect kEffects[] = {
    {"00038", 0.07, [](Mix& m, Rng& r) { Knock(m, 0, 0.8f, 0, r, 1650); }},  // the button click
    {"00001", 0.8, [](Mix& m, Rng& r) {  // a volley of arrows loosed
         for (int i = 0; i < 6; ++i) {
             Pluck(m, {0.02 * i, 0.05, 45.0 + i, 0.4f, float(-0.5 + 0.2 * i)}, r, 0.9f, 0.15f);
             Whoosh(m, 0.02 * i, 0.55, 3000, 900, 0.5f, -0.5f, 0.6f, r);
         }
     }},
    {"00002", 2.0, [](Mix& m, Rng& r) {  // the war horn before a duel
         Shawm(m, {0.0, 0.55, 45, 0.35f, -0.1f});
         Shawm(m, {0.6, 1.2, 50, 0.35f, -0.1f});
         Fiddle(m, {0.0, 1.8, 38, 0.3f, 0.1f});
         Drum(m, 0.0, 0.6f, 0, r);
         Drum(m, 0.6, 0.6f, 0, r);
         Drum(m, 1.2, 0.8f, 0, r);
         m.Reverb(0.4f, 0.7f);
     }},
    {"00004", 0.5, [](Mix& m, Rng& r) {  // an arrow or a spear thrown
         Pluck(m, {0, 0.05, 47, 0.5f, 0}, r, 0.9f, 0.2f);
         Whoosh(m, 0.01, 0.45, 2600, 800, 0.9f, -0.3f, 0.5f, r);
     }},
    {"00005", 0.3, [](Mix& m, Rng& r) { Whoosh(m, 0, 0.3, 4200, 1500, 0.9f, -0.2f, 0.4f, r, 2); }},  // a dart
    {"00007", 1.6, [](Mix& m, Rng& r) {  // a whirlwind
         Whoosh(m, 0, 1.6, 300, 1400, 0.9f, -0.6f, 0.6f, r, 0.9);
         Rumble(m, 0, 1.6, 250, 0.6f, r, 3);
     }},
    {"00008", 2.2, [](Mix& m, Rng& r) {  // a storm of whirlwinds
         Whoosh(m, 0, 2.2, 250, 1800, 1.0f, -0.7f, 0.7f, r, 0.8);
         Whoosh(m, 0.4, 1.8, 1500, 400, 0.7f, 0.7f, -0.7f, r, 1.0);
         Rumble(m, 0, 2.2, 180, 0.9f, r, 2);
     }},
    {"00009", 1.6, [](Mix& m, Rng& r) {  // a charm that binds
         Bell(m, {0, 1, 84, 0.3f, -0.2f}, 2.8f, 1.0f);
         Bell(m, {0.08, 1, 91, 0.25f, 0.2f}, 2.8f, 1.0f);
         Gong(m, {0, 1, 50, 0.6f, 0}, 1.0f);
         m.Reverb(0.6f, 0.8f);
         (void)r;
     }},
    {"00010", 1.3, [](Mix& m, Rng& r) {  // swords rising
         for (int i = 0; i < 6; ++i) Clang(m, 0.12 * i, 900 + 160 * i, 0.3f, 0.35f, r, float(-0.5 + 0.2 * i));
         Whoosh(m, 0, 1.1, 500, 3500, 0.4f, 0, 0, r);
     }},
    {"00012", 1.5, [](Mix& m, Rng& r) {  // healing
         const int notes[] = {74, 76, 79, 81, 86};
         for (int i = 0; i < 5; ++i) Bell(m, {0.12 * i, 0.5, double(notes[i]), 0.22f, float(-0.4 + 0.2 * i)}, 2.0f, 0.7f);
         m.Reverb(0.6f, 0.8f);
         (void)r;
     }},
    {"00014", 1.5, [](Mix& m, Rng& r) {  // fresh troops called up
         Drum(m, 0, 0.7f, 0, r);
         Drum(m, 0.25, 0.7f, 0, r);
         Shout(m, 0.35, 0.9, 8, 0.5f, r);
     }},
    {"00019", 1.1, [](Mix& m, Rng& r) {  // a rush of fire or shadows
         Whoosh(m, 0, 1.0, 400, 2200, 0.8f, -0.3f, 0.3f, r, 0.8);
         Rumble(m, 0, 1.1, 600, 0.5f, r);
         for (int i = 0; i < 14; ++i) Crackle(m, r, 0.1, 0.08f, 0.6, 1500, 3000);
     }},
    {"00020", 1.6, [](Mix& m, Rng& r) {  // the dragon wakes
         Fiddle(m, {0, 1.3, 31, 0.6f, 0});
         Fiddle(m, {0.05, 1.25, 31.3, 0.4f, 0});
         Rumble(m, 0, 1.6, 300, 0.5f, r, 9);
         m.Reverb(0.4f, 0.8f);
     }},
    {"00021", 0.5, [](Mix& m, Rng& r) {  // running hooves
         const double at[] = {0.0, 0.09, 0.25, 0.34};
         for (double t : at) Thud(m, t, 0.6f, r, 1.6f);
     }},
    {"00023", 2.2, [](Mix& m, Rng& r) {  // a general falls
         Thud(m, 0, 0.8f, r, 0.8f);
         Gong(m, {0.05, 2, 41, 0.9f, 0}, 1.6f);
         m.Reverb(0.4f, 0.8f);
     }},
    {"00028", 0.7, [](Mix& m, Rng& r) { Whoosh(m, 0, 0.7, 900, 250, 1.0f, -0.4f, 0.4f, r, 0.9); }},  // something heavy hurled
    {"00033", 0.25, [](Mix& m, Rng& r) { Whoosh(m, 0, 0.25, 1200, 3800, 1.0f, -0.2f, 0.2f, r, 1.5); }},  // a blade swung
    {"00035", 0.6, [](Mix& m, Rng& r) {  // a blow parried: steel on steel
         Clang(m, 0, 1320, 0.7f, 0.22f, r, -0.1f);
         Clang(m, 0.004, 1710, 0.5f, 0.18f, r, 0.1f);
     }},
    {"00036", 0.4, [](Mix& m, Rng& r) { Thud(m, 0, 0.9f, r); }},  // a hit
    {"00037", 2.0, [](Mix& m, Rng& r) {  // chariots rolling
         Rumble(m, 0, 2.0, 220, 1.0f, r, 7);
         for (double t = 0; t < 1.8; t += 0.16) Thud(m, t, 0.35f, r, 1.4f);
     }},
    {"00039", 1.3, [](Mix& m, Rng& r) {  // the catapults loose their stones
         for (int i = 0; i < 5; ++i) Knock(m, 0.03 * i, 0.2f, -0.3f, r, 380);  // the creak
         Thud(m, 0.18, 0.9f, r, 0.7f);
         Whoosh(m, 0.2, 1.0, 700, 200, 0.7f, -0.5f, 0.5f, r, 0.8);
     }},
    {"00040", 0.6, [](Mix& m, Rng& r) {  // flying blades drawn
         Clang(m, 0, 2200, 0.4f, 0.3f, r);
         Whoosh(m, 0, 0.5, 2500, 6000, 0.5f, -0.3f, 0.3f, r, 2);
     }},
    {"00045", 1.0, [](Mix& m, Rng& r) {  // good news: a general joins
         const int notes[] = {67, 69, 74};
         for (int i = 0; i < 3; ++i) Pluck(m, {0.11 * i, 0.3, double(notes[i]), 0.6f, 0}, r, 0.8f, 1.0f);
         Bell(m, {0.33, 0.5, 86, 0.18f, 0}, 3.5f, 0.6f);
         m.Reverb(0.4f, 0.6f);
     }},
    {"00046", 2.0, [](Mix& m, Rng& r) {  // fanfare for a winner
         const int notes[] = {62, 67, 69, 74};
         const double at[] = {0, 0.22, 0.44, 0.66};
         for (int i = 0; i < 4; ++i) Shawm(m, {at[i], i == 3 ? 1.0 : 0.2, double(notes[i]), 0.3f, -0.1f});
         Gong(m, {0.66, 1.2, 43, 0.6f, 0.2f}, 1.2f);
         Drum(m, 0.66, 0.6f, 0, r);
         m.Reverb(0.35f, 0.7f);
     }},
    {"00047", 2.0, [](Mix& m, Rng& r) {  // fanfare for the other side
         const int notes[] = {64, 69, 72, 76};
         const double at[] = {0, 0.18, 0.36, 0.54};
         for (int i = 0; i < 4; ++i) Shawm(m, {at[i], i == 3 ? 1.1 : 0.16, double(notes[i]), 0.3f, 0.1f});
         Gong(m, {0.54, 1.3, 45, 0.6f, -0.2f}, 1.2f);
         Drum(m, 0.54, 0.6f, 0, r);
         m.Reverb(0.35f, 0.7f);
     }},
    {"00053", 1.8, [](Mix& m, Rng& r) {  // all-out assault: the army roars
         for (int i = 0; i < 8; ++i) Drum(m, 0.07 * i, 0.5f + 0.05f * i, 0, r);
         Shout(m, 0.45, 1.25, 12, 0.55f, r, 1.1);
     }},
    {"00055", 1.5, [](Mix& m, Rng& r) {  // the mines go off
         Thud(m, 0, 1.0f, r, 0.5f);
         Rumble(m, 0, 1.5, 900, 1.2f, r);
         for (int i = 0; i < 10; ++i) Crackle(m, r, 0.05, 0.1f, 0.7, 1000, 2500);
         m.Reverb(0.3f, 0.7f);
     }},
    {"00056", 2.2, [](Mix& m, Rng& r) {  // the dragon roars
         Fiddle(m, {0, 1.8, 28, 0.7f, 0});
         Shawm(m, {0.1, 1.5, 40, 0.25f, 0});
         Rumble(m, 0, 2.2, 400, 0.8f, r, 12);
         Thud(m, 0, 0.6f, r, 0.5f);
         m.Reverb(0.5f, 0.9f);
     }},
    {"00057", 0.9, [](Mix& m, Rng& r) {  // a refusal
         Pluck(m, {0, 0.3, 57, 0.6f, 0}, r, 0.5f, 0.8f);
         Pluck(m, {0.22, 0.5, 52, 0.6f, 0}, r, 0.5f, 0.9f);
     }},
};

std::optional<Sound> MakeEffect(std::string_view name) {
    for (const auto& e : kEffects) {
        if (name != e.name) continue;
        Mix mix(e.seconds, false);
        Rng rng(Seed(name));
        e.paint(mix, rng);
        return mix.ToSound(0.8f);
    }
    return std::nullopt;
}

}  // namespace

namespace builtin {

void RegisterEffects() {
    for (const auto& e : kEffects) AddSound(e.name, false, MakeEffect);
}

std::vector<std::string> EffectNames() {
    std::vector<std::string> names;
    for (const auto& e : kEffects) names.emplace_back(e.name);
    return names;
}

}  // namespace builtin
}  // namespace art
