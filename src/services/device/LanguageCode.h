// The ways to read the player's language and country: "en", "US" and "en-US".
#pragma once

#include <string>

#include "platform/Json.h"

namespace solvanta::Halvex::Language {

class ILanguageCode {
public:
    virtual ~ILanguageCode() = default;
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual std::string GetLanguageAndCountryCode() const = 0;
};

class AndroidLanguageCode final : public ILanguageCode {
public:
    AndroidLanguageCode();

    std::string GetLanguageCode() const override { return Ask("getLanguageCode"); }
    std::string GetCountryCode() const override { return Ask("getCountryCode"); }
    std::string GetLanguageAndCountryCode() const override { return Ask("getLanguageAndCountryCode"); }

private:
    std::string Ask(std::string_view method) const;

    platform::Json pluginInstance;
};

class DefaultLanguageCode final : public ILanguageCode {
public:
    std::string GetLanguageCode() const override;
    std::string GetCountryCode() const override;
    std::string GetLanguageAndCountryCode() const override;
};

}  // namespace solvanta::Halvex::Language
