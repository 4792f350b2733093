// What a player has achieved and owns, in a form in which the game's view and the server's can be compared.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace solvanta::standin {
struct Account;
}

namespace solvanta::drive {

class Holdings {
public:
    static Holdings InGame();
    static Holdings OnServer(const standin::Account& account);

    // Throws DriveError with every difference. `whose` says where the others are from.
    void ExpectSameAs(const Holdings& others, std::string_view whose) const;

private:
    std::map<std::string, std::string> values;
};

}  // namespace solvanta::drive
