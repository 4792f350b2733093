// Plays a session in a process of its own and kills that process at a moment chosen at random, as a crash or
// a power cut would end the game: after a win, during a blast, in a popup, during a purchase, while a request
// is on its way. The game must then start again on what is left, offline and online, with every record
// readable and every deed that was done, and the server must agree having had each of them once.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include "platform/Json.h"
#include "standin/server/MemoryHttp.h"
#include "support/Folders.h"
#include "sweeps/Player.h"

namespace solvanta::test {
namespace {

using Fault = standin::MemoryHttp::Fault;
using Clock = std::chrono::steady_clock;

struct Session {
    const char* name;
    void (*play)(Player&);
};

void PlayOnline(Player& player) {
    player.Start();
    player.WinLevel();
    player.BuyPackage();
    player.BuildSlot();
    player.WinLevel();
}

void PlayOffline(Player& player) {
    player.App().SetNetwork(false);
    player.Start();
    player.WinLevel();
    player.BuildSlot();
    player.WinLevel();
}

// Every reply takes two seconds, so that most of the time a request is on its way.
void PlaySlowly(Player& player) {
    player.Start();
    player.App().Network().Script({.match = "/api/", .times = Fault::Always, .delaySeconds = 2});
    player.WinLevel();
    player.BuyPackage();
    player.BuildSlot();
}

// Online until all is delivered and the game is closed, then offline in a run that finds nothing left to
// send.
void ReturnOffline(Player& player) {
    player.Start();
    player.WinLevel();
    player.AwaitDelivery();
    player.Quit();
    player.App().SetNetwork(false);
    player.Start();
    player.WinLevel();
    player.BuildSlot();
}

const Session Sessions[] = {
    {"online", PlayOnline},
    {"offline", PlayOffline},
    {"slowly", PlaySlowly},
    {"offline after a run online", ReturnOffline},
};

std::string Encode(const Holdings& holdings) {
    std::string line = fmt::format("{} {} {} {} {}", holdings.level, holdings.slots, holdings.coins,
                                   holdings.jewels, holdings.payments);
    for (const int count : holdings.items) line += fmt::format(" {}", count);
    return line;
}

Holdings Decode(const std::string& line) {
    std::istringstream words(line);
    Holdings holdings;
    words >> holdings.level >> holdings.slots >> holdings.coins >> holdings.jewels >> holdings.payments;
    for (int count = 0; words >> count;) holdings.items.push_back(count);
    return holdings;
}

using Report = std::function<void(const std::string&)>;

// A process of its own that reports through a pipe, a line at a time. A line that begins with "E" is a fault.
class Child {
public:
    explicit Child(const std::function<void(const Report&)>& body) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        pid = fork();
        if (pid == 0) {
            close(ends[0]);
            const auto report = [out = ends[1]](const std::string& line) {
                const std::string text = line + '\n';
                if (write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
            };
            try {
                body(report);
            } catch (const std::exception& error) {
                report(std::string("E ") + error.what());
                _exit(1);
            }
            _exit(0);
        }
        close(ends[1]);
        input = ends[0];
    }
    ~Child() {
        if (pid > 0) {
            Kill();
            Wait();
        }
        close(input);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Kill() const { kill(pid, SIGKILL); }

    // Returns the lines that it reported.
    std::vector<std::string> Wait() {
        std::string text;
        char buffer[4096];
        for (ssize_t count; (count = read(input, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
        if (pid > 0) waitpid(pid, nullptr, 0);
        pid = -1;
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

private:
    pid_t pid = -1;
    int input = -1;
};

// What the game showed at the start and after each deed.
std::vector<Holdings> Shown(const std::vector<std::string>& lines) {
    std::vector<Holdings> shown;
    for (const std::string& line : lines) {
        if (line.starts_with("H ")) shown.push_back(Decode(line.substr(2)));
    }
    return shown;
}

void Play(const platform::Path& folder, const Session& session, const Report& report) {
    Player player(folder, 1);
    player.onDeed = [&](const Holdings& holdings) { report("H " + Encode(holdings)); };
    session.play(player);
}

// Each record that the game keeps must be whole, and none may have been set aside as unreadable.
void ExpectReadableFiles(const platform::Path& folder, const Report& report) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".unreadable")) report("E set aside: " + name);
        if (!name.ends_with(".dat") && !name.ends_with(".json")) continue;
        const std::optional<std::string> text = platform::Files({}).Read(entry.path());
        if (!text || !platform::Json::Parse(*text)) report("E unreadable: " + name);
    }
}

// Reports what the game has after a start offline, and what game and server agree on after one online.
void Recover(const platform::Path& folder, const Report& report) {
    ExpectReadableFiles(folder, report);
    Player player(folder, 2);
    player.App().SetNetwork(false);
    player.Start();
    report("O " + Encode(Holdings::InGame()));
    player.App().Kill();
    ExpectReadableFiles(folder, report);

    player.App().SetNetwork(true);
    player.Start();
    player.AwaitDelivery();
    const Holdings onServer = Holdings::OnServer(player.App().Server());
    if (const Holdings inGame = Holdings::InGame(); !(inGame == onServer)) {
        report(fmt::format("E the game has {}, the server {}", Encode(inGame), Encode(onServer)));
    }
    report("S " + Encode(onServer));
    player.App().Kill();
}

class KillSweep : public testing::Test {
protected:
    // A player who is through the tutorial.
    void SetUp() override {
        Child prepare([&](const Report&) {
            Player player(startFolder.Path(), 0);
            player.Start();
            player.BuildSlot();
            player.WinLevel();
            player.Quit();
        });
        ASSERT_TRUE(prepare.Wait().empty());
        for (const Session& session : Sessions) {
            const TempFolder folder;
            Copy(folder.Path());
            const Clock::time_point start = Clock::now();
            Child undisturbed([&](const Report& report) { Play(folder.Path(), session, report); });
            const std::vector<std::string> lines = undisturbed.Wait();
            durations.push_back(Clock::now() - start);
            histories.push_back(Shown(lines));
            ASSERT_EQ(lines.size(), histories.back().size()) << session.name << ": " << lines.back();
        }
    }

