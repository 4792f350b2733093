/*
 * Keeps the values of a run in one RunValues record and builds the roots of the content URLs. The
 * device id is read on first demand by DeviceUniqueID and then served from memory. The flag for a
 * lost id is worked out in that same step, so it means nothing until the id has been read.
 */
#include "data/state/DefineValues.h"

#include <utility>

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/DeviceId.h"
#include "platform/Settings.h"

namespace solvanta::DefineValues {
namespace {

struct RunValues {
    int version = 0;
    float canvasScaleFactor = 1;
    std::string deviceID;
    bool isDeviceIDLost = false;
    bool isDeviceIDLossNoticeOwed = false;
};

std::string ContentRoot(const char* folder) {
    const std::string host = Service<platform::Settings>().Get("content_url");
    // The setting may be written with or without its final slash, and the root comes out the same.
    return host + (host.ends_with('/') ? "" : "/") + folder;
}

}  // namespace

int& Version() {
    return RunState<RunValues>().version;
}

int ParseVersion(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    // Gives 0 when ParseInt finds no number in the digits.
    return ParseInt(digits).value_or(0);
}

const std::string& DeviceUniqueID() {
    RunValues& values = RunState<RunValues>();
    // An empty id means that this run has not read it yet.
    if (values.deviceID.empty()) {
        platform::DeviceId::Recalled recalled =
            platform::DeviceId::Recall(Service<platform::Files>(), Service<platform::Preferences>());
        for (const std::string& damage : recalled.damage) Log::Error(damage);
        values.deviceID = std::move(recalled.id);
        // Copies that were deleted leave no damage behind, but the record of a player that the old id served.
        values.isDeviceIDLost = recalled.isLost || (recalled.isNew && DataManager::HasSavedUserInfo());
    }
    return values.deviceID;
}

const std::string& RecalledDeviceUniqueID() {
    return RunState<RunValues>().deviceID;
}

bool IsDeviceIDLost() {
    // Called for its effect: it settles the flag that is returned next.
    DeviceUniqueID();
    return RunState<RunValues>().isDeviceIDLost;
}

void OweDeviceIDLossNotice() {
    RunState<RunValues>().isDeviceIDLossNoticeOwed = true;
}

bool TakeDeviceIDLossNotice() {
    // Reading clears the flag in the same step, so one owed notice is taken once.
    return std::exchange(RunState<RunValues>().isDeviceIDLossNoticeOwed, false);
}

float& CanvasScaleFactor() {
    return RunState<RunValues>().canvasScaleFactor;
}

std::string S3URL() {
    return ContentRoot("solvanta_life/");
}

std::string S3URL_Intergrated() {
    return ContentRoot("tressmoor_life/");
}

}  // namespace solvanta::DefineValues
