// The lines about the game, the machine and the account that end every mail to the support team.
#pragma once

#include <string>

namespace solvanta {

std::string SystemInfoText();

}  // namespace solvanta
