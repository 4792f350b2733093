/*
 * Turns episode numbers into bundle names, checks whether a bundle is already on the machine, and
 * hands downloads to AssetBundleDataManager. The look-ahead walks the progress order and joins the
 * two steps, asking only for bundles that are missing.
 */
#include "data/content/EpisodeAssetManager.h"

#include "data/DataManager.h"
#include "data/content/AssetBundleDataManager.h"
#include "framework/util/GlobalFunctions.h"

namespace solvanta::EpisodeAssetManager {
namespace {

namespace Loader = AssetBundleManager::AssetBundleLoader;

// Episode 2000 still gets a career bundle name, and 2001 a special one.
constexpr int LastCareerEpisodeNo = 2000;
constexpr int EpisodesAhead = 2;

std::string BundleName(int episodeNo, int episodeSubNo, bool isSpecial) {
    return isSpecial ? GlobalFunctions::GetSpecialEpisodeAssetFileName(episodeNo, episodeSubNo)
                     : GlobalFunctions::GetEpisodeAssetFileName(episodeNo, episodeSubNo);
}

}  // namespace

bool IsDownloadedEpisode(int nEpisodeNo, int nEpisodeSubNo, int episodeCode, bool IsSpecialEpisode) {
    const std::string name = BundleName(nEpisodeNo, nEpisodeSubNo, IsSpecialEpisode);
    const std::string hash = AssetBundleDataManager::Instance()->GetEpisodeHash128(name, episodeCode);
    // The hash is part of both checks, so a bundle is looked for in the cache and then in the
    // streaming assets by name and content version together.
    return Loader::IsCached(name, hash, GlobalFunctions::NeedIntergratedAssetEpisode(episodeCode)) ||
           Loader::CheckStreamingAssets(name, hash);
}

void StartDownloadEpisodeData(int nEpisodeNo, int nEpisodeSubNo, Action<float> reportProgress,
                              Action<AssetBundlePtr> onComplete) {
    AssetBundleDataManager::Instance()->GetAssetBundle(
        BundleName(nEpisodeNo, nEpisodeSubNo, nEpisodeNo > LastCareerEpisodeNo), std::move(reportProgress),
        std::move(onComplete), GlobalFunctions::GetEpisodeCode(nEpisodeNo, nEpisodeSubNo));
}

void CheckAndDownloadLatterEpisodes(int nextCode) {
    int code = nextCode;
    for (int ahead = 0; ahead < EpisodesAhead; ++ahead) {
        // Each step starts from the code found before it. If B follows A and C follows B, a call
        // with A looks at B and C, but not at A itself. An episode already on the machine still
        // uses up one of the two steps.
        code = DataManager::EpisodeProgress().GetNextEpisodeCode(code);
        if (code < 0) return;
        const int number = EpisodeProgressInfo::EpisodeNoOf(code);
        const int subNumber = EpisodeProgressInfo::EpisodeSubNoOf(code);
        if (!IsDownloadedEpisode(number, subNumber, code, false)) StartDownloadEpisodeData(number, subNumber);
    }
}

}  // namespace solvanta::EpisodeAssetManager
