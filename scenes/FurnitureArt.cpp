/*
 * Paints the props' pictures and synthesises the radio's clips in code, and looks up the note's
 * fonts. Pictures are painted from back to front, later shapes covering earlier ones, and Done
 * ends each by turning its pixels into a texture. Clips are joined note by note in Phrase; the
 * distorted one is then roughened sample by sample before noise and a sweep are added.
 */
#include "scenes/FurnitureArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "engine/core/Mathf.h"
#include "scenes/Drawing.h"

namespace scenes::furniture_art {

using engine::AudioClip;
using engine::AudioSynth;

namespace {

using engine::Color;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A picture with the round shapes these pictures need.
struct Painter : Drawing {
    using Drawing::Drawing;

    void Disc(float cx, float cy, float radius, Color c) {
        for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius) + 1; ++y)
            for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius) + 1;
                 ++x) {
                float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                if (dx * dx + dy * dy <= radius * radius) Set(x, y, c);
            }
    }
    // A roof: apex at (cx, top), widening to halfWidth at the base row.
    void Gable(int cx, int top, int base, int halfWidth, Color c) {
        for (int y = top; y < base; ++y) {
            // Multiplies before dividing to keep precision in integers. For the house roof (top
            // 30, base 45, halfWidth 17), row 30 gives 0, a single pixel, and row 44 gives 238 /
            // 15 = 15, a strip 31 wide.
            int half = halfWidth * (y - top) / std::max(1, base - top);
            Fill(cx - half, y, cx + half + 1, y + 1, c);
        }
    }
};

float Grain(int x, int y, float scale) {
    // Perlin noise has one fixed value at whole-number coordinates, and at scale 0.25 every fourth
    // pixel of every fourth row would land on them. The offsets move the samples away, keeping a
    // grid out of the grain.
    return engine::Mathf::PerlinNoise(x * scale + 0.21f, y * scale + 0.53f);
}

// A house on a green hill under the sky; watched: the colour drained to ash, the sun gone, the
// window black and a tall figure beside the door.
std::shared_ptr<engine::Texture> HouseOnTheHill(const std::string& name, bool watched) {
    Painter p(128, 96);
    auto tone = [watched](Color c) {
        if (!watched) return c;
        float grey = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
        return Color{grey * 0.9f, grey * 0.9f, grey * 0.95f};
    };
    const Color skyTop = watched ? Color{0.3f, 0.3f, 0.32f} : Color{0.35f, 0.55f, 0.85f};
    const Color skyLow = watched ? Color{0.6f, 0.6f, 0.6f} : Color{0.8f, 0.88f, 0.95f};
    // Below row 70 the mix runs past skyLow, but the grass painted next starts no lower than row
    // 68 and covers that part.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.Set(x, y, Mix(skyTop, skyLow, y / 70.0f));
    if (!watched) p.Disc(26, 20, 8, {1.0f, 0.9f, 0.4f});
    const Color grass = tone({0.3f, 0.6f, 0.25f});
    for (int x = 0; x < p.width; ++x) {
        int ridge = 62 + static_cast<int>(6 * std::sin(x * 0.045f));
        for (int y = ridge; y < p.height; ++y) {
            float n = Grain(x, y, 0.3f) * 0.12f;
            p.Set(x, y, {grass.r + n, grass.g + n, grass.b + n * 0.5f});
        }
    }
    // A tree on the left.
    p.Fill(34, 46, 38, 64, tone({0.35f, 0.22f, 0.12f}));
    p.Disc(36, 42, 9, tone({0.18f, 0.45f, 0.18f}));
    // The house.
    p.Fill(72, 44, 100, 66, tone({0.9f, 0.85f, 0.7f}));
    p.Gable(86, 30, 45, 17, tone({0.7f, 0.18f, 0.12f}));
    p.Fill(77, 50, 85, 57, watched ? Color{0.02f, 0.02f, 0.02f} : Color{1.0f, 0.85f, 0.35f});
    p.Fill(90, 54, 96, 66, tone({0.4f, 0.25f, 0.15f}));
    if (watched) {
        // Someone stands by the door, taller than it, looking out of the picture.
        const Color shadow{0.03f, 0.03f, 0.04f};
        p.Disc(106, 38, 3.5f, shadow);
        p.Fill(103, 42, 110, 66, shadow);
        p.Fill(101, 44, 103, 60, shadow);
        p.Fill(110, 44, 112, 60, shadow);
        p.Set(105, 38, {1, 1, 1});
        p.Set(107, 38, {1, 1, 1});
    }
    return p.Done(name);
}

}  // namespace

std::shared_ptr<engine::Texture> Landscape() {
    return HouseOnTheHill("Landscape", false);
}

std::shared_ptr<engine::Texture> LandscapeWatched() {
    return HouseOnTheHill("LandscapeWatched", true);
}

