/*
 * Checks when an effect reports completion: at its configured end time or at the end of its clip,
 * whichever comes first, or at once when another trigger interrupts it. Make builds the effect
 * from XML, and the listeners from Note write into one shared string that the tests read between
 * waits.
 */
#include "levelflow/effects/Effector.h"

#include <fmt/format.h>

#include "engine/render/Atlas.h"
#include "levelflow/effects/EffectorByTimer.h"
#include "platform/Xml.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

class Effectors : public StageTest {
protected:
    // The class name in the XML has to fit the template argument, since the object is instantiated
    // from the text but returned as that type.
    template <class Player>
    Ref<Player> Make(std::string_view className) {
        const std::string xml = fmt::format(R"(
            <Object name="Effect">
              <{} triggerAndEndTimeDic="Short=0.5 Long=3"/>
              <Animator><Clip name="FX_Short" length="1.2"/><Clip name="FX_Long" length="1.2"/></Animator>
            </Object>)",
                                            className);
        return Template("effect", platform::ParseXml(xml), Atlas()).Instantiate<Player>();
    }

    Action<> Note(char mark) {
        return Always([this, mark] { heard += mark; });
    }

    // Completions in the order they came; a repeated letter would reveal a double report.
    std::string heard;
};

TEST_F(Effectors, EndAtTheirEndTimeOrWithTheirClip) {
    const auto effector = Make<Effector>("Effector");
    effector->AddOnCompleteListener(Note('x'));
    // Short ends at 0.5, before its 1.2 second clip. Long is set to 3, so its clip ends it at 1.2.
    // Each is checked 0.1 seconds before and after.
    for (const auto& [trigger, seconds] : {std::pair{"Short", 0.5}, {"Long", 1.2}}) {
        heard.clear();
        effector->Play(trigger);
        Wait(seconds - 0.1);
        EXPECT_EQ(heard, "") << trigger;
        Wait(0.2);
        EXPECT_EQ(heard, "x") << trigger;
    }
}

TEST_F(Effectors, OneThatIsCutShortCompletesAtOnce) {
    const auto effector = Make<EffectorByTimer>("EffectorByTimer");
    effector->Play("Short", Note('a'));
    effector->Play("Long", Note('b'));
    EXPECT_EQ(heard, "a");
    Wait(1);
    // Short's own end time of 0.5 has passed by now and must not report a second time.
    EXPECT_EQ(heard, "a");
    Wait(0.3);
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace solvanta::test
