#include "lobby/select/UIEpisodeWindowBroker.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void UIEpisodeWindowBroker::Bind(Binder& bind) {
    bind.Handler("OnEpisodeWindowOpen", &UIEpisodeWindowBroker::OnEpisodeWindowOpen);
}

SOLVANTA_COMPONENT(UIEpisodeWindowBroker);

}  // namespace solvanta
