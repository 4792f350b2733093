/*
 * Puts a yes-or-no screen up and reports the choice. Show stores the callback; the buttons and the
 * back key lead to Answer, which destroys the screen and passes the choice on.
 */
#include "standin/sdk/TestScreen.h"

#include "engine/Prelude.h"
#include "engine/input/Input.h"

namespace solvanta::standin {

Ref<TestScreen> TestScreen::Show(const std::string& name, std::function<void(bool)> onAnswer) {
    const Ref<TestScreen> screen = Template("standin/" + name).Instantiate<TestScreen>();
    screen->onAnswer = std::move(onAnswer);
    screen->Self().KeepAcrossScenes();
    Input::CaptureBack({screen, &TestScreen::Cancel});
    return screen;
}

void TestScreen::Bind(Binder& bind) {
    bind.Handler("Accept", &TestScreen::Accept);
    bind.Handler("Cancel", &TestScreen::Cancel);
}

void TestScreen::SetText(std::string_view child, std::string text) {
    Self().Find(child)->Get<Text>()->SetText(std::move(text));
}

void TestScreen::Answer(bool accepted) {
    Self().Destroy();
    // The callback is taken out before it runs, so a second press finds it empty and the answer is
    // given once.
    if (onAnswer) std::exchange(onAnswer, {})(accepted);
}

SOLVANTA_COMPONENT(TestScreen);

}  // namespace solvanta::standin
