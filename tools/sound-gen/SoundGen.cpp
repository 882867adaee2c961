// Synthesises the game's 21 short sound clips as 16-bit mono WAV files: taps and clicks for presses,
// whooshes for panels and lists, chimes for dialogs, jingles for a birth and an achievement, a low
// toll for a death. Deterministic: the same build writes the same bytes.
//
// Usage: kestrum_sound_gen <output folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every length in seconds is turned into a sample count with this rate, and WriteWav stores it in
// the header, so both stay in step when it changes.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A small fixed-seed noise source, so noise-based clips are the same on every build.
class Noise {
public:
  // Steps a 64-bit linear congruential generator; the unsigned multiply wraps by definition, which
  // is the modulus. The low bits of such a generator repeat quickly, so the shift keeps the top
  // 53, exactly what a double can hold. The result lies in [-1, 1).
  double Next() {
    m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(m_state >> 11) / static_cast<double>(1ull << 53) * 2 - 1;
  }

private:
  uint64_t m_state = 0x4b657374u;
};

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// Mixes `clip` into `into` starting at `at` seconds.
void Mix(Samples& into, const Samples& clip, double at, double gain = 1) {
  const auto offset = static_cast<size_t>(at * kRate);
  if (into.size() < offset + clip.size()) into.resize(offset + clip.size(), 0.0);
  for (size_t i = 0; i < clip.size(); ++i) into[offset + i] += clip[i] * gain;
}

// A tone whose frequency glides from `from` to `to` Hz, with a fast attack and exponential decay.
Samples Tone(double from, double to, double seconds, double decay, double attack = 0.004,
             std::function<double(double)> wave = [](double phase) { return std::sin(phase); }) {
  Samples out(static_cast<size_t>(seconds * kRate));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = from + (to - from) * (t / seconds);
    // Phase is accumulated because the frequency changes. Computing sin(2 * pi * f * t) from the
    // current f would overshoot the glide: 300 to 900 Hz would sound as if it ended near 1500 Hz.
    phase += 2 * kPi * f / kRate;
    // The linear attack starts from zero to avoid a click. A decay of 38 leaves about 1% of the
    // level after 0.12 s.
    const double envelope = std::min(1.0, t / attack) * std::exp(-t * decay);
    out[i] = wave(phase) * envelope;
  }
  return out;
}

// A bell-like tone: a fundamental with a few inharmonic partials.
Samples Chime(double frequency, double seconds, double decay) {
  Samples out = Tone(frequency, frequency, seconds, decay);
  // Higher partials die away faster, so the strike is bright and the tail is nearly a pure tone.
  // The 5.40 partial stays below half the sample rate only for fundamentals under about 4083 Hz.
  Mix(out, Tone(frequency * 2.76, frequency * 2.76, seconds, decay * 1.8), 0, 0.35);
  Mix(out, Tone(frequency * 5.40, frequency * 5.40, seconds, decay * 2.6), 0, 0.15);
  return out;
}

// Noise through a one-pole low-pass whose cut-off sweeps, under a rise-and-fall envelope.
Samples Whoosh(double seconds, double cutoffFrom, double cutoffTo, Noise& noise) {
  Samples out(static_cast<size_t>(seconds * kRate));
  double low = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double u = t / seconds;
    const double cutoff = cutoffFrom + (cutoffTo - cutoffFrom) * u;
    // Converts the cut-off to a smoothing factor between 0 and 1 for a positive cut-off: 600 Hz
    // gives about 0.08, 3500 Hz about 0.39. It is recomputed per sample because the cut-off moves.
    const double alpha = 1 - std::exp(-2 * kPi * cutoff / kRate);
    low += alpha * (noise.Next() - low);
    // The half sine is zero at the start and close to zero at the end, with its peak midway. The
    // 2.2 gain partly makes up for the level lost in the filter.
    out[i] = low * std::sin(kPi * u) * 2.2;
  }
  return out;
}

// A short percussive click: a burst of noise plus a quick pitched blip.
Samples Click(double pitch, double seconds, Noise& noise) {
  Samples out = Tone(pitch, pitch * 0.6, seconds, 60, 0.001);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The noise falls to about 2% within 10 ms, leaving the pitched part to carry the rest.
    out[i] += noise.Next() * std::exp(-t * 400) * 0.5;
  }
  return out;
}

// Only the first three odd harmonics of a square wave are summed; an ideal one has endless
// harmonics, which would alias at this sample rate.
double Square(double phase) { return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5; }

