// WAITING: only what the life system calls.
#include "crosspromo/TW_CrossPromotionBase.h"

namespace solvanta {

void TW_CrossPromotionBase::UpdateAdditionalConditionValue(CrossPromotionType, int) {}
bool TW_CrossPromotionBase::IsReady(CrossPromotionType) {
    return false;
}
Ref<DefaultPopup> TW_CrossPromotionBase::ShowPopup() {
    return {};
}

}  // namespace solvanta
