// The creative cache: files in a folder of its own, and what has been prepared from them, by ad id.
#pragma once

#include <map>

#include "crosspromo/sdk/core/CrossPromotionDataController.h"
#include "crosspromo/sdk/data/Creative.h"
#include "crosspromo/sdk/network/CrossPromotionNetworks.h"

namespace solvanta::Halvex::CrossPromotion::Core {

class CrossPromotionResources : public Tracked {
public:
    CrossPromotionResources(const Network::ICrossPromotionNetworks& networks,
                            const ICrossPromotionDataController& dataController)
        : _crossPromotionNetworks(networks), _crossPromotionDataController(dataController) {}

    // For a file that is there already, a callback may run inside the call.
    void LoadResource(AdInfo ad, Action<> loaded, AdErrorCallback failed);

    bool IsLoaded(const AdInfo& ad) const { return _loadedResources.contains(ad.Id); }
    Creative GetResource(const AdInfo& ad) const;

    // The file of an ad that is not loaded stays.
    void RemoveResource(const AdInfo& ad);
    void ClearAllResources();

    // Ends in a slash.
    static std::string GetCacheFolderPath();
    static std::string GetFileNameFromURL(const std::string& url) { return url.substr(url.rfind('/') + 1); }

private:
    void PrepareResource(const AdInfo& ad, const Creative& creative, Action<> prepared,
                         AdErrorCallback failed);

    const Network::ICrossPromotionNetworks& _crossPromotionNetworks;
    const ICrossPromotionDataController& _crossPromotionDataController;
    std::map<int, Creative> _loadedResources;
};

using ICrossPromotionResources = CrossPromotionResources;

}  // namespace solvanta::Halvex::CrossPromotion::Core
