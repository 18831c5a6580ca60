/*
 * Computes the samples of a recipe and writes them as a mono WAV file. `Render` sizes one buffer,
 * adds every note into it, lays echoes over the sum and scales the result last, because notes and
 * echoes both change how loud it is. Positions past the end of the buffer wrap to its start, which
 * loops rely on, while other sounds get a buffer long enough to hold their tails.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>
#include <span>

#include "engine/audio/WaveFormat.h"

namespace Orvane::Synth {
namespace {

constexpr double Rate = WaveFormat::SampleRate;
constexpr double Tau = 2 * std::numbers::pi;
/// Leaves room for several sounds at once.
constexpr double Ceiling = 0.45;
constexpr int EchoRepeats = 3;
constexpr double EchoDecay = 0.3;

/// An overtone: its pitch and strength, and how many times faster than the note it dies away.
struct Partial {
    double ratio, gain, decay;
};

// The arrays are static, so the returned span stays valid. `Noise` would fall to the default, but
// `AddNote` handles it without partials.
std::span<const Partial> PartialsOf(Voice voice) {
    static constexpr Partial Pluck[] = {{1, 1, 0}, {2, 0.35, 4}, {3, 0.12, 9}, {4, 0.08, 18}};
    static constexpr Partial Bell[] = {{1, 1, 0}, {2, 0.25, 2}, {3.01, 0.14, 5}, {5.43, 0.05, 14}};
    static constexpr Partial Soft[] = {{1, 1, 0}, {2, 0.18, 1}};
    // Two tones slightly apart beat against each other: at 440 Hz they lie at 439.12 and 440.88
    // Hz, and swell about 1.8 times a second.
    static constexpr Partial Pad[] = {{0.998, 0.5, 0}, {1.002, 0.5, 0}, {2.001, 0.12, 0}};
    switch (voice) {
        case Voice::Pluck: return Pluck;
        case Voice::Bell: return Bell;
        case Voice::Pad: return Pad;
        default: return Soft;
    }
}

/// Starts and ends at zero, so that no note clicks.
double Envelope(Voice voice, double seconds, double progress) {
    if (voice == Voice::Pad) return std::sin(progress * std::numbers::pi);
    const double attack = voice == Voice::Soft ? 0.012 : 0.003;
    // The exponential alone would still be at 3% when the note ends; the last factor brings it
    // down to zero.
    return std::min(seconds / attack, 1.0) * std::exp(-3.5 * progress) * (1 - progress * progress);
}

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

/// What runs over the end comes in again at the start, which is how a loop joins without a seam.
void AddNote(const Note& note, std::vector<double>& samples) {
    // The fixed seed gives a recipe the same noise in every run.
    std::minstd_rand chance(1);
    double phase = 0;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0, first = Samples(note.start), count = Samples(note.length); i < count; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // The phase step for one sample, in radians. The pitch glides by equal ratios: with a
        // glide of 2 it is 1.41 times the start halfway through.
        const double turn = Tau * note.hertz * std::pow(note.glide, progress) / Rate;
        double value = 0;
        if (note.voice == Voice::Noise) {
            // White noise through a band-pass filter at the note's pitch.
            const double white = 2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1;
            // This filter feeds back on itself and would grow without bound at a tuning above
            // about 1.24, so high pitches are capped well before that.
            const double tuning = std::min(turn, 0.9);
            low += tuning * band;
            band += tuning * (white - low - band);
            // A higher tuning lets a wider band of noise through; the root evens out the loudness
            // between low and high notes.
            value = band / std::sqrt(tuning);
        } else {
            // Steps are summed so that a gliding pitch does not make the wave jump. The phase must
            // not be wrapped at a full turn either, since ratios such as 5.43 would then jump.
            phase += turn;
            for (const Partial& partial : PartialsOf(note.voice))
                value += partial.gain * std::sin(phase * partial.ratio) * std::exp(-partial.decay * progress);
        }
        samples[(first + i) % samples.size()] +=
            value * note.gain * Envelope(note.voice, static_cast<double>(i) / Rate, progress);
    }
}

void AddEcho(double seconds, std::vector<double>& samples) {
    // Echoes are taken from this copy, at gains of 0.3, 0.09 and 0.027. Reading from `samples`
    // while adding to it would echo the echoes.
    const std::vector<double> dry = samples;
    for (int repeat = 1; repeat <= EchoRepeats; ++repeat) {
        const double gain = std::pow(EchoDecay, repeat);
        const std::size_t delay = Samples(seconds * repeat);
        for (std::size_t i = 0; i < dry.size(); ++i) samples[(i + delay) % dry.size()] += dry[i] * gain;
    }
}

void Normalise(double level, std::vector<double>& samples) {
    const std::size_t window = Samples(0.05);
    double peak = 0;
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        // A running sum of squares over the last 50 ms: each new sample enters and the one that
        // falls out of the window is subtracted.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, energy);
    }
    // A recipe without notes also ends here, as its buffer holds only zeros, and the scaling below
    // would divide by zero.
    if (peak == 0) throw std::runtime_error("it is silent");
    // A level of -20 asks for an RMS of 0.1 in the loudest window. If that window has 0.2 and the
    // peak is 1, the level wants a gain of 0.5 but the ceiling allows 0.45, so a sound with sharp
    // peaks can end up below its level.
    const double gain =
        std::min(std::pow(10, level / 20) / std::sqrt(loudest / static_cast<double>(window)), Ceiling / peak);
    for (double& sample : samples) sample *= gain;
}

}  // namespace

std::vector<double> Render(const Recipe& recipe) {
    double end = 0;
    for (const Note& note : recipe.notes) end = std::max(end, note.start + note.length + recipe.echo * EchoRepeats);
    // Start, length and echo delay are rounded separately and can together exceed the rounded end
    // by up to two samples. The spare two keep a tail from wrapping to the beginning.
    std::vector<double> samples(recipe.loop > 0 ? Samples(recipe.loop) : Samples(end) + 2);
    for (const Note& note : recipe.notes) AddNote(note, samples);
    if (recipe.echo > 0) AddEcho(recipe.echo, samples);
    Normalise(recipe.level, samples);
    return samples;
}

void WriteWave(const std::filesystem::path& file, const std::vector<double>& samples) {
    using namespace WaveFormat;
    std::string bytes;
    const auto put = [&](long value, int size) {
        // WAV numbers are stored with the lowest byte first.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    const long dataBytes = std::ssize(samples) * BytesPerSample;
    bytes += "RIFF";
    // The RIFF size leaves out the first eight bytes, which are the tag and this number itself.
    put(HeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of this chunk.
    put(1, 2);   // Plain samples,
    put(1, 2);   // one channel.
    put(SampleRate, 4);
    put(long{SampleRate} * BytesPerSample, 4);
    put(BytesPerSample, 2);
    put(8L * BytesPerSample, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (const double sample : samples) put(std::lround(sample * 32767), BytesPerSample);

    // Flushing before the test makes a failure to write the buffered bytes count as well.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Orvane::Synth