std::shared_ptr<engine::Texture> Photograph() {
    Painter p(96, 64);
    p.Fill(0, 0, 96, 64, {0.95f, 0.93f, 0.88f});  // the white border
    for (int y = 5; y < 59; ++y)
        for (int x = 5; x < 91; ++x) {
            float n = Grain(x, y, 0.25f) * 0.08f;
            p.Set(x, y, Mix({0.62f + n, 0.52f + n, 0.4f + n}, {0.45f, 0.36f, 0.27f}, y / 64.0f));
        }
    // Two grown-ups and a child, in sepia.
    const Color figure{0.25f, 0.18f, 0.12f};
    const Color face{0.85f, 0.72f, 0.58f};
    struct Person {
        int x, top;
        float size;
    };
    // Each figure is placed by its top and scaled by size, yet all bodies end at row 59, the
    // photo's lower edge, so the three share one floor. The child, at 0.7, gets a face of radius
    // 3.5 centred at row 35.5 and a body from row 39.
    for (Person person : {Person{30, 18, 1.0f}, Person{66, 16, 1.05f}, Person{48, 32, 0.7f}}) {
        int half = static_cast<int>(8 * person.size);
        p.Disc(static_cast<float>(person.x), person.top + 5 * person.size, 5 * person.size, face);
        p.Fill(person.x - half, person.top + static_cast<int>(11 * person.size), person.x + half,
               59, figure);
    }
    return p.Done("Photograph");
}

std::shared_ptr<engine::Texture> NotePaper() {
    Painter p(64, 48);
    p.Fill(0, 0, 64, 48, {0.95f, 0.93f, 0.85f});
    for (int line = 0; line < 6; ++line) {
        int y = 8 + line * 7;
        p.Fill(4, y + 4, 60, y + 5, {0.6f, 0.7f, 0.85f});
        int length = 44 - (line * 11) % 19;
        // 7 and 9 share no factor, so any nine neighbouring pixels of a full line hold six inked
        // ones, and line * 3 shifts the gaps between lines. The wave moves ink by one row at most,
        // clear of the rule at y + 4.
        for (int x = 6; x < 6 + length; ++x)
            if ((x * 7 + line * 3) % 9 < 6)
                p.Set(x, y + 2 + static_cast<int>(std::sin(x * 1.3f) * 1.2f), {0.15f, 0.15f, 0.2f});
    }
    return p.Done("NotePaper");
}

namespace {

// A phrase of plucked notes, each ringing out over its own length.
std::shared_ptr<AudioClip> Phrase(const std::string& name, std::initializer_list<float> hertz,
                                  float noteSeconds, float amplitude, engine::Waveform waveform) {
    // The first note becomes the phrase and later ones are appended to it, so an empty list
    // returns null and a single note keeps its own name, ending in Note0.
    std::shared_ptr<AudioClip> phrase;
    int index = 0;
    for (float f : hertz) {
        auto note = AudioSynth::Tone(name + "Note" + std::to_string(index++), f, noteSeconds,
                                     amplitude, waveform);
        AudioSynth::ApplyEnvelope(*note, 0.005f, noteSeconds * 0.8f);
        phrase = phrase ? AudioSynth::Concat(name, *phrase, *note) : note;
    }
    return phrase;
}

}  // namespace

std::shared_ptr<AudioClip> MusicBox() {
    return Phrase("MusicBox", {1318.5f, 1046.5f, 784.0f, 1046.5f, 1174.7f}, 0.28f, 0.35f,
                  engine::Waveform::Sine);
}

std::shared_ptr<AudioClip> MusicBoxDistorted() {
    // Half the pitch on a buzzing wave, sample-and-hold crunch, hiss, and a groan at the end.
    auto slow = Phrase("MusicBoxSlow", {659.3f, 523.3f, 392.0f, 523.3f, 587.3f}, 0.34f, 0.4f,
                       engine::Waveform::Square);
    // Works in place: each block of seven reads its first sample, already rounded by then, and
    // rounding it again changes nothing. Levels are quarters, so 0.4 becomes 0.5 and anything
    // under 0.125 in size becomes 0.
    for (size_t i = 0; i < slow->samples.size(); ++i) {
        float held = slow->samples[i - i % 7];
        slow->samples[i] = std::round(held * 4) / 4;
    }
    auto hiss = AudioSynth::Noise("MusicBoxHiss", slow->length(), 0.18f, 0.6f, 7);
    auto broken = AudioSynth::Mix("MusicBoxBroken", *slow, *hiss);
    auto groan = AudioSynth::Sweep("MusicBoxGroan", 220, 55, 0.9f, 0.45f);
    AudioSynth::ApplyEnvelope(*groan, 0.05f, 0.4f);
    return AudioSynth::Concat("MusicBoxDistorted", *broken, *groan);
}

std::shared_ptr<engine::Font> NanumFont(const std::string& fileName) {
    const std::string& defaultPath = engine::Font::Default()->path;
    if (defaultPath.empty()) return nullptr;
    // Keeps the default font's folder and replaces just the file name. The error_code overload
    // below makes a missing file a plain false instead of an exception, and the caller gets null.
    std::filesystem::path path = std::filesystem::path(defaultPath).replace_filename(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    return engine::Font::Create(path.stem().string(), path.string());
}

}  // namespace scenes::furniture_art
