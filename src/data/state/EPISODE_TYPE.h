// The two lists of decoration episodes.
#pragma once

namespace solvanta {

enum class EPISODE_TYPE { CAREER = 0, SPECIAL = 1 };

}  // namespace solvanta
