// Decides whether an ad may be offered in a slot, from the server's rules and the views counted here.
#pragma once

#include <map>

#include "shop/ads/ADSpec.h"

namespace solvanta {

class UserADLimitInfo {
public:
    // Takes the rules from the game tables, after a login.
    void Init();

    // Null for a slot without a row. Such a slot is always limited.
    const ADSpec* GetADSpec(SPEC_AD_ID id) const;

    // Also forgets the views, once the last one is a day old.
    bool IsLimited(SPEC_AD_ID id);
    void InCreaseViewCount(SPEC_AD_ID id);
    int GetViewCount(SPEC_AD_ID id) const;

private:
    bool HasUsedUpViews(const ADSpec& spec) const;
    void SetViewCount(SPEC_AD_ID id, int count);

    std::map<SPEC_AD_ID, ADSpec> dicSpecADData;
    std::map<SPEC_AD_ID, int> dicViewCount;  // Of this run only.
};

}  // namespace solvanta
