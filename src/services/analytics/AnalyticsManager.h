// Passes an event to every analytics service that is registered, or to the one of a given class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Store.h"

namespace solvanta::Halvex::Analytics {

// The arguments of an event are a JSON object.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventName, const platform::Json& args) = 0;
    virtual void LogIAPEvent(const std::string& eventName, const platform::Json& args,
                             const platform::Product& product, bool isRestored) = 0;
};

class AnalyticsManager {
public:
    // Throws std::invalid_argument for a second service of one class.
    void RegisterService(std::shared_ptr<IAnalyticsService> service);

    void LogEvent(const std::string& eventName, const platform::Json& args);
    void LogIAPEvent(const std::string& eventName, const platform::Json& args,
                     const platform::Product& product, bool isRestored);

    // These do nothing unless a service of exactly that class is registered.
    template <class T>
    void Initialize() {
        if (IAnalyticsService* service = Find(typeid(T))) service->Initialize();
    }

    template <class T>
    void LogEvent(const std::string& eventName, const platform::Json& args) {
        if (IAnalyticsService* service = Find(typeid(T))) service->LogEvent(eventName, args);
    }

    template <class T>
    void LogIAPEvent(const std::string& eventName, const platform::Json& args,
                     const platform::Product& product, bool isRestored) {
        if (IAnalyticsService* service = Find(typeid(T)))
            service->LogIAPEvent(eventName, args, product, isRestored);
    }

private:
    IAnalyticsService* Find(const std::type_info& type) const;

    std::vector<std::shared_ptr<IAnalyticsService>> _serviceTable;
};

// Templates cannot be virtual, so the one dispatcher is its own interface.
using IAnalyticsManager = AnalyticsManager;

}  // namespace solvanta::Halvex::Analytics
