// Decides when the promotion may show, from what the server switched on and which pictures have arrived.
#pragma once

#include <map>
#include <memory>

namespace solvanta::TW_CrossPromotion {

enum class CrossPromotionType { LobbyIcon, LifeZero, FailLobby };

// Bit flags.
struct CrossPromotionCondition {
    enum Flags : unsigned {
        None = 0,
        IsInitialized = 1,
        LobbyIcon_On = 2,
        LifeZero_On = 4,
        FailLobby_On = 8,
        CP_IconImageReady = 16,
        CP_BannerImageReady = 32,
        ShowLobbyIcon = IsInitialized | LobbyIcon_On | CP_IconImageReady,
        ShowLifeZero = IsInitialized | LifeZero_On | CP_BannerImageReady,
        ShowFailLobby = IsInitialized | FailLobby_On | CP_BannerImageReady,
    };
};

class ICrossPromotionCondition {
public:
    explicit ICrossPromotionCondition(unsigned mask) : mask(mask) {}
    virtual ~ICrossPromotionCondition() = default;

    bool IsSatisfied(unsigned current) const {
        return (current & mask) == mask && CheckAdditionalCondition();
    }
    virtual bool CheckAdditionalCondition() const { return true; }
    virtual void UpdateConditionValue(int /*value*/) {}

private:
    unsigned mask;
};

class TW_CrossPromotionCondition {
public:
    void AddCondition(CrossPromotionType type);
    void SetConditionValue(CrossPromotionCondition::Flags flag) { currentCondition |= flag; }
    void ClearConditionValue(CrossPromotionCondition::Flags flag) { currentCondition &= ~flag; }

    // Null for a type that is not switched on. Such a type is never ready, and its values are dropped.
    ICrossPromotionCondition* GetConditionInterface(CrossPromotionType type) const;
    bool UpdateAdditionalConditionValue(CrossPromotionType type, int value);
    bool IsReady(CrossPromotionType type) const;

private:
    unsigned currentCondition = CrossPromotionCondition::None;
    std::map<CrossPromotionType, std::unique_ptr<ICrossPromotionCondition>> dicCondition;
};

}  // namespace solvanta::TW_CrossPromotion

namespace solvanta {
using TW_CrossPromotion::CrossPromotionType;
}