// Scales the loudest sample to `peak`, so gains inside a recipe matter only relative to each
// other. Silent or empty input skips the division by zero.
void Normalise(Samples& s, double peak) {
  double max = 0;
  for (double v : s) max = std::max(max, std::fabs(v));
  if (max > 0)
    for (double& v : s) v *= peak / max;
  // A few milliseconds of fade at the end, so no clip ends with a click.
  const size_t fade = std::min<size_t>(s.size(), kRate / 200);
  // Runs backwards from the last sample, which becomes exactly 0; the fade covers 220 samples,
  // about 5 ms.
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary);
  // Bytes are written one at a time, lowest first, because WAV is little-endian whatever the host
  // is.
  auto u32 = [&](uint32_t v) { out.put(char(v & 0xFF)).put(char((v >> 8) & 0xFF)).put(char((v >> 16) & 0xFF)).put(char(v >> 24)); };
  auto u16 = [&](uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: the 44-byte header minus 8 is 36.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (double v : samples) {
    // Clamping first keeps the value inside int16_t; a peak of 0.7 is stored as 22937.
    const auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    u16(static_cast<uint16_t>(s));
  }
  // Stream errors stick, so this one test also catches a failed open.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

struct ClipRecipe {
  const char* purpose;
  std::function<Samples(Noise&)> make;
};

// One entry per clip index.
std::vector<ClipRecipe> Recipes() {
  return {
      {"age button pressed: a soft round tap",
       [](Noise&) { return Tone(520, 380, 0.12, 38); }},
      {"a new life begins: a rising birth jingle",
       [](Noise&) {
         Samples s = Silence(0.9);
         const double notes[] = {523.25, 659.25, 783.99, 1046.5};
         // Notes start 0.11 s apart but ring for 0.5 s, so they overlap; the last ends at 0.83 s,
         // inside the 0.9 s buffer.
         for (int i = 0; i < 4; ++i) Mix(s, Chime(notes[i], 0.5, 7), 0.11 * i, 0.8);
         return s;
       }},
      {"spare: a bright ping", [](Noise&) { return Chime(1318.5, 0.35, 12); }},
      {"spare: a coin", [](Noise&) {
         Samples s = Tone(987.8, 987.8, 0.08, 10, 0.002, Square);
         Mix(s, Tone(1318.5, 1318.5, 0.3, 12, 0.002, Square), 0.07);
         return s;
       }},
      {"spare: a low thump", [](Noise& n) { return Click(110, 0.2, n); }},
      {"the hero died: a slow descending toll",
       [](Noise&) {
         Samples s = Silence(1.4);
         Mix(s, Chime(392.0, 0.9, 3.5), 0.0, 0.9);
         Mix(s, Chime(311.1, 0.9, 3.5), 0.35, 0.8);
         // This note ends at about 1.7 s, so Mix extends the 1.4 s buffer.
         Mix(s, Chime(261.6, 1.0, 3.0), 0.7, 0.8);
         return s;
       }},
      {"dismiss or close pressed: a muted click", [](Noise& n) { return Click(700, 0.07, n); }},
      {"drop-down changed: a dry tick", [](Noise& n) { return Click(2200, 0.04, n); }},
      {"a result message opens: a gentle two-note chime",
       [](Noise&) {
         Samples s = Chime(880, 0.45, 9);
         Mix(s, Chime(1174.7, 0.5, 8), 0.09, 0.8);
         return s;
       }},
      {"a dialog is dismissed: a falling whoosh", [](Noise& n) { return Whoosh(0.22, 3500, 600, n); }},
      {"spare: a bubble pop", [](Noise&) { return Tone(300, 900, 0.09, 30); }},
      {"spare: a soft buzz", [](Noise&) { return Tone(180, 170, 0.25, 12, 0.01, Square); }},
      {"hero bar pressed: a springy pop", [](Noise&) { return Tone(420, 640, 0.1, 35); }},
      {"a toolbar button released or a list opens: a rising whoosh",
       [](Noise& n) { return Whoosh(0.25, 500, 4000, n); }},
      {"menu or choice pressed: a light tap", [](Noise& n) {
         Samples s = Tone(900, 700, 0.07, 55);
         Mix(s, Click(1600, 0.03, n), 0, 0.4);
         return s;
       }},
      {"a dialog or panel opens: a swoosh landing on a soft chime",
       [](Noise& n) {
         Samples s = Whoosh(0.16, 800, 3000, n);
         Mix(s, Chime(659.25, 0.4, 10), 0.12, 0.6);
         return s;
       }},
      {"spare: a wooden knock", [](Noise& n) { return Click(330, 0.12, n); }},
      {"a nested list slides forward: a short swish", [](Noise& n) { return Whoosh(0.14, 1500, 6000, n); }},
      {"spare: a double blip", [](Noise&) {
         Samples s = Tone(1200, 1200, 0.05, 40);
         Mix(s, Tone(1500, 1500, 0.05, 40), 0.07);
         return s;
       }},
      {"a toolbar button pressed: a crisp click", [](Noise& n) { return Click(1200, 0.05, n); }},
      {"an achievement: a bright fanfare",
       [](Noise&) {
         Samples s = Silence(1.0);
         const double notes[] = {783.99, 987.77, 1174.7, 1567.98};
         for (int i = 0; i < 4; ++i) Mix(s, Tone(notes[i], notes[i], 0.45, 6, 0.004, Square), 0.09 * i, 0.5);
         Mix(s, Chime(1567.98, 0.6, 5), 0.36, 0.5);
         return s;
       }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<ClipRecipe> recipes = Recipes();
    for (size_t i = 0; i < recipes.size(); ++i) {
      // A fresh generator for each clip means that editing one recipe leaves the noise in the
      // others unchanged.
      Noise noise;
      Samples samples = recipes[i].make(noise);
      Normalise(samples, 0.7);
      char name[32];
      std::snprintf(name, sizeof name, "clip_%02zu.wav", i);
      WriteWav(folder / name, samples);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound generator: %s\n", e.what());
    return 1;
  }
  return 0;
}
