// Calls into the Android application layer and its plugins. By itself it is a desktop, which has none.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/Service.h"

namespace solvanta::platform {

class AppLayer : public Service {
public:
    // Hears the calls that a plugin makes on one of its callback interfaces.
    using Proxy = std::function<void(std::string_view method, const Json& arguments)>;

    virtual std::string PlatformName() const { return "Linux"; }
    bool IsAndroid() const { return PlatformName() == "Android"; }

    // The target is the name of a class, or an object that an earlier call returned. These throw on failure.
    virtual Json Call(const Json& /*target*/, std::string_view /*method*/,
                      std::initializer_list<Json> /*arguments*/ = {}) {
        Refuse();
    }
    virtual Json CurrentActivity() { Refuse(); }
    virtual Json MakeProxy(std::string_view /*interfaceName*/, Proxy /*proxy*/) { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::runtime_error("This platform has no application layer"); }
};

}  // namespace solvanta::platform
