/*
 * Decides whether a button shows its mark by asking the progress containers for an opened episode
 * with a prologue still to play. The base class asks once on Start, and each subclass chooses
 * which containers count.
 */
#include "lobby/select/NewEpisodeBadge.h"

#include "data/DataManager.h"
#include "engine/assets/Binder.h"

namespace solvanta {

void NewEpisodeBadge::Bind(Binder& bind) {
    bind.Field("iconNew", iconNew);
    bind.Handler("OnClick", &NewEpisodeBadge::OnClick);
}

void UIToggleEpisodeType::Bind(Binder& bind) {
    NewEpisodeBadge::Bind(bind);
    bind.Choice("episodeType", episodeType, {"career", "special"});
}

bool UIToggleEpisodeType::HasNewEpisode() const {
    // A tab answers for its own kind only.
    return episodeType == EPISODE_TYPE::SPECIAL ? DataManager::SpecialEpisodeProgress().HasNewEpisode()
                                                : DataManager::EpisodeProgress().HasNewEpisode();
}

bool UIButtonOpenEpisodeWidnow::HasNewEpisode() const {
    // The lobby button leads to both kinds, so either one is enough.
    return DataManager::EpisodeProgress().HasNewEpisode() ||
           DataManager::SpecialEpisodeProgress().HasNewEpisode();
}

SOLVANTA_COMPONENT(UIToggleEpisodeType);
SOLVANTA_COMPONENT(UIButtonOpenEpisodeWidnow);

}  // namespace solvanta