    void Copy(const platform::Path& to) const {
        std::filesystem::copy(startFolder.Path(), to, std::filesystem::copy_options::recursive);
    }

    void KillAtRandom(int kills) {
        std::mt19937 random(1);
        for (int kill = 0; kill < kills; ++kill) {
            const size_t which = kill % std::size(Sessions);
            const Session& session = Sessions[which];
            const std::vector<Holdings>& history = histories[which];
            const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(
                durations[which] * std::uniform_real_distribution(0.0, 1.1)(random));
            SCOPED_TRACE(fmt::format("kill {} of the session {}, after {} ms", kill, session.name,
                                     delay.count() / 1000));

            const TempFolder folder;
            Copy(folder.Path());
            Child played([&](const Report& report) { Play(folder.Path(), session, report); });
            std::this_thread::sleep_for(delay);
            played.Kill();
            const std::vector<Holdings> shown = Shown(played.Wait());
            ASSERT_LE(shown.size(), history.size());
            ASSERT_TRUE(std::equal(shown.begin(), shown.end(), history.begin())) << "a session that repeats";
            Expect(folder.Path(), history, shown.empty() ? 0 : shown.size() - 1);
        }
    }

    // Nothing of the deeds that the game had shown as done is lost, and the server has had each deed once.
    static void Expect(const platform::Path& folder, const std::vector<Holdings>& history, size_t done) {
        Child recovery([&](const Report& report) { Recover(folder, report); });
        std::optional<Holdings> offline;
        std::optional<Holdings> agreed;
        for (const std::string& line : recovery.Wait()) {
            if (line.starts_with("E ")) ADD_FAILURE() << line.substr(2);
            if (line.starts_with("O ")) offline = Decode(line.substr(2));
            if (line.starts_with("S ")) agreed = Decode(line.substr(2));
        }
        ASSERT_TRUE(offline && agreed) << "the game did not start again";

        const Holdings& secured = history[done];
        EXPECT_TRUE(offline->level >= secured.level && offline->slots >= secured.slots &&
                    offline->payments >= secured.payments && offline->jewels >= secured.jewels)
            << "Done: " << secured << "; offline the game has " << *offline;
        const auto found = std::ranges::find(history, *agreed);
        ASSERT_NE(found, history.end()) << "The player never had " << *agreed;
        EXPECT_GE(static_cast<size_t>(found - history.begin()), done) << "The player is back at " << *agreed;
    }

    TempFolder startFolder;
    std::vector<std::vector<Holdings>> histories;
    std::vector<Clock::duration> durations;
};

TEST_F(KillSweep, ManyMoments) {
    KillAtRandom(200);
}

// The short form, for every change.
using Kills = KillSweep;

TEST_F(Kills, AtAFewMoments) {
    KillAtRandom(16);
}

}  // namespace
}  // namespace solvanta::test
