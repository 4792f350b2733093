#include "bench/Benchmark.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/state/DefineValues.h"
#include "drive/ScratchFolder.h"
#include "drive/WatchedFiles.h"
#include "drive/lobby/Lobby.h"
#include "platform/Console.h"
#include "standin/server/Server.h"

namespace solvanta::bench {

Benchmark::Benchmark(std::string_view name, Body body) : name(name), body(body) {
    Registry().push_back(this);
}

std::vector<const Benchmark*>& Benchmark::Registry() {
    static std::vector<const Benchmark*> registry;
    return registry;
}

void Benchmark::Run() const {
    const drive::ScratchFolder folder;
    drive::Driver driver(
        {.dataDir = folder.Path(), .awaitWrites = false, .makeFiles = [](const platform::Folders& folders) {
             return std::make_shared<drive::WatchedFiles>(folders);
         }});
    body(driver);
}

void EnterFinishedRoom(drive::Driver& driver) {
    driver.App().Server().EditAccount([](standin::Account& account) {
        standin::EpisodeProgress& episode = account.Progress(DefineValues::FirstCareerEpisodeCode);
        std::ranges::fill(episode.slots, 1);
        episode.cleared = true;
    });
    drive::EnterLobby(driver, 60);
}

void Report(std::string_view name, double value, std::string_view unit) {
    Console::Print("{} {:.5g} {}\n", name, value, unit);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(std::lround(share * (samples.size() - 1))));
}

}  // namespace solvanta::bench
