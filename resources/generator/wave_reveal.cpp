// The reveal: a chorus of detuned voices gliding up two octaves under a
// quickening tremolo, a rising breath of noise, bell sparkles that grow denser
// and higher, and a bright major chord on arrival that rings out to the end.
#include "resources/generator/wave_reveal.hpp"

#include <array>

#include "resources/generator/prng.hpp"
#include "resources/generator/wave_math.hpp"
#include "resources/generator/wave_shaping.hpp"

namespace brelmo::generator {
namespace {

constexpr double kGlideStart = 196.0;     // G3
constexpr double kGlideOctaves = 2.0;     // up to G5
constexpr double kGlideSeconds = 2.35;    // the chord lands here
constexpr double kTopFrequency = 7500.0;  // partials fade out below the 11,025 Hz limit

// Sawtooth-like voice built from partials, each fading out before it could
// alias; `brightness` (0 to 1) opens up the upper partials.
double Voice(double phase_cycles, double frequency, double brightness) {
  // Each partial is quieter than the one below by the same factor, and
  // sin(k x) follows from the two below it: 2 cos(x) sin((k-1) x) - sin((k-2) x).
  const double step = Exponential(-1.0 / (1.5 + 6.0 * brightness));
  const double sine = SineOfCycles(phase_cycles), twice_cosine = 2.0 * SineOfCycles(phase_cycles + 0.25);
  double below = 0.0, current = sine;
  double tilt = 1.0;
  double sum = 0.0;
  for (int k = 1; k * frequency < kTopFrequency; ++k) {
    tilt *= step;
    const double limit = Smoothstep(kTopFrequency, 0.7 * kTopFrequency, k * frequency);
    sum += limit * tilt / k * current;
    const double next = twice_cosine * current - below;
    below = current;
    current = next;
  }
  return sum;
}

// A struck bell: inharmonic partials dying away, with a short smooth attack.
double Bell(double t, double frequency, double decay_seconds) {
  if (t < 0.0) return 0.0;
  constexpr std::array<double, 3> kRatios{1.0, 2.76, 5.40};
  constexpr std::array<double, 3> kLevels{1.0, 0.40, 0.15};
  const double attack = Smoothstep(0.0, 0.004, t);
  double sum = 0.0;
  for (std::size_t p = 0; p < kRatios.size(); ++p) {
    const double f = frequency * kRatios[p];
    if (f >= kTopFrequency) break;
    sum += kLevels[p] * Exponential(-t * (1.0 + p) / decay_seconds) * SineOfCycles(f * t);
  }
  return attack * sum;
}

struct Sparkle {
  double at_seconds;
  double frequency;
  double level;
};

// Sparkles come faster as the glide rises, on a pentatonic scale climbing from A5.
std::vector<Sparkle> ScheduleSparkles() {
  constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
  Prng chance(0xB4E1'0011ull);
  std::vector<Sparkle> sparkles;
  constexpr int kCount = 34;
  for (int i = 0; i < kCount; ++i) {
    const double progress = (i + 0.6 * chance.Unit()) / kCount;
    const double at = 0.15 + (kGlideSeconds - 0.1) * (1.0 - (1.0 - progress) * (1.0 - progress));
    const int step = static_cast<int>(progress * 9.0 + 3.0 * chance.Unit());
    const int semitones = 12 * (step / 5) + kPentatonic[static_cast<std::size_t>(step % 5)];
    sparkles.push_back({at, 880.0 * Semitones(semitones), 0.35 + 0.4 * chance.Unit()});
  }
  return sparkles;
}

}  // namespace

std::vector<double> SynthesiseReveal(std::size_t count, double sample_rate) {
  const double length = static_cast<double>(count) / sample_rate;
  const std::vector<Sparkle> sparkles = ScheduleSparkles();
  constexpr std::array<double, 4> kDetuneCents{-9.0, -3.0, 4.0, 10.0};
  constexpr std::array<double, 4> kChord{0.0, 4.0, 7.0, 12.0};  // A major from A5

  std::array<double, kDetuneCents.size()> voice_phase{};
  double octave_phase = 0.0;
  double tremolo_phase = 0.0;
  Prng breath(0xB4E1'0012ull);
  Resonator breath_band(500.0, 300.0, sample_rate);

  std::vector<double> out(count, 0.0);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double progress = Smoothstep(0.0, kGlideSeconds, t);
    const double glide = kGlideStart * Semitones(12.0 * kGlideOctaves * progress);

    // The chorus, fading in, swelling with the glide and handing over to the chord.
    const double swell = Smoothstep(0.0, 0.7, t) * (1.0 - 0.55 * Smoothstep(kGlideSeconds - 0.1, length, t));
    double chorus = 0.0;
    for (std::size_t v = 0; v < kDetuneCents.size(); ++v) {
      const double f = glide * Semitones(kDetuneCents[v] / 100.0);
      voice_phase[v] += f / sample_rate;
      chorus += Voice(voice_phase[v], f, progress);
    }
    octave_phase += 2.0 * glide / sample_rate;
    chorus += 0.35 * progress * Voice(octave_phase, 2.0 * glide, progress);

    // The tremolo quickens from 5 to 15 beats a second.
    tremolo_phase += (5.0 + 10.0 * progress) / sample_rate;
    const double tremolo = 1.0 - 0.3 * (0.5 + 0.5 * SineOfCycles(tremolo_phase));
    double sample = 0.22 * swell * tremolo * chorus;

    // A band of noise whose centre rises with the glide.
    if (i % 32 == 0) breath_band.Tune(2.5 * glide, 0.5 * glide, sample_rate);
    const double breath_level = Smoothstep(0.2, 2.1, t) * (1.0 - Smoothstep(kGlideSeconds, kGlideSeconds + 0.5, t));
    sample += 0.5 * breath_level * breath_band.Step(breath.Between(-1.0, 1.0));

    for (const Sparkle& s : sparkles) {
      const double since = t - s.at_seconds;
      if (since >= 0.0 && since < 1.2) sample += 0.18 * s.level * Bell(since, s.frequency, 0.22);
    }

    // The arrival: a spread chord ringing out to the end.
    for (std::size_t c = 0; c < kChord.size(); ++c) {
      const double at = kGlideSeconds + 0.025 * static_cast<double>(c);
      sample += 0.30 * Bell(t - at, 880.0 * Semitones(kChord[c]), 0.9);
    }
    out[i] = sample;
  }

  BlockDc(out, sample_rate);
  FadeEnds(out, static_cast<std::size_t>(0.020 * sample_rate), static_cast<std::size_t>(0.45 * sample_rate));
  return out;
}

}  // namespace brelmo::generator
