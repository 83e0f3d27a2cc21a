/*
 * Synthesises three short game sounds and writes each one as a WAV file. Each generator starts
 * from a buffer of zeros, computes every sample from its time in seconds, and then hands the
 * buffer to finish, which sets the loudness and fades the end. The finished samples stay doubles
 * until writeWav turns them into 16-bit integers behind a hand-built header. writeSounds is the
 * only entry point and ties the generators to their file names.
 */
#include "Sounds.h"

#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace mediagen {

namespace {

constexpr int kRate = 44100;
using Samples = std::vector<double>;

// The count is cut to a whole number: 0.035 s gives 1543.5, so 1543 samples.
Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Scales to the given peak (so nothing clips) and fades the tail to silence.
void finish(Samples& s, double peak, double fadeSeconds) {
    double max = 0;
    for (double v : s) max = std::max(max, std::fabs(v));
    // A buffer of zeros has no peak to scale by, so it is left alone rather than divided by zero.
    if (max > 0)
        for (double& v : s) v *= peak / max;
    // Capped at the buffer's length so the index counted back from the end can't wrap below zero.
    // The last sample is multiplied by 0, so the sound ends exactly on silence.
    const std::size_t fade = std::min(s.size(), static_cast<std::size_t>(fadeSeconds * kRate));
    for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
}

void writeWav(const std::filesystem::path& path, const Samples& s) {
    std::vector<std::uint8_t> out;
    // Shifting puts the low byte first, as WAV wants, whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    tag("RIFF");
    // This size counts all that follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // The clamp comes before the scaling so the value fits 16 bits. Going through the signed type
    // keeps the bit pattern: -1.0 becomes -32767, stored as 0x8001.
    for (double v : s) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A file that couldn't be opened ends up here too, since its stream stays in the failed state.
    if (!f) throw std::runtime_error("writing " + path.string());
}

// A few damped modes and a burst of noise: a hard wooden tap.
Samples pieceSnap() {
    Samples s = silence(0.06);
    Rng rng(60);
    struct Mode {
        double freq, amp, decay;
    };
    const Mode modes[] = {{920, 0.5, 0.012}, {1850, 0.6, 0.007}, {3300, 0.25, 0.004}, {5200, 0.1, 0.002}};
    double lowpass = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const Mode& m : modes) v += m.amp * std::sin(2 * M_PI * m.freq * t) * std::exp(-t / m.decay);
        // Moving halfway towards each new random value smooths the noise and takes off its
        // harshest highs.
        lowpass += (rng.uniform(-1, 1) - lowpass) * 0.5;
        v += 0.6 * lowpass * std::exp(-t / 0.0015);
        // A 0.4 ms ramp, about 18 samples, starts the sound from zero.
        s[i] = v * std::min(1.0, t / 0.0004);
    }
    finish(s, 0.8, 0.01);
    return s;
}

// Bell-like partials (a slightly stretched harmonic series) for each note of a rising arpeggio.
Samples completedChime() {
    Samples s = silence(1.5);
    struct Note {
        double start, freq, amp, decay;
    };
    const Note notes[] = {{0.00, 523.25, 0.8, 0.5},  {0.11, 659.25, 0.8, 0.5},  {0.22, 783.99, 0.8, 0.55},
                          {0.33, 1046.50, 1.0, 0.9}, {0.33, 523.25, 0.45, 1.0}, {0.33, 659.25, 0.35, 1.0},
                          {0.48, 1567.98, 0.3, 0.35}, {0.56, 2093.00, 0.25, 0.3}};
    const double partials[][2] = {{1.0, 1.0}, {2.0, 0.35}, {3.01, 0.12}, {4.2, 0.06}};
    // Notes are added into the one buffer and ring on to its end, so they overlap; finish then
    // brings the sum back to the peak.
    for (const Note& n : notes)
        for (std::size_t i = static_cast<std::size_t>(n.start * kRate); i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate - n.start;
            const double attack = std::min(1.0, t / 0.004);
            double v = 0;
            for (const auto& [ratio, amp] : partials)
                v += amp * std::sin(2 * M_PI * n.freq * ratio * t) * std::exp(-t * ratio / n.decay);
            s[i] += n.amp * attack * v;
        }
    finish(s, 0.8, 0.2);
    return s;
}

// A short falling blip, soft enough for every button press.
Samples buttonClick() {
    Samples s = silence(0.035);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls from 1600 Hz towards 900 Hz, so the phase is summed step by step.
        // Multiplying the changing frequency by t would bend the pitch differently.
        phase += 2 * M_PI * (900 + 700 * std::exp(-t / 0.004)) / kRate;
        s[i] = std::sin(phase) * std::exp(-t / 0.006) * std::min(1.0, t / 0.0005);
    }
    finish(s, 0.6, 0.008);
    return s;
}

}  // namespace

void writeSounds(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    writeWav(dir / "puzzlePieceSnap.wav", pieceSnap());
    writeWav(dir / "puzzleCompleted.wav", completedChime());
    writeWav(dir / "buttonClick.wav", buttonClick());
}

}  // namespace mediagen
