// The mark on a button behind which an episode's prologue waits. A tap takes it away.
#pragma once

#include "data/state/EPISODE_TYPE.h"
#include "engine/scene/Object.h"

namespace solvanta {

class NewEpisodeBadge : public Component {
public:
    void Bind(Binder& bind) override;
    void CheckExistNewEpisode() { iconNew->SetActive(HasNewEpisode()); }
    void OnClick() { iconNew->SetActive(false); }

private:
    void Start() override { CheckExistNewEpisode(); }
    virtual bool HasNewEpisode() const = 0;

    Ref<Object> iconNew;
};

// On a tab of the episode window.
class UIToggleEpisodeType final : public NewEpisodeBadge {
public:
    EPISODE_TYPE episodeType = EPISODE_TYPE::CAREER;

    void Bind(Binder& bind) override;

private:
    bool HasNewEpisode() const override;
};

// On the lobby's episode button.
class UIButtonOpenEpisodeWidnow final : public NewEpisodeBadge {
    bool HasNewEpisode() const override;
};

}  // namespace solvanta
