// Explains the win streak. It drops in from above.
#pragma once

#include "levelflow/PopUpForIngame.h"

namespace solvanta {

class PopUpPartyTimeGuide : public PopUpForIngame {
public:
    void PopupCreated() override;
};

}  // namespace solvanta
