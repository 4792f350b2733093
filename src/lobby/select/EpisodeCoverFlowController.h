// Owns the window of one kind of episode, and switches the lobby to the card that the player confirms.
// Dispatches CLOSE when the window has closed.
#pragma once

#include "data/state/EPISODE_TYPE.h"
#include "engine/assets/Template.h"
#include "framework/events/EventDispatcher.h"

namespace solvanta {

// Puts the shared flow of opening, switching and closing in one base class, and leaves to two
// final subclasses what depends on the kind of episode. The base calls Progress for the records
// and Load for the scene data. Each subclass answers with its own container, and its constructor
// fixes the type.
class EpisodeProgressBase;
class UIEpisodeDataContainer;
class UIEpisodeSelectWindow;
class UISlotItemSelectWindow;
class UISpecialEpisodeDataContainer;

class EpisodeCoverFlowController : public EventDispatcher {
public:
    void Bind(Binder& bind) override;
    void OpenEpisodeWindow();
    void SetActive(bool isActive);
    // Also the callback that the window receives for a confirmed card. Load gets isUserSelected
    // unchanged.
    void SwitchEpisode(int episodeNo, int episodeSubNo, bool isUserSelected);

protected:
    explicit EpisodeCoverFlowController(EPISODE_TYPE type) : type(type) {}

    virtual EpisodeProgressBase& Progress() const = 0;
    // An implementation must pass onDone on to its loader, or the window stays open after the
    // switch.
    virtual void Load(int episodeNo, int episodeSubNo, Action<> onDone, bool isUserSelected) = 0;
    // Called from OnEpisodeLoadDone when LoginScene::FinishLoading returns true.
    virtual void OnlyFirstCalledAfterGameRun() {}

    // Protected, not private, because both subclasses hand it to their loaders.
    Ref<UISlotItemSelectWindow> uiSlotItemSelectWindow;

private:
    void EpisodeWindowClosed() { DispatchEvent(CLOSE); }
    void OnEpisodeLoadDone();

    // Decides the analytics button, the entered episode type and the type sent to the server, so
    // it must match what Progress returns.
    const EPISODE_TYPE type;
    Template prefEpisodeSelectWindow;
    Ref<Object> windowParent;
    // Stays empty until then, so users of it check it first.
    Ref<UIEpisodeSelectWindow> uiEpisodeSelectWindow;  // From its first opening on.
};

class UICareerEpisodeCoverFlowController final : public EpisodeCoverFlowController {
public:
    UICareerEpisodeCoverFlowController() : EpisodeCoverFlowController(EPISODE_TYPE::CAREER) {}
    void Bind(Binder& bind) override;

private:
    EpisodeProgressBase& Progress() const override;
    void Load(int episodeNo, int episodeSubNo, Action<> onDone, bool isUserSelected) override;
    void OnlyFirstCalledAfterGameRun() override;

    Ref<UIEpisodeDataContainer> episodeDataContainer;
};

class UISpecialEpisodeCoverFlowController final : public EpisodeCoverFlowController {
public:
    UISpecialEpisodeCoverFlowController() : EpisodeCoverFlowController(EPISODE_TYPE::SPECIAL) {}
    void Bind(Binder& bind) override;

private:
    EpisodeProgressBase& Progress() const override;
    void Load(int episodeNo, int episodeSubNo, Action<> onDone, bool isUserSelected) override;

    Ref<UISpecialEpisodeDataContainer> episodeDataContainer;
};

}  // namespace solvanta
