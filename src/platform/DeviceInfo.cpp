/*
 * Gathers the machine's facts from the kernel, the C library and the LANG variable, with a
 * stand-by value where the model, language or locale cannot be read.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <map>

namespace solvanta::platform {

namespace {

std::string FirstLine(const char* file, const char* fallback) {
    std::string line;
    std::getline(std::ifstream(file), line);
    // A file that is missing or cannot be opened leaves the line empty too, so it gives the
    // fallback.
    return line.empty() ? fallback : line;
}

std::string SystemLanguage() {
    static const std::map<std::string, std::string> names = {
        {"de", "German"},   {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"}};
    const char* locale = std::getenv("LANG");
    const auto found = names.find(std::string(locale ? locale : "").substr(0, 2));
    // Only the first two letters count: "de_AT.UTF-8" is German, while "C" or an unset LANG is
    // "Unknown".
    return found == names.end() ? "Unknown" : found->second;
}

// From a value such as "en_US.UTF-8".
std::string SystemLocale() {
    const char* value = std::getenv("LANG");
    const std::string locale = value ? value : "";
    // "pt_BR.UTF-8" becomes "pt-BR"; "C", "de" or an unset LANG becomes "en-US".
    return locale.size() >= 5 && locale[2] == '_' ? locale.substr(0, 2) + "-" + locale.substr(3, 2) : "en-US";
}

}  // namespace

DeviceInfo DeviceInfo::Read() {
    utsname system{};
    uname(&system);
    // Memory is pages times page size, shifted down to units of 1,048,576 bytes: 4,194,304 pages
    // of 4096 bytes give 16384. The type keeps its default.
    return {
        .model = FirstLine("/sys/devices/virtual/dmi/id/product_name", "PC"),
        .name = system.nodename,
        .operatingSystem = std::string(system.sysname) + " " + system.release,
        .language = SystemLanguage(),
        .locale = SystemLocale(),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .processorType = system.machine,
    };
}

}  // namespace solvanta::platform
