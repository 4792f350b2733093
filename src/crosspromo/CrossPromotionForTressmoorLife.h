// This game's promotion: a banner, an icon, and three places where they may show.
#pragma once

#include "crosspromo/TW_CrossPromotionBase.h"

namespace solvanta {

class CrossPromotionForTressmoorLife : public TW_CrossPromotionBase {
protected:
    void ParseResponseData(const TW_CrossPromotion::CrosspromotionData& data) override;
};

}  // namespace solvanta
