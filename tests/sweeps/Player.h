// Someone who plays the real game by taps, puts up with whatever it shows, and remembers what they earned.
#pragma once

#include <iosfwd>

#include "drive/Driver.h"
#include "sweeps/FaultyDisk.h"

namespace solvanta::test {

struct Holdings {
    int level = 0;
    int slots = 0;
    int coins = 0;
    int jewels = 0;
    int payments = 0;
    std::vector<int> items;

    static Holdings InGame();
    static Holdings OnServer(standin::Server& server);
    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings);

class Player;

// The next start, offline and then online, has at least what the sitting had after that many deeds of its
// history, and game and server agree on holdings that the sitting passed through.
void ExpectDeedsKept(Player& player, const std::vector<Holdings>& history, size_t kept);

class Player {
public:
    // The clock starts that many hours late, for a folder that has been played in before.
    Player(const platform::Path& dataFolder, int hoursLater);

    Application& App() { return driver.App(); }
    FaultyDisk& Disk() { return *disk; }

    // From the launch to a lobby that takes taps.
    void Start();

    // The deeds. Each begins and ends in the lobby.
    void BuildSlot();
    void WinLevel();
    void BuyPackage();

    // The two moments at which the game saves.
    void SwitchAway();
    void Quit();

    std::function<void()> beforeQuit;
    // Called with what the game shows at the first start and after each deed.
    std::function<void(const Holdings&)> onDeed;

    // Waits until the server has had everything.
    void AwaitDelivery();

    // What the game showed at the first start and after each deed.
    const std::vector<Holdings>& History() const { return history; }

    // How many deeds were done by the last save that met no mishap, and by the last payment.
    size_t DeedsSaved() const { return deedsSaved; }
    size_t DeedsPaid() const { return disk->HoldsPayment() ? purchaseDeed : 0; }

private:
    void Do(const std::string& lines);
    void AwaitLobby();
    void EndDeed();
    void Note();
    void Save(const std::string& lines);

    std::shared_ptr<FaultyDisk> disk;
    drive::Driver driver;
    uint64_t seed;
    std::vector<Holdings> history;
    size_t deedsSaved = 0;
    size_t purchaseDeed = 0;
};

}  // namespace solvanta::test
