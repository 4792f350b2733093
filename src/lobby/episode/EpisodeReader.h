// Reads an episode out of its bundle. The format is in docs/content.md.
#pragma once

#include <memory>

namespace solvanta {

class AssetBundle;
class EpisodeData;

// Null, with an error line, when there is no bundle or a broken one. The slots' icons come from a bundle that
// all episodes share; without that they have none.
std::shared_ptr<EpisodeData> ReadEpisode(AssetBundle* bundle, AssetBundle* slotAtlasBundle);

}  // namespace solvanta
