// solvanta-levels: checks the levels, and has the bot play them.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "board/map/LevelLayout.h"
#include "drive/level/Levels.h"
#include "levels/Trials.h"

using namespace solvanta;

namespace {

std::vector<LevelData> ChooseLevels(const std::vector<std::string>& files, int first, int last) {
    std::vector<LevelData> levels = files.empty() ? drive::ShippedLevels() : std::vector<LevelData>();
    for (const std::string& file : files) levels.push_back(drive::LevelFromFile(file));
    std::erase_if(levels, [&](const LevelData& level) { return level.gid < first || level.gid > last; });
    if (levels.empty()) throw std::runtime_error("There are no such levels");
    return levels;
}

bool Check(const std::vector<LevelData>& levels) {
    int refused = 0;
    for (const LevelData& level : levels) {
        try {
            LevelLayout::Parse(level);
        } catch (const InvalidLevel& fault) {
            fmt::print(stderr, "{}\n", fault.what());
            ++refused;
        }
    }
    if (refused > 0) fmt::print(stderr, "{} of {} levels refused\n", refused, levels.size());
    return refused == 0;
}

// The moves within which the bot won that share of its games; "-" when it won fewer.
std::string MovesToWin(const std::vector<Trial>& trials, double share) {
    std::vector<int> moves;
    for (const Trial& trial : trials) {
        if (trial.result == Trial::Result::Won) moves.push_back(trial.movesUsed);
    }
    std::ranges::sort(moves);
    const auto needed = static_cast<size_t>(std::ceil(share * trials.size()));
    return needed <= moves.size() ? std::to_string(moves[needed - 1]) : "-";
}

// False when a game locked or broke.
bool Play(const std::vector<LevelData>& levels, const TrialOptions& options) {
    constexpr auto Row = "{:>5} {:>8} {:>6} {:>5} {:>6} {:>6} {:>6} {:>12}\n";
    const std::vector<std::vector<Trial>> results = PlayTrials(levels, options);

    bool allSound = true;
    fmt::print(Row, "level", "win-rate", "locked", "moves", "for30%", "for65%", "for95%", "winning-seed");
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::vector<Trial>& trials = results[i];
        const auto count = [&](Trial::Result result) {
            return std::ranges::count(trials, result, &Trial::result);
        };
        const auto firstWin = std::ranges::find(trials, Trial::Result::Won, &Trial::result);
        const auto locked = count(Trial::Result::Locked) + count(Trial::Result::Broken);
        allSound &= locked == 0;
        fmt::print(
            Row, levels[i].gid, fmt::format("{:.2f}", 1.0 * count(Trial::Result::Won) / options.runs), locked,
            levels[i].move + options.extraMoves, MovesToWin(trials, 0.3), MovesToWin(trials, 0.65),
            MovesToWin(trials, 0.95),
            firstWin == trials.end() ? "-" : std::to_string(options.firstSeed + (firstWin - trials.begin())));
    }
    return allSound;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    int first = 0;
    int last = std::numeric_limits<int>::max();
    TrialOptions options{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))};

    CLI::App cli("Checks the levels, and has the bot play them", "solvanta-levels");
    cli.require_subcommand(1);
    CLI::App* check = cli.add_subcommand("check", "Refuse what the game would refuse");
    check->add_option("FILE", files, "Level sources or records, in place of the built levels");
    CLI::App* play = cli.add_subcommand("play", "Print the bot's results, a row a level");
    play->add_option("--runs", options.runs, "Games for each level")->check(CLI::Range(1, 100'000));
    play->add_option("--seed", options.firstSeed, "The seed of each level's first game")
        ->check(CLI::Range(0, 1'000'000'000));
    play->add_option("--jobs", options.jobs, "Games at once")->check(CLI::Range(1, 256));
    play->add_option("--extra-moves", options.extraMoves, "Give every level this many more")
        ->check(CLI::Range(0, 1000));
    play->add_option("--fps", options.framesPerSecond, "Frames a virtual second")->check(CLI::Range(1, 1000));
    play->add_flag("--random", options.random, "Tap at random, with boosters and items, in search of faults");
    play->add_option("--file", files, "Play this source or record instead")->allow_extra_args(false);
    play->add_option("FIRST", first, "The first level");
    play->add_option("LAST", last, "The last level");
    CLI11_PARSE(cli, argc, argv);

    try {
        const std::vector<LevelData> levels = ChooseLevels(files, first, last);
        if (!Check(levels)) return 1;
        if (play->parsed()) return Play(levels, options) ? 0 : 1;
        fmt::print("{} levels are valid\n", levels.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "solvanta-levels: {}\n", error.what());
        return 1;
    }
}
