// The cards of the career episodes.
#pragma once

#include "framework/ui/UIObject.h"

namespace solvanta {

class UIEpisodeSelectWindow : public UIObject {
public:
    void OnClose() {}  // WAITING
};

}  // namespace solvanta
