/*
 * Builds the codes, asset names and content addresses of episodes and holds the bundle versions of
 * the run. NeedIntergratedAssetEpisode decides from an episode code which content set applies, and
 * the address builders take root and version from that one answer, so they must be given the full
 * code and not the episode number. The remaining functions convert times and amounts and keep
 * positions on the screen.
 */
#include "framework/util/GlobalFunctions.h"

#include <fmt/format.h>

#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/util/ScreenSize.h"
#include "framework/util/StringUtil.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta::GlobalFunctions {

namespace {

constexpr int LastCareerEpisodeNo = 2000;
constexpr int CareerCodeOffset = 10000;

// Kept once per run, with both versions 0 until they are set.
struct BundleVersions {
    int product = 0;
    int integrated = 0;
};

std::string ContentRoot(bool integrated) {
    return integrated ? DefineValues::S3URL_Intergrated() : DefineValues::S3URL();
}

}  // namespace

int GetEpisodeCode(int episodeNo, int episodeSubNo) {
    // Episode 5 with sub number 2 gives 50 + 2 + 10000 = 10052, and episode 2001 with 2 gives
    // 20012. The sub number has one decimal digit, so it must stay within 0 to 9.
    return episodeNo * 10 + episodeSubNo + (episodeNo <= LastCareerEpisodeNo ? CareerCodeOffset : 0);
}

int GetSlotItemCode(int episodeNo, int episodeSubNo, int slotNo, int imageIdx) {
    // Three digits follow the episode code, two for the slot and one for the image: code 10052,
    // slotNo 0 and imageIdx 1 give 10052012. An imageIdx above 8 would carry into the slot's
    // digits.
    return GetEpisodeCode(episodeNo, episodeSubNo) * 1000 + (slotNo + 1) * 10 + imageIdx + 1;
}

int GetEpisodeCodeFromSlotID(int slotID) {
    // A slot ID has two digits after the episode code, so 1005203 gives 10052. The result of
    // GetSlotItemCode has three and does not fit here.
    return slotID / 100;
}

bool NeedIntergratedAssetEpisode(int episodeCode) {
    const int first = GameOptionInfo::Get().Intergrated_episode_code;
    // A first code of 0 turns the integrated set off; otherwise it covers that code and all higher
    // ones.
    return first != 0 && episodeCode >= first;
}

std::string GetAssetBundleManifestName(bool useIntergrated) {
    return useIntergrated ? "Android_intergrated" : "Android";
}

std::string GetSlotTypeImageName(int slotType) {
    return fmt::format("SlotIcon_{}", slotType);
}

std::string GetSlotImageIconName(int id) {
    return fmt::format("{}_icon", id);
}

std::string GetSlotImageName(int id) {
    return fmt::format("{}_img", id);
}

std::string GetEpisodeAssetFileName(int nEpisodeNo, int nEpisodeSubNo) {
    return fmt::format("episodedata{:03}-{}", nEpisodeNo, nEpisodeSubNo);
}

std::string GetSpecialEpisodeAssetFileName(int nEpisodeNo, int nEpisodeSubNo) {
    // The number is not padded here: episode 5-1 becomes "episodedata5-1", where the function
    // above gives "episodedata005-1".
    return fmt::format("episodedata{}-{}", nEpisodeNo, nEpisodeSubNo);
}

std::string GetEpisodeImageURI(int episodeCode) {
    const bool integrated = NeedIntergratedAssetEpisode(episodeCode);
    const auto& options = GameOptionInfo::Get();
    return fmt::format("{}episode_data/EpisodeSelectImages/Real/{}/Img_episode_{}.{}",
                       ContentRoot(integrated),
                       integrated ? options.Intergrated_Episode_thumb_ver : options.Episode_thumb_ver,
                       episodeCode, integrated ? "png" : "jpg");
}

std::string GetEpisodeTextURI(int episodeCode) {
    const bool integrated = NeedIntergratedAssetEpisode(episodeCode);
    const auto& options = GameOptionInfo::Get();
    return fmt::format("{}episode_data/Language/Real/{}/{}.csv", ContentRoot(integrated),
                       integrated ? options.Intergrated_Language_Ver : options.Language_ver, episodeCode);
}

int& AssetBundleVersion() {
    return RunState<BundleVersions>().product;
}

int& AssetBundleVersionIntergrated() {
    return RunState<BundleVersions>().integrated;
}

void SetAssetBundleVersion(int ver) {
    AssetBundleVersion() = ver;
    Service<platform::Preferences>().SetInt("AssetBundleVersion", ver);
}

void SetAssetBundleVersionForIntergrated(int ver) {
    AssetBundleVersionIntergrated() = ver;
    Service<platform::Preferences>().SetInt("AssetBundleVersionIntergrated", ver);
}

bool IsOffline() {
    return !Service<platform::Http>().IsReachable();
}

std::string GetTimeString(int64_t seconds) {
    const auto twoDigits = [](int64_t value) {
        return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
    };
    // 3725 seconds leave 2 minutes and 5 seconds within the hour, and the whole reads "01:02:05".
    // Hours do not wrap at a day, so 90000 seconds read "25:00:00".
    const std::string withinHour = twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
    return seconds < 3600 ? withinHour : twoDigits(seconds / 3600) + ":" + withinHour;
}

std::string GetAmountWithComma(int64_t amount) {
    return StringUtil::FormatNumber(amount);
}

int64_t ToUnixTime(platform::TimePoint date) {
    return std::chrono::round<std::chrono::seconds>(date.time_since_epoch()).count();
}

platform::TimePoint FromUnixTimeInSeconds(int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_seconds date{seconds(unixSeconds)};
    if (date >= sys_days(year(1) / January / 1) && date < sys_days(year(10000) / January / 1)) return date;
    Log::Error(fmt::format("The unix time {} is out of range", unixSeconds));
    return Service<platform::Clock>().UtcNow();
}

glm::vec2 CheckObjectOutOScreen(glm::vec2 position, glm::vec2 size) {
    // The position is the object's centre, so something 100 wide stays at least 50 from either
    // side. The size must not exceed the screen, or the lower limit would pass the upper one.
    return glm::clamp(position, size / 2.f, ScreenExtent - size / 2.f);
}

}  // namespace solvanta::GlobalFunctions
