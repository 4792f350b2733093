// Formulas that the client and its content must agree on: codes, file names, addresses and time texts.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "platform/Clock.h"

namespace solvanta::GlobalFunctions {

// Career episodes (numbers up to 2000) are set apart from special ones by an offset of 10000.
int GetEpisodeCode(int episodeNo, int episodeSubNo);

// slotNo and imageIdx count from 0; the code counts both from 1.
int GetSlotItemCode(int episodeNo, int episodeSubNo, int slotNo, int imageIdx);
int GetEpisodeCodeFromSlotID(int slotID);

// Whether the episode's content comes from the integrated set instead of the product's own.
bool NeedIntergratedAssetEpisode(int episodeCode);

std::string GetAssetBundleManifestName(bool useIntergrated);
std::string GetSlotTypeImageName(int slotType);
std::string GetSlotImageIconName(int id);
std::string GetSlotImageName(int id);
std::string GetEpisodeAssetFileName(int nEpisodeNo, int nEpisodeSubNo);
std::string GetSpecialEpisodeAssetFileName(int nEpisodeNo, int nEpisodeSubNo);

std::string GetEpisodeImageURI(int episodeCode);
std::string GetEpisodeTextURI(int episodeCode);

// The content versions of this run. Only the two setters also store them in the preferences.
int& AssetBundleVersion();
int& AssetBundleVersionIntergrated();
void SetAssetBundleVersion(int ver);
void SetAssetBundleVersionForIntergrated(int ver);

bool IsOffline();

// "mm:ss" below an hour, "hh:mm:ss" from there on.
std::string GetTimeString(int64_t seconds);
std::string GetAmountWithComma(int64_t amount);

// Rounds to the nearest second, a half to the even neighbour.
int64_t ToUnixTime(platform::TimePoint date);

// A time outside the years 1 to 9999 is logged and reads as now.
platform::TimePoint FromUnixTimeInSeconds(int64_t seconds);

// The nearest screen point at which something of this size is wholly visible.
glm::vec2 CheckObjectOutOScreen(glm::vec2 position, glm::vec2 size);

}  // namespace solvanta::GlobalFunctions
