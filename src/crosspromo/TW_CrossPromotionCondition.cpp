/*
 * Keeps one condition object for each promotion type that has been switched on, and one set of
 * state bits that they all share. AddCondition creates the object and sets that type's own switch
 * bit, while the initialized and picture bits have to come through SetConditionValue. IsReady then
 * lets the type's object test the shared bits against its mask, together with any extra rule it
 * has.
 */
#include "crosspromo/TW_CrossPromotionCondition.h"

namespace solvanta::TW_CrossPromotion {
namespace {

struct TW_CPLobbyCondition : ICrossPromotionCondition {
    TW_CPLobbyCondition() : ICrossPromotionCondition(CrossPromotionCondition::ShowLobbyIcon) {}
};

// Waits for the banner, not the icon. The mask is 1 + 8 + 32 = 41, so a state of 25, which has
// only the icon picture, is not enough.
struct TW_CPFailLobby : ICrossPromotionCondition {
    TW_CPFailLobby() : ICrossPromotionCondition(CrossPromotionCondition::ShowFailLobby) {}
};

// Until a life has been used, it takes the player to have none.
struct TW_CPLifeZero : ICrossPromotionCondition {
    TW_CPLifeZero() : ICrossPromotionCondition(CrossPromotionCondition::ShowLifeZero) {}

    bool CheckAdditionalCondition() const override { return lifeCount <= 0; }
    void UpdateConditionValue(int value) override { lifeCount = value; }

    int lifeCount = 0;
};

}  // namespace

// Adding a type twice keeps the first object, because emplace does not replace an entry, so a life
// count already stored survives.
void TW_CrossPromotionCondition::AddCondition(CrossPromotionType type) {
    switch (type) {
        case CrossPromotionType::LobbyIcon:
            dicCondition.emplace(type, std::make_unique<TW_CPLobbyCondition>());
            return SetConditionValue(CrossPromotionCondition::LobbyIcon_On);
        case CrossPromotionType::LifeZero:
            dicCondition.emplace(type, std::make_unique<TW_CPLifeZero>());
            return SetConditionValue(CrossPromotionCondition::LifeZero_On);
        case CrossPromotionType::FailLobby:
            dicCondition.emplace(type, std::make_unique<TW_CPFailLobby>());
            return SetConditionValue(CrossPromotionCondition::FailLobby_On);
    }
}

ICrossPromotionCondition* TW_CrossPromotionCondition::GetConditionInterface(CrossPromotionType type) const {
    const auto found = dicCondition.find(type);
    return found == dicCondition.end() ? nullptr : found->second.get();
}

// A value given before AddCondition is not kept for later. A new life condition starts from 0,
// which passes its check.
bool TW_CrossPromotionCondition::UpdateAdditionalConditionValue(CrossPromotionType type, int value) {
    ICrossPromotionCondition* condition = GetConditionInterface(type);
    if (condition) condition->UpdateConditionValue(value);
    return condition != nullptr;
}

bool TW_CrossPromotionCondition::IsReady(CrossPromotionType type) const {
    const ICrossPromotionCondition* condition = GetConditionInterface(type);
    return condition && condition->IsSatisfied(currentCondition);
}

}  // namespace solvanta::TW_CrossPromotion
