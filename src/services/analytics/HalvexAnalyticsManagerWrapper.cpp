// WAITING: only what the transport calls.
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"

namespace solvanta::Analytics {

void HalvexAnalyticsManagerWrapper::Init() {}
void HalvexAnalyticsManagerWrapper::LogLevelStart(int) {}

}  // namespace solvanta::Analytics
