/*
 * Checks the rules for episodes without entering the lobby: which slots are offered and where
 * their icons go, how saved progress and newer terms are applied to slots, how an episode is read
 * from a bundle, and how names in stories are replaced. Most tests build a small episode from
 * pairs of priorities, change its slots and look at the outcome. Faulty input has to leave a
 * usable episode or give none at all, with some mismatches counted in the log.
 */
#include <gtest/gtest.h>

#include "data/content/AssetBundle.h"
#include "lobby/cutscene/UICharacterSpeaking.h"
#include "lobby/episode/EpisodeData.h"
#include "lobby/episode/EpisodeReader.h"
#include "lobby/episode/SlotOffers.h"
#include "lobby/progress/AlteredDecorationItemSlotInfoContainer.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using EpisodeRules = StageTest;

// The slots get the ids 1001101, 1001102, ...
EpisodeData EpisodeWith(std::initializer_list<std::pair<int, int>> priorities) {
    EpisodeData episode;
    for (const auto& [group, place] : priorities) {
        DecorationItemSlot slot;
        // Numbered from the slots already there, so the position in the list is the id minus
        // 1001101.
        slot.slotID = 1001101 + static_cast<int>(episode.listDecorationSlots.size());
        slot.priority_1 = group;
        slot.priority_2 = place;
        episode.Add(slot);
    }
    return episode;
}

TEST_F(EpisodeRules, OffersThreeByPriorityAndFollowersWaitForTheirLead) {
    // The pair {0, 5} comes first, then the leads of groups 1 and 2. Slot 1001102 waits for
    // 1001101, and 1001104 is left out because three are chosen already.
    auto slots = EpisodeWith({{1, 0}, {1, 1}, {2, 0}, {3, 0}, {0, 5}}).listDecorationSlots;
    EXPECT_EQ(SlotOffers::Choose(slots), (std::vector{1001105, 1001101, 1001103}));

    // With the lead of group 1 built, its follower 1001102 takes that place. It is now a
    // demolition, but one behind another slot doesn't hold back the rest.
    slots[0].SelectDecorationItem(0);
    slots[1].slotCategory = DecorationItemSlot::DemolitionCategory;
    EXPECT_EQ(SlotOffers::Choose(slots), (std::vector{1001105, 1001102, 1001103}));

    // With 1001105 built, the demolition is first in line and stands alone.
    slots[4].SelectDecorationItem(2);
    EXPECT_EQ(SlotOffers::Choose(slots), std::vector{1001102})
        << "a demolition that comes first is offered alone";

    for (DecorationItemSlot& slot : slots) slot.SelectDecorationItem(0);
    EXPECT_TRUE(SlotOffers::Choose(slots).empty());
}

TEST_F(EpisodeRules, IconsThatAreTooCloseMoveApart) {
    std::vector<Vec2> pair{{0, 0}, {100, 0}};
    SlotOffers::Spread(pair);
    // The two are 100 apart and end 150 apart, so each gives way by 25. They also shift slightly
    // off their common line.
    EXPECT_NEAR(pair[0].x, -25, 0.01);
    EXPECT_NEAR(pair[0].y, 0.25, 0.01);
    EXPECT_NEAR(pair[1].x, 125, 0.01);

    // Icons on the very same point have no direction to part in, yet all three must end up clear
    // of one another.
    std::vector<Vec2> heap(3, Vec2{40, 40});
    SlotOffers::Spread(heap);
    for (int index = 0; index < 3; ++index) EXPECT_GE(glm::distance(heap[index], heap[(index + 1) % 3]), 145);
}

