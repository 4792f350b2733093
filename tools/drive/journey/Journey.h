// Plays the game as a thrifty player would: the bot wins level after level, and every coin goes into the
// house. It touches nothing but the screen and, when the lives have run out, the clock.
#pragma once

namespace solvanta::drive {

class Driver;

class Journey {
public:
    explicit Journey(Driver& driver) : driver(driver) {}

    // Starts anywhere and ends in the lobby. Prints a line for each level won and each episode finished.
    void PlayThrough(int lastLevel);

    // Every level is won, and every episode built and celebrated.
    static bool IsOver();

private:
    void WinLevel();
    void TryLevel(int attempt);
    void WaitForLife();
    void Decorate();
    bool EnterNextEpisode();

    Driver& driver;
};

}  // namespace solvanta::drive
