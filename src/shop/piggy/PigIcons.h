// The three pictures of a piggy bank, of which one shows at a time: empty, filling and full.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace solvanta {

enum class PigState { Empty, Filling, Full };

constexpr PigState GetPigState(int saved, int fullAt) {
    if (saved >= fullAt) return PigState::Full;
    return saved == 0 ? PigState::Empty : PigState::Filling;
}

inline void ShowPigIcon(const std::vector<Ref<Object>>& pigIcons, PigState state) {
    for (size_t i = 0; i < pigIcons.size(); ++i) pigIcons[i]->SetActive(i == static_cast<size_t>(state));
}

}  // namespace solvanta
