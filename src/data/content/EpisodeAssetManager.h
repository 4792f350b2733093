// Episodes' bundles, asked for by their numbers.
#pragma once

#include "data/content/AssetBundle.h"
#include "engine/core/Action.h"

namespace solvanta::EpisodeAssetManager {

// True when the episode can be shown without a download.
bool IsDownloadedEpisode(int nEpisodeNo, int nEpisodeSubNo, int episodeCode, bool IsSpecialEpisode);

// The number tells a special episode from a career one. Completes with the bundle or null.
void StartDownloadEpisodeData(int nEpisodeNo, int nEpisodeSubNo, Action<float> reportProgress = {},
                              Action<AssetBundlePtr> onComplete = {});

// Fetches, ahead of time, the two career episodes after this one.
void CheckAndDownloadLatterEpisodes(int nextCode);

}  // namespace solvanta::EpisodeAssetManager
