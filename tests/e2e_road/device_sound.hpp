// What reached the sound device: the file SDL's disk audio driver writes,
// searched for a wave's samples as the device takes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace brelmo::e2e::road {

// The samples of the pack's sound `sound_id` in the device's format (44,100 Hz,
// 16-bit, mono): the bytes the device receives while it plays whole.
std::vector<std::uint8_t> DeviceSamples(int sound_id);

// True when `device_file` holds `samples` from first to last, in one run.
bool ReachedTheDevice(const std::filesystem::path& device_file, std::span<const std::uint8_t> samples);

}  // namespace brelmo::e2e::road
