// Facts about the machine, for error reports and support mail.
#pragma once

#include <string>

namespace solvanta::platform {

struct DeviceInfo {
    std::string model;
    std::string name;
    std::string type = "Desktop";
    std::string operatingSystem;
    std::string language;  // Its English name, or "Unknown".
    std::string locale;    // "en-US".
    int memoryMegabytes = 0;
    int processorCount = 0;
    std::string processorType;

    static DeviceInfo Read();
};

}  // namespace solvanta::platform
