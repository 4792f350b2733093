// solvanta-levels: checks the levels, and has the bot play them.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "board/map/LevelLayout.h"
#include "drive/level/DesignRules.h"
#include "drive/level/Levels.h"
#include "levels/Trials.h"
#include "levels/WinningSeeds.h"
#include "platform/Console.h"

using namespace solvanta;

namespace {

// Files take the place of the shipped levels instead of adding to them, and the range then filters
// either source. Both bounds are inclusive and compare the level's gid, not its position in the
// list. The result is never empty, because an empty selection throws.
std::vector<LevelData> ChooseLevels(const std::vector<std::string>& files, int first, int last) {
    std::vector<LevelData> levels = files.empty() ? drive::ShippedLevels() : std::vector<LevelData>();
    for (const std::string& file : files) levels.push_back(drive::LevelFromFile(file));
    std::erase_if(levels, [&](const LevelData& level) { return level.gid < first || level.gid > last; });
    if (levels.empty()) throw std::runtime_error("There are no such levels");
    return levels;
}

// Prints the flaws of every level before answering, so one run shows them all.
bool Check(const std::vector<LevelData>& levels) {
    const std::vector<TutorialIngameData> steps = drive::ShippedTutorialSteps();
    // The last level is looked up among the shipped levels, not in the argument: with levels 3 to
    // 5 chosen, 5 must not pass for the last one.
    const int lastLevel = drive::ShippedLevels().back().gid;
    int refused = 0;
    for (const LevelData& level : levels) {
        std::vector<std::string> flaws;
        try {
            flaws = drive::FindDesignFlaws(
                level, {.hasTutorial = std::ranges::count(steps, level.gid, &TutorialIngameData::gid) > 0,
                        .isLast = level.gid == lastLevel});
        } catch (const InvalidLevel& fault) {
            // An InvalidLevel becomes that level's single flaw, so the loop goes on to the
            // remaining levels.
            flaws = {fault.what()};
        }
        for (const std::string& flaw : flaws) Console::PrintError("{}\n", flaw);
        // The bool adds 0 or 1, so a level with three flaws still counts as one refused level.
        refused += !flaws.empty();
    }
    if (refused > 0) Console::PrintError("{} of {} levels refused\n", refused, levels.size());
    return refused == 0;
}

// The seed of the win with the most moves to spare, which a small change of the rules is least likely to
// spoil.
std::optional<int> BestSeed(const std::vector<Trial>& trials) {
    // Pairs compare their first part first and false sorts before true, so any win beats any other
    // result, and fewer moves decide among wins. For a win in 20, a loss in 5 and a win in 14, the
    // win in 14 is chosen. The trials must not be empty, since the iterator is dereferenced at
    // once.
    const Trial& best = *std::ranges::min_element(trials, {}, [](const Trial& trial) {
        return std::pair(trial.result != Trial::Result::Won, trial.movesUsed);
    });
    // If the smallest element is not a win, no trial was won.
    return best.result == Trial::Result::Won ? std::optional(best.seed) : std::nullopt;
}

// The moves within which the bot won that share of its games; "-" when it won fewer.
std::string MovesToWin(const std::vector<Trial>& trials, double share) {
    std::vector<int> moves;
    for (const Trial& trial : trials) {
        if (trial.result == Trial::Result::Won) moves.push_back(trial.movesUsed);
    }
    std::ranges::sort(moves);
    // The share is of all games, not of the won ones. With 10 games and 0.65, 6.5 rounds up to 7,
    // so the seventh smallest win is the answer, and 6 wins give "-". The share must be above
    // zero, or the index below would wrap around.
    const auto needed = static_cast<size_t>(std::ceil(share * trials.size()));
    return needed <= moves.size() ? std::to_string(moves[needed - 1]) : "-";
}

// False when a game locked or broke. Notes a seed for each level that was won.
bool Play(const std::vector<LevelData>& levels, const TrialOptions& options, WinningSeeds& seeds) {
    constexpr auto Row = "{:>5} {:>8} {:>6} {:>5} {:>6} {:>6} {:>6} {:>12}\n";
    // results[i] holds the games of levels[i]; the loop below relies on that order.
    const std::vector<std::vector<Trial>> results = PlayTrials(levels, options);

    bool allSound = true;
    Console::Print(Row, "level", "win-rate", "locked", "moves", "for30%", "for65%", "for95%", "winning-seed");
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::vector<Trial>& trials = results[i];
        const auto count = [&](Trial::Result result) {
            return std::ranges::count(trials, result, &Trial::result);
        };
        const std::optional<int> seed = BestSeed(trials);
        // Only a win replaces an entry, so a level without one keeps the seed it had.
        if (seed) seeds[levels[i].gid] = *seed;
        // The "locked" column adds broken games to locked ones. Lost games are not in it and do
        // not affect the return value.
        const auto locked = count(Trial::Result::Locked) + count(Trial::Result::Broken);
        allSound &= locked == 0;
        Console::Print(Row, levels[i].gid,
                       fmt::format("{:.2f}", 1.0 * count(Trial::Result::Won) / options.runs), locked,
                       levels[i].move + options.extraMoves, MovesToWin(trials, 0.3), MovesToWin(trials, 0.65),
                       MovesToWin(trials, 0.95), seed ? std::to_string(*seed) : "-");
    }
    return allSound;
}

