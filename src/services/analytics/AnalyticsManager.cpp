/*
 * Keeps at most one service of each concrete class and hands events to them in the order of
 * registration. Find serves both the check for duplicates and the header's templates that address
 * a single class.
 */
#include "services/analytics/AnalyticsManager.h"

#include <stdexcept>

namespace solvanta::Halvex::Analytics {

void AnalyticsManager::RegisterService(std::shared_ptr<IAnalyticsService> service) {
    // Dereferenced before any check, so the service must not be null.
    const IAnalyticsService& added = *service;
    if (Find(typeid(added)))
        throw std::invalid_argument("An analytics service of this class is registered already");
    _serviceTable.push_back(std::move(service));
}

void AnalyticsManager::LogEvent(const std::string& eventName, const platform::Json& args) {
    for (const auto& service : _serviceTable) service->LogEvent(eventName, args);
}

void AnalyticsManager::LogIAPEvent(const std::string& eventName, const platform::Json& args,
                                   const platform::Product& product, bool isRestored) {
    for (const auto& service : _serviceTable) service->LogIAPEvent(eventName, args, product, isRestored);
}

IAnalyticsService* AnalyticsManager::Find(const std::type_info& type) const {
    for (const auto& service : _serviceTable) {
        IAnalyticsService& each = *service;
        // Through a reference, typeid gives the object's real class. A class derived from the
        // wanted one doesn't match.
        if (typeid(each) == type) return &each;
    }
    return nullptr;
}

}  // namespace solvanta::Halvex::Analytics
