// Keeps the analytics queue between runs. Trouble with the file is logged, and never reaches the caller.
#pragma once

#include "platform/Json.h"

namespace solvanta::Halvex::Analytics {

class IHalvexAnalyticsLocalBackUp {
public:
    virtual ~IHalvexAnalyticsLocalBackUp() = default;

    // Null when there is nothing to read.
    virtual platform::Json LoadRestoreData() = 0;
    virtual void SaveRestoreFile(const platform::Json& target) = 0;
};

class HalvexAnalyticsLocalBackUp final : public IHalvexAnalyticsLocalBackUp {
public:
    platform::Json LoadRestoreData() override;
    void SaveRestoreFile(const platform::Json& target) override;
};

}  // namespace solvanta::Halvex::Analytics
