#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Reading the generated sound files in tests: samples and loudness.

// The first channel of a 16-bit PCM WAV file, in full-scale units; empty if it can't be read.
inline std::vector<float> Samples(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto le = [&b](size_t at, int bytes) {
        uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
        return v;
    };
    std::vector<float> out;
    uint32_t channels = 1;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le(at + 4, 4);
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16)
            channels = std::max<uint32_t>(1, le(at + 10, 2));
        if (b.compare(at, 4, "data") == 0) {
            const size_t end = std::min<size_t>(b.size(), at + 8 + size);
            for (size_t i = at + 8; i + 2 <= end; i += 2 * channels)
                out.push_back(static_cast<int16_t>(le(i, 2)) / 32768.0f);
            return out;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

inline float Decibels(double meanSquare)
{
    return static_cast<float>(10 * std::log10(std::max(meanSquare, 1e-12)));
}

inline float AverageDb(const std::vector<float>& s)
{
    double sum = 0;
    for (float x : s)
        sum += static_cast<double>(x) * x;
    return Decibels(s.empty() ? 0 : sum / static_cast<double>(s.size()));
}

// The RMS of the loudest 100 ms (at 44.1 kHz), the loudness an effect is heard with.
inline float LoudestDb(const std::vector<float>& s)
{
    const size_t window = 4410;
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window)
            sum -= static_cast<double>(s[i - window]) * s[i - window];
        best = std::max(best, sum);
    }
    return Decibels(best / static_cast<double>(window));
}
