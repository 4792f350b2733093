// The room that every new player starts in, as the game ships it.

#include "engine/Prelude.h"
#include "engine/ui/Image.h"
#include "framework/text/LocalizationText.h"
#include "lobby/slot/UIEpisodeSlotItem.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutorialStepInfo.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

using FirstRoom = LobbyTest;

bool HasText(std::string_view key) {
    return LocalizationText::GetText(key) != key;
}

// Offline, so that nothing can come from a download: the story must be there before it.
TEST_F(FirstRoom, KeepsWhatItsTutorialAndStoryPromise) {
    App().SetNetwork(false);
    Drive("login \n read-cutscene \n expect Step1 \n expect Offer");
    EXPECT_EQ(DataManager::CurrentEpisodeCode(), 10011);
    EXPECT_EQ(FindObject("MainBG")->Get<Image>()->sprite.Size(), Vec2(1920, 1440));
    EXPECT_TRUE(HasText("EP10011_Title"));

    int demolitions = 0;
    const auto items = FindAllOfType<UIEpisodeSlotItem>();
    EXPECT_GE(items.size(), 8u);
    for (const Ref<UIEpisodeSlotItem>& item : items) {
        const DecorationItemSlot& slot = item->MySlotInfo();
        SCOPED_TRACE(slot.itemName);
        EXPECT_TRUE(HasText(slot.itemName));
        EXPECT_FALSE(slot.cutscene.cutsceneScripts.empty());
        for (const CutsceneScript& line : slot.cutscene.cutsceneScripts) EXPECT_TRUE(HasText(line.textKey));
        if (slot.IsDemolitionSlot()) {
            ++demolitions;
            EXPECT_TRUE(slot.GetDefaultDecorationImage()) << "nothing to demolish";
            continue;
        }
        ASSERT_EQ(slot.itemList.size(), 3u);
        for (int variant = 0; variant < 3; ++variant)
            EXPECT_TRUE(slot.GetSlotDecorationImage(variant) && slot.GetItemIcon(variant)) << variant;
    }
    EXPECT_GE(demolitions, 1);

    // The tutorial lights up one spot, and the first offer has to stand there.
    std::vector<Ref<UIEpisodeSlotItem>> offers;
    for (const Ref<UIEpisodeSlotItem>& item : items) {
        if (item->currentState() == EnumEpisodeSlotState::IconActivated) offers.push_back(item);
    }
    ASSERT_EQ(offers.size(), 1u);
    const DecorationItemSlot& first = offers.front()->MySlotInfo();
    EXPECT_FALSE(first.IsDemolitionSlot());
    EXPECT_LE(first.price, DataManager::MyInfo().coin);
    EXPECT_EQ(first.iconPos, FindObject("FirstSlot/Step1")->Get<TutorialStepInfo>()->blockInfo.pos);
    EXPECT_TRUE(offers.front()->Self().Get<TutorialObjectTag>()) << "the tutorial leads to another slot";
}

}  // namespace
}  // namespace solvanta::test