// False unless every level is won with its seed.
bool Replay(const std::vector<LevelData>& levels, int jobs, const std::string& seedFile) {
    const auto results =
        PlayTrials(levels, {.runs = 1, .firstSeedByLevel = ReadWinningSeeds(seedFile), .jobs = jobs});
    size_t won = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        // With a single run for each level, a seed comes back exactly when that one game was won.
        if (BestSeed(results[i])) {
            ++won;
        } else {
            // The level number fills both FIRST and LAST, so for level 12 the hint ends in "12 12"
            // and plays that level alone.
            Console::PrintError(
                "Level {0} was not won. For a new seed: solvanta-levels play --save-seeds {1} {0} {0}\n",
                levels[i].gid, seedFile);
        }
    }
    Console::Print("{} of {} levels won\n", won, levels.size());
    return won == levels.size();
}

}  // namespace

int main(int argc, char** argv) {
    Console::Prepare();
    std::vector<std::string> files;
    std::string seedFile;
    int first = 0;
    int last = std::numeric_limits<int>::max();
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one job.
    TrialOptions options{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))};

    CLI::App cli("Checks the levels, and has the bot play them", "solvanta-levels");
    cli.require_subcommand(1);
    CLI::App* check =
        cli.add_subcommand("check", "Refuse what the game would refuse, and what cannot be won");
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
    // Replay sets none of the excluded options, so a seed won with, say, extra moves might not win
    // there.
    play->add_option("--save-seeds", seedFile, "Note each level's winning seed in this file")
        ->excludes("--random", "--extra-moves", "--fps");
    // Each --file takes one value. Otherwise the vector option would also swallow the numbers
    // meant for FIRST and LAST, as in "--file a 3 5".
    play->add_option("--file", files, "Play this source or record instead")->allow_extra_args(false);
    play->add_option("FIRST", first, "The first level");
    play->add_option("LAST", last, "The last level");
    CLI::App* replay = cli.add_subcommand("replay", "Win each level with its saved seed");
    replay->add_option("SEEDS", seedFile, "What play --save-seeds wrote")
        ->required()
        ->check(CLI::ExistingFile);
    replay->add_option("--jobs", options.jobs, "Games at once")->check(CLI::Range(1, 256));
    try {
        // A request for help also arrives as a ParseError, so the handler serves more than
        // mistakes.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return Console::Answer(cli, error);
    }

    try {
        // The replay subcommand sets neither files nor a range, so it gets the shipped levels
        // under the default bounds.
        const std::vector<LevelData> levels = ChooseLevels(files, first, last);
        // Every subcommand passes through this check, so no game is played while a chosen level is
        // refused.
        if (!Check(levels)) return 1;
        if (replay->parsed()) return Replay(levels, options.jobs, seedFile) ? 0 : 1;
        if (play->parsed()) {
            // Seeds already noted are read first, so that playing a few levels keeps the entries
            // of the others when the file is written back.
            WinningSeeds seeds = ReadWinningSeeds(seedFile);
            const bool allSound = Play(levels, options, seeds);
            // Wins are saved even when some game locked or broke; only the exit code tells of
            // that.
            if (!seedFile.empty()) WriteWinningSeeds(seedFile, seeds);
            return allSound ? 0 : 1;
        }
        Console::Print("{} levels are valid\n", levels.size());
        return 0;
    } catch (const std::exception& error) {
        Console::PrintError("solvanta-levels: {}\n", error.what());
        return 1;
    }
}
