// A cache file, plain or compressed, read as each of the containers.

#include "data/ZipUtil.h"
#include "data/levels/GameLevelDataContainer.h"
#include "data/player/UserInfoContainer.h"
#include "data/tables/GameInfoContainer.h"
#include "fuzz/Records.h"
#include "lobby/progress/AlteredDecorationItemSlotInfoContainer.h"
#include "lobby/progress/EpisodeProgressContainer.h"
#include "lobby/progress/SpecialEpisodeProgressContainer.h"

// Input that does not decompress is read as it stands, so plain text reaches the containers too. A
// container that accepts the text must also survive being saved and read again.
void solvanta::fuzz::Fuzz(std::string_view input) {
    ReadAsEach<UserInfoContainer, GameLevelDataContainer, GameInfoContainer, EpisodeProgressContainer,
               SpecialEpisodeProgressContainer, AlteredDecorationItemSlotInfoContainer>(
        ZipUtil::DecompressBytes(input).value_or(std::string(input)));
}
