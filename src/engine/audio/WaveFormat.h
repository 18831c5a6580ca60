#pragma once

/// The one form of all clips: a plain wave file of one 16-bit channel.
namespace Orvane::WaveFormat {

constexpr int SampleRate = 44100;
constexpr int BytesPerSample = 2;
constexpr int HeaderBytes = 44;

}  // namespace Orvane::WaveFormat
