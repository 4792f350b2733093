// WAITING: only what the life system calls.
#include "crosspromo/TW_CrossPromotionBase.h"

namespace solvanta {

void TW_CrossPromotionBase::UpdateAdditionalConditionValue(CrossPromotionType, int) {}

}  // namespace solvanta
