// The music: looping pieces on the five-note scale, composed from each
// track's name. The title, the internal affairs and the campaign map have a
// piece each; the battle has eight faster ones with drums.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Synth.h"

namespace art {
namespace {

using namespace synth;

enum class Lead { Flute, Zither, Fiddle, Shawm, Lute };
enum class Beat { None, Temple, March, Battle, Charge };

struct Style {
    double bpm = 80;
    int bars = 8;
    int root = 62;        // MIDI note of the tonic
    int mode = 0;         // 0 gong .. 4 yu: which note of the scale is home
    Lead lead = Lead::Flute;
    Lead answer = Lead::Zither;  // plays the answering phrases
    Beat beat = Beat::None;
    bool arpeggio = true;  // zither broken chords under the tune
    bool drone = false;    // held low fifth instead of a plucked bass
    float reverb = 0.3f;
    double density = 0.5;  // 0 sparse .. 1 busy tune
};

// The gong scale's steps from its tonic; the other modes start on another step.
constexpr int kGong[5] = {0, 2, 4, 7, 9};

// The MIDI note of scale degree d (any integer) of the style's mode.
int Degree(const Style& s, int d) {
    const int octave = int(std::floor(d / 5.0));
    const int step = d - octave * 5;
    const int k = (step + s.mode) % 5;
    const int wrap = (step + s.mode) / 5;
    const int base = kGong[s.mode];
    return s.root + octave * 12 + kGong[k] + wrap * 12 - base;
}

struct MelodyNote {
    int step;     // start, in eighths from the start of the phrase
    int length;   // in eighths
    int degree;
};

// Rhythm cells of one bar (8 eighths).
const std::vector<std::vector<int>> kCells = {
    {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {4, 2, 2}, {1, 1, 2, 2, 2}, {6, 2}, {2, 2, 4}, {1, 1, 1, 1, 2, 2}, {4, 4},
};

std::vector<MelodyNote> MakePhrase(const Style& s, Rng& rng, int startDegree, bool cadence) {
    std::vector<MelodyNote> phrase;
    int degree = startDegree;
    for (int bar = 0; bar < 2; ++bar) {
        const bool last = cadence && bar == 1;
        int pick = int(rng.Unit() * (3 + s.density * 6));
        std::vector<int> cell = last ? std::vector<int>{2, 2, 4} : kCells[std::size_t(std::min<int>(pick, int(kCells.size()) - 1))];
        int step = bar * 8;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            const double r = rng.Unit();
            int move = r < 0.12 ? -2 : r < 0.42 ? -1 : r < 0.50 ? 0 : r < 0.80 ? 1 : r < 0.92 ? 2 : (rng.Chance(0.5) ? 3 : -3);
            degree = std::clamp(degree + move, 2, 11);
            // Strong beats lean to the tonic, the third step and the fifth.
            if (step % 4 == 0 && rng.Chance(0.5)) {
                const int home = degree - ((degree % 5) + 5) % 5;
                const int tones[] = {0, 2, 3, 5};
                int best = home;
                for (int t : tones)
                    if (std::abs(home + t - degree) < std::abs(best - degree)) best = home + t;
                degree = std::clamp(best, 2, 11);
            }
            if (last && i + 1 == cell.size()) degree = rng.Chance(0.6) ? 5 : 10;  // home at the end
            phrase.push_back({step, cell[i], degree});
            step += cell[i];
        }
    }
    return phrase;
}

// A small change to a phrase: its second bar reshaped.
std::vector<MelodyNote> Vary(const Style& s, const std::vector<MelodyNote>& base, Rng& rng, bool cadence) {
    std::vector<MelodyNote> out;
    for (const auto& n : base)
        if (n.step < 8) out.push_back(n);
    const int from = out.empty() ? 5 : out.back().degree;
    auto tail = MakePhrase(s, rng, from, cadence);
    for (const auto& n : tail)
        if (n.step >= 8) out.push_back(n);
    return out;
}

void PlayLead(Mix& mix, Lead lead, const Note& n, Rng& rng) {
    switch (lead) {
        case Lead::Flute: Flute(mix, n, rng); break;
        case Lead::Zither: Pluck(mix, n, rng, 0.75f, 1.8f); break;
        case Lead::Fiddle: Fiddle(mix, n); break;
        case Lead::Shawm: Shawm(mix, n); break;
        case Lead::Lute: {
            // The lute's tremolo on long notes: quick repeated plucks.
            if (n.length > 0.45) {
                for (double t = 0; t < n.length; t += 0.07) {
                    Note p = n;
                    p.start = n.start + t;
                    p.length = 0.07;
                    p.amp = n.amp * (t == 0 ? 1.0f : 0.55f);
                    Pluck(mix, p, rng, 0.9f, 0.5f);
                }
            } else {
                Pluck(mix, n, rng, 0.9f, 0.9f);
            }
            break;
        }
    }
}

float LeadLevel(Lead lead) {
    switch (lead) {
        case Lead::Flute: return 0.30f;
        case Lead::Zither: return 0.55f;
        case Lead::Fiddle: return 0.26f;
        case Lead::Shawm: return 0.20f;
        case Lead::Lute: return 0.50f;
    }
    return 0.3f;
}

// One bar of drums on a grid of sixteenths: 'X' loud, 'x' soft, 'k' the small drum.
void PlayBeat(Mix& mix, const Style& s, Beat beat, int bar, double barStart, double sixteenth, Rng& rng) {
    const char* pattern = "";
    switch (beat) {
        case Beat::None: return;
        case Beat::Temple: pattern = bar % 2 == 0 ? "X.......k.......": "........k...k..."; break;
        case Beat::March: pattern = "X...k...X.k.k..."; break;
        case Beat::Battle: pattern = bar % 2 == 0 ? "X..kX.k.X.kkX.k." : "X.k.X..kX.k.Xkkk"; break;
        case Beat::Charge: pattern = bar % 4 == 3 ? "XkkkXkkkXkXkXXXX" : "X.kXk.X.X.kXk.Xk"; break;
    }
    for (int i = 0; i < 16; ++i) {
        const double t = barStart + i * sixteenth;
        switch (pattern[i]) {
            case 'X': Drum(mix, t, 0.75f, -0.1f, rng, beat == Beat::Temple ? 0.8f : 1.0f); break;
            case 'x': Drum(mix, t, 0.40f, -0.1f, rng); break;
            case 'k': Knock(mix, t, beat == Beat::Temple ? 0.12f : 0.22f, 0.35f, rng, beat == Beat::Temple ? 700 : 420); break;
            default: break;
        }
    }
    // Cymbals mark each four bars in battle.
    if ((beat == Beat::Battle || beat == Beat::Charge) && bar % 4 == 0) Cymbal(mix, barStart, 0.22f, 0.4f, rng, 0.9f);
    (void)s;
}

Sound Compose(const Style& s, std::uint64_t seed) {
    Rng rng(seed);
    const double beat = 60.0 / s.bpm;
    const double eighth = beat / 2;
    const double barLength = beat * 4;
    const double seconds = barLength * s.bars;
    // Made at half rate for speed, then doubled: the instruments have little above 10 kHz.
    Mix mix(seconds, true, kRate / 2);

    // The tune: phrases of two bars in the form A A' B A'' (repeating), the
    // last one coming home.
    const int phrases = s.bars / 2;
    auto a = MakePhrase(s, rng, 5 + rng.Range(0, 3), false);
    auto b = MakePhrase(s, rng, 7 + rng.Range(0, 3), false);
    // Harmony per bar as a scale degree for bass and broken chords.
    const int progressions[][4] = {{0, 0, 3, 0}, {0, 4, 3, 0}, {0, 2, 3, 4}, {0, 3, 4, 0}};
    const int* prog = progressions[rng.Range(0, 4)];
    for (int p = 0; p < phrases; ++p) {
        const bool cadence = p == phrases - 1;
        std::vector<MelodyNote> phrase;
        const int form = p % 4;
        if (cadence) phrase = Vary(s, a, rng, true);
        else if (form == 0) phrase = a;
        else if (form == 1) phrase = Vary(s, a, rng, false);
        else if (form == 2) phrase = b;
        else phrase = Vary(s, b, rng, false);
        // The B phrases go to the answering voice.
        const bool answer = form == 2 || form == 3;
        const Lead voice = answer ? s.answer : s.lead;
        for (const auto& n : phrase) {
            Note note;
            note.start = (p * 16 + n.step) * eighth;
            note.length = n.length * eighth * 0.92;
            note.midi = Degree(s, n.degree);
            note.amp = LeadLevel(voice) * (n.step % 4 == 0 ? 1.0f : 0.85f);
            note.pan = answer ? 0.25f : -0.15f;
            PlayLead(mix, voice, note, rng);
        }
    }

    for (int bar = 0; bar < s.bars; ++bar) {
        const double t0 = bar * barLength;
        const int harmony = prog[bar % 4];
        // Bass: a plucked low string on beats one and three, or a held drone.
        if (s.drone) {
            if (bar % 2 == 0) {
                Fiddle(mix, {t0, barLength * 2 * 0.98, double(Degree(s, harmony) - 12), 0.10f, 0.0f});
                Fiddle(mix, {t0, barLength * 2 * 0.98, double(Degree(s, harmony + 3) - 12), 0.07f, 0.1f});
            }
        } else {
            Pluck(mix, {t0, beat * 1.8, double(Degree(s, harmony) - 12), 0.55f, 0.05f}, rng, 0.35f, 1.6f);
            Pluck(mix, {t0 + beat * 2, beat * 1.8, double(Degree(s, harmony + (bar % 2 ? 3 : 0)) - 12), 0.45f, 0.05f}, rng,
                  0.35f, 1.6f);
        }
        // Broken chords on the zither: root, fifth, octave, third above.
        if (s.arpeggio) {
            const int shape[8] = {0, 3, 5, 7, 5, 3, 5, 3};
            const int count = s.beat == Beat::None || s.beat == Beat::Temple ? 8 : 4;
            for (int i = 0; i < count; ++i) {
                Note n{t0 + i * (barLength / count), barLength / count, double(Degree(s, harmony + shape[i % 8])), 0.20f, 0.45f};
                Pluck(mix, n, rng, 0.6f, 1.2f);
            }
        }
        PlayBeat(mix, s, s.beat, bar, t0, beat / 4, rng);
        // A bell or gong at the head of every four bars.
        if (bar % 4 == 0) {
            if (s.beat == Beat::Battle || s.beat == Beat::Charge) Gong(mix, {t0, 2.0, double(s.root - 24), 0.55f, 0.2f}, 2.2f);
            else Bell(mix, {t0, 1.0, double(Degree(s, 5)), 0.16f, 0.3f}, 3.5f, 2.2f);
        }
    }
    mix.Reverb(s.reverb, 0.6f);
    return mix.ToSound(0.9f, 0.14f);
}

// Bars for a loop of about the given length at this tempo: whole bars,
// an even number so the phrases close, 20 to 40 seconds.
int BarsFor(double bpm, double seconds) {
    const double bar = 240.0 / bpm;
    int bars = int(std::lround(seconds / bar / 2)) * 2;
    while (bars * bar > 40) bars -= 2;
    while (bars * bar < 20) bars += 2;
    return bars;
}

Style StyleFor(std::string_view name) {
    Style s;
    Rng rng(Seed(name) ^ 0xC0FFEEull);
    if (name == "Music01") {  // title: stately, flute over zither, temple drum
        s = {64, 0, 62, 0, Lead::Flute, Lead::Zither, Beat::Temple, true, false, 0.45f, 0.35};
        s.bars = BarsFor(s.bpm, 30);
    } else if (name == "Music02") {  // internal affairs: calm zither, flute answers
        s = {84, 0, 67, 3, Lead::Zither, Lead::Flute, Beat::None, true, true, 0.35f, 0.55};
        s.bars = BarsFor(s.bpm, 30);
    } else if (name == "Music03") {  // campaign map: fiddle and lute on a march
        s = {100, 0, 57, 4, Lead::Fiddle, Lead::Lute, Beat::March, true, false, 0.25f, 0.6};
        s.bars = BarsFor(s.bpm, 29);
    } else {  // battle "01" .. "08": fast, drums, shawm or fiddle or flute
        const int index = (name[0] - '0') * 10 + (name[1] - '0');
        const Lead leads[] = {Lead::Shawm, Lead::Fiddle, Lead::Shawm, Lead::Lute, Lead::Flute, Lead::Shawm, Lead::Fiddle, Lead::Lute};
        const Lead answers[] = {Lead::Fiddle, Lead::Shawm, Lead::Lute, Lead::Shawm, Lead::Fiddle, Lead::Flute, Lead::Lute, Lead::Fiddle};
        const int roots[] = {62, 64, 57, 60, 65, 59, 63, 58};
        s.bpm = 118 + (index * 37 % 8) * 6 + rng.Range(0, 5);
        s.root = roots[index - 1];
        s.mode = (index * 3) % 5;
        s.lead = leads[index - 1];
        s.answer = answers[index - 1];
        s.beat = index % 3 == 0 ? Beat::Charge : Beat::Battle;
        s.arpeggio = index % 2 == 1;
        s.drone = index % 4 == 2;
        s.reverb = 0.2f;
        s.density = 0.65 + 0.3 * rng.Unit();
        s.bars = BarsFor(s.bpm, 26 + rng.Uniform(0, 6));
    }
    return s;
}

const char* const kTracks[] = {"Music01", "Music02", "Music03", "01", "02", "03", "04", "05", "06", "07", "08"};

}  // namespace

namespace builtin {

void RegisterMusic() {
    for (const char* track : kTracks)
        AddSound(track, false, [](std::string_view name) -> std::optional<Sound> {
            return Compose(StyleFor(name), Seed(name));
        });
}

std::vector<std::string> MusicNames() { return {std::begin(kTracks), std::end(kTracks)}; }

}  // namespace builtin
}  // namespace art
