// Sizes, formats and metadata of the packs' two sounds; the sounds themselves
// come from wave_click and wave_reveal.
#include "resources/generator/waves.hpp"

#include <array>

#include "resources/generator/wave_click.hpp"
#include "resources/generator/wave_pcm.hpp"
#include "resources/generator/wave_reveal.hpp"
#include "resources/generator/wave_riff.hpp"

namespace brelmo::generator {
namespace {

// At 44100 samples a second, 10063 samples last about 0.23 s. As two-byte samples they take 20126
// bytes, which leaves 224 of the 20350 for the rest of the file, so more samples leave less room
// for the texts.
constexpr std::uint32_t kClickRate = 44100;
constexpr std::size_t kClickSamples = 10063;
constexpr std::size_t kClickRiffLength = 20350;
constexpr std::size_t kClickTrailingZeros = 2;  // the resource holds two more bytes after the RIFF file

constexpr std::uint32_t kRevealRate = 22050;
// 70528 samples of two bytes make 141056, which leaves 164 of the 141220 bytes for the rest; at
// 22050 a second they last about 3.2 s.
constexpr std::size_t kRevealSamples = 70528;
constexpr std::size_t kRevealLength = 141220;

// Decibels relative to full scale: -1.5 is about 0.84 of the largest amplitude, -2.0 about 0.79.
constexpr double kClickPeakDbfs = -1.5;
constexpr double kRevealPeakDbfs = -2.0;

constexpr std::array kClickTexts{
    WaveText{"INAM", "Brelmo - clique"},
    WaveText{"ICMT", "Clique de ACTIVAR e SAIR"},
    WaveText{"ISFT", "Gerador de recursos Brelmo"},
};

constexpr std::array kRevealTexts{
    WaveText{"INAM", "Brelmo - revelacao"},
    WaveText{"ICMT", "Revelacao do item"},
    WaveText{"ISFT", "Gerador de recursos Brelmo"},
};

}  // namespace

std::vector<std::uint8_t> MakeClickWave() {
  const std::vector<std::int16_t> samples = ToPcm16(SynthesiseClick(kClickSamples, kClickRate), kClickPeakDbfs);
  std::vector<std::uint8_t> bytes = BuildWaveFile(samples, kClickRate, kClickRiffLength, kClickTexts);
  // Added after the file is built, so the length handed to BuildWaveFile does not count them:
  // 20350 + 2 gives the resource's 20352 bytes.
  bytes.insert(bytes.end(), kClickTrailingZeros, std::uint8_t{0});
  return bytes;
}

std::vector<std::uint8_t> MakeRevealWave() {
  const std::vector<std::int16_t> samples = ToPcm16(SynthesiseReveal(kRevealSamples, kRevealRate), kRevealPeakDbfs);
  return BuildWaveFile(samples, kRevealRate, kRevealLength, kRevealTexts);
}

}  // namespace brelmo::generator
