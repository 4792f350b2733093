// A measurement of solvanta-bench. Any file in this folder adds one by defining it:
//
//     const Benchmark Login("login", [](drive::Driver& driver) { ...; Report("login.time", ms, "ms"); });
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace solvanta::bench {

class Benchmark {
public:
    // The body gets a new player's game at 60 frames a second, which launches with its first use. As in a
    // window, its frames do not wait for the disk. Its files are drive::WatchedFiles.
    using Body = void (*)(drive::Driver&);

    Benchmark(std::string_view name, Body body);

    static const std::vector<const Benchmark*>& All() { return Registry(); }

    std::string_view Name() const { return name; }
    void Run() const;

private:
    static std::vector<const Benchmark*>& Registry();

    std::string_view name;
    Body body;
};

// A late player's lobby with the fullest room, so that there is the most to load and to draw.
void EnterFinishedRoom(drive::Driver& driver);

// Prints one figure.
void Report(std::string_view name, double value, std::string_view unit);

// The sample below which that share of them lies.
double Percentile(std::vector<double> samples, double share);

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

}  // namespace solvanta::bench