TEST_F(EpisodeRules, ProgressOfAnyLengthFitsTheSlots) {
    struct Case {
        std::vector<int> entries, variants, entriesAfter;
        int errors;
    };
    // Entries count variants from 1, so 2 selects index 1, while 0 and -1 both mean not built. A
    // list that is too short is filled up with -1; one that is too long keeps its extra entry,
    // which no slot uses. Either mismatch is logged.
    for (Case each : {Case{{-1, 2, 0}, {-1, 1, -1}, {-1, 2, 0}, 0}, Case{{3}, {2, -1, -1}, {3, -1, -1}, 1},
                      Case{{1, 1, 1, 1}, {0, 0, 0}, {1, 1, 1, 1}, 2}}) {
        // The case is a copy, because the update may lengthen its entries.
        EpisodeData episode = EpisodeWith({{1, 0}, {2, 0}, {3, 0}});
        episode.UpdateProgressData(each.entries);
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(episode.listDecorationSlots[index].GetCurrentSelectedItemIdx(), each.variants[index]);
        }
        EXPECT_EQ(each.entries, each.entriesAfter);
        EXPECT_EQ(CountLogged("episode count error"), each.errors);
    }
}

TEST_F(EpisodeRules, ASlotTakesOnlyNewerTermsThatAreItsOwn) {
    EpisodeData episode = EpisodeWith({{1, 0}});
    // The reference stays good through the updates, which change the slot in place and add none.
    const DecorationItemSlot& slot = episode.listDecorationSlots[0];
    EXPECT_EQ(slot.SlotVersion(), 1u);

    // Each row holds an id, a price, two priorities and a version. Only the first belongs to this
    // episode's one slot: the others name another episode, a second slot that isn't there and a
    // position before the first. Their higher versions must not matter.
    episode.UpdateSlotList(
        {{1001101, 50, 7, 8, 1}, {1001201, 60, 0, 0, 9}, {1001102, 70, 0, 0, 9}, {1001100, 80, 0, 0, 9}});
    EXPECT_EQ(std::tuple(slot.price, slot.priority_1, slot.priority_2), std::tuple(50, 7, 8));

    // Version 3 is taken with price 90. The same version again changes nothing, and the older
    // version 2 is refused and logged.
    episode.UpdateSlotList({{1001101, 90, 0, 0, 3}, {1001101, 91, 0, 0, 3}, {1001101, 92, 0, 0, 2}});
    EXPECT_EQ(slot.price, 90);
    EXPECT_EQ(slot.SlotVersion(), 3u);
    EXPECT_EQ(CountLogged("1001101 slot version sync error! : 3, 2"), 1);
}

TEST_F(EpisodeRules, ABundleMayAnimateASlotAndABrokenOneGivesNothing) {
    // Packs the given text with an empty atlas and one object into a bundle and reads it back, so
    // a case differs only in its episode.
    const auto read = [](std::string episode) {
        const AssetBundlePtr bundle =
            AssetBundle::Open("e", platform::WriteZip({{"e.xml", episode},
                                                       {"pictures.xml", "<Atlas/>"},
                                                       {"fire.xml", R"(<Object name="Fire"/>)"}}));
        return ReadEpisode(bundle.get(), nullptr);
    };
    const auto episode =
        read(R"(<EpisodeData episodeNo="1" episodeSubNo="2"><DecorationItemSlot slotID="1001201">
        <DecorationItemDetail itemID="1" prefItem="fire"/></DecorationItemSlot></EpisodeData>)");
    ASSERT_TRUE(episode);
    const DecorationItemSlot& slot = episode->listDecorationSlots.at(0);
    EXPECT_EQ(slot.TryGetAnimationObj(0).Instantiate()->name, "Fire");
    // The slot has one variant, at index 0. Any other index gives an empty result for both the
    // object and the picture instead of throwing.
    for (int missing : {-1, 1, 98})
        EXPECT_FALSE(slot.TryGetAnimationObj(missing) || slot.GetSlotDecorationImage(missing));

    // Text that breaks off and a number that isn't one both give no episode, rather than a
    // half-filled one.
    EXPECT_FALSE(read("<EpisodeData"));
    EXPECT_FALSE(read(R"(<EpisodeData episodeNo="one"/>)"));
}

// Names are replaced wherever they stand, in brackets or plain, and as often as they occur, with
// the text around them kept.
TEST_F(EpisodeRules, StoriesWrittenForOtherLeadsGetOurNames) {
    EXPECT_EQ(UICharacterSpeaking::TranslateCharacterName("[Hero], [Heroine], [Hero]; Zovar and Vezerive"),
              "Tavi, Nell, Tavi; Vizid and Zezude");
}

}  // namespace
}  // namespace solvanta::test
