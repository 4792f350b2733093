#include "services/device/LanguageCode.h"

#include "engine/Engine.h"
#include "platform/AppLayer.h"
#include "platform/DeviceInfo.h"

namespace solvanta::Halvex::Language {

AndroidLanguageCode::AndroidLanguageCode()
    : pluginInstance(Service<platform::AppLayer>().Call("com.halvex.plugin.SystemLanguage", "Instance")) {}

std::string AndroidLanguageCode::Ask(std::string_view method) const {
    return Service<platform::AppLayer>().Call(pluginInstance, method).AsString();
}

std::string DefaultLanguageCode::GetLanguageCode() const {
    const std::string locale = GetLanguageAndCountryCode();
    return locale.substr(0, locale.find('-'));
}

std::string DefaultLanguageCode::GetCountryCode() const {
    const std::string locale = GetLanguageAndCountryCode();
    return locale.substr(locale.find('-') + 1);
}

std::string DefaultLanguageCode::GetLanguageAndCountryCode() const {
    return platform::DeviceInfo::Read().locale;
}

}  // namespace solvanta::Halvex::Language
