// The scenes that the game moves between.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace solvanta {

enum class EnumSceneNames { _0_Init, _1_Login, _2_Lobby, Ingame_LandScape, _3_GamePlay, _2_Lobby_AutoTest };

// The names of their files in assets/scenes.
inline constexpr std::array<std::string_view, 6> SceneFileNames = {
    "_0_Init", "_1_Login", "_2_Lobby", "Ingame_LandScape", "_3_GamePlay", "_2_Lobby_AutoTest"};

constexpr std::string_view ToString(EnumSceneNames scene) {
    return SceneFileNames[static_cast<size_t>(scene)];
}

constexpr std::optional<EnumSceneNames> ParseSceneName(std::string_view name) {
    for (size_t i = 0; i < SceneFileNames.size(); ++i) {
        if (SceneFileNames[i] == name) return static_cast<EnumSceneNames>(i);
    }
    return std::nullopt;
}

}  // namespace solvanta
