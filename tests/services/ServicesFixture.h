// The data fixture, with a view of what reached the stand-in SDKs.
#pragma once

#include <gmock/gmock.h>

#include "data/DataFixture.h"
#include "standin/sdk/StandInSocial.h"

namespace solvanta::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

template <class StandIn, class Interface>
StandIn& Sdk() {
    return dynamic_cast<StandIn&>(Service<Interface>());
}

class ServicesTest : public DataTest {
protected:
    static standin::StandInSocial& Social() { return Sdk<standin::StandInSocial, platform::Social>(); }

    // One text parameter of each app event of that name so far.
    static std::vector<std::string> Sent(std::string_view eventName, std::string_view key = "STEP") {
        std::vector<std::string> values;
        for (const auto& event : Social().events) {
            if (event.name == eventName) values.push_back(event.parameters[key].AsString());
        }
        return values;
    }

    // Makes every write of a file of that name fail.
    void BlockFile(const std::string& name) { RefuseWrites({name}); }
};

}  // namespace solvanta::test
