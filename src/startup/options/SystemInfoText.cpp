/*
 * Formats version, system, device, language and both IDs as a heading and six lines. The text ends
 * with a line break, so the mails that include it can append to it directly.
 */
#include "startup/options/SystemInfoText.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "platform/AppInfo.h"
#include "platform/DeviceInfo.h"

namespace solvanta {

std::string SystemInfoText() {
    const auto device = platform::DeviceInfo::Read();
    return fmt::format(
        "System Info\nVer.{0} \nOs.{1} {2} \nDevice:{3} {4} \nLanguage:{5} \nDeviceID:{6} \nUID:{7} \n",
        DefineValues::Version(), DefineValues::DeviceType, platform::ProductName, device.model, device.name,
        device.language, DefineValues::DeviceUniqueID(), DataManager::GetCAUID());
}

}  // namespace solvanta
