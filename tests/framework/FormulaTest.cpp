/*
 * Pins the results of stateless helpers for codes, times, numbers and list queries by comparing
 * them with literal values, mostly at the edges where a formula changes its answer. The last test
 * differs: it writes to the shared game options first, because the asset addresses are built from
 * what those options hold at the time of the call.
 */
#include "data/state/DefineValues.h"
#include "framework/util/GlobalFunctions.h"
#include "framework/util/LinqEx.h"
#include "framework/util/MathUtil.h"
#include "framework/util/ScreenSize.h"
#include "framework/util/StringUtil.h"
#include "framework/util/TimeUtil.h"
#include "startup/options/GameOptionInfo.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using namespace GlobalFunctions;
using namespace std::chrono_literals;

TEST(Formulas, CareerCodesEndAtEpisode2000) {
    // Up to episode 2000 a code is 10000 + episode * 10 + part, so (1, 2) gives 10012. From 2001
    // the 10000 is left out, so codes do not rise with the episode: 2001 gives 20010, below the
    // 30000 of 2000.
    EXPECT_EQ(GetEpisodeCode(1, 2), 10012);
    EXPECT_EQ(GetEpisodeCode(2000, 0), 30000);
    EXPECT_EQ(GetEpisodeCode(2001, 0), 20010);
    // Three digits follow the episode code, and both indexes count from zero but are written from
    // one: 3 and 1 become 04 and 2.
    EXPECT_EQ(GetSlotItemCode(1, 2, 3, 1), 10012042);
    EXPECT_EQ(GetSlotItemCode(2001, 1, 0, 0), 20011011);
    // A slot ID has two digits after the episode code, not three.
    EXPECT_EQ(GetEpisodeCodeFromSlotID(1001207), 10012);
    EXPECT_EQ(GetEpisodeAssetFileName(1, 2), "episodedata001-2");
}

TEST(Formulas, TimesAndNumbersRead) {
    // GetTimeString lets hours run past 24 and keeps a minus sign, while To_DayTimeString splits
    // off days, stops at zero and cuts fractions, so 100 ms short of a day is still 23:59:59.
    const std::pair<std::string, const char*> cases[] = {
        {GetTimeString(3599), "59:59"},
        {GetTimeString(3600), "01:00:00"},
        {GetTimeString(90061), "25:01:01"},
        {GetTimeString(-5), "00:-05"},
        {TimeUtil::To_DayTimeString(-3s), "00:00:00"},
        {TimeUtil::To_DayTimeString(24h - 100ms), "23:59:59"},
        {TimeUtil::To_DayTimeString(24h), "1D 00:00:00"},
        {TimeUtil::To_DayTimeString(26h + 3min + 4s), "1D 02:03:04"},
        {StringUtil::FormatNumber(0), "0"},
        {StringUtil::FormatNumber(1234567), "1,234,567"},
        {StringUtil::FormatNumber(-123), "-123"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Formulas, BoundariesFallToTheStatedSide) {
    const platform::TimePoint epoch;
    // Halves go to the even second: 2.5 becomes 2, but 3.5 becomes 4.
    EXPECT_EQ(ToUnixTime(epoch + 2500ms), 2);
    EXPECT_EQ(ToUnixTime(epoch + 3500ms), 4);
    EXPECT_TRUE(MathUtil::IsPastHoursAsWantHours(epoch, epoch + 3h, 3));
    EXPECT_FALSE(MathUtil::IsPastHoursAsWantHours(epoch, epoch + 3h - 1s, 3));
    EXPECT_EQ(ScreenSize::GetWhereAmIOnScreen(ScreenSize::ScreenCenter), 2);
    EXPECT_EQ(ScreenSize::GetWhereAmIOnScreen({0, 1000}), 0);
}

TEST(Formulas, QueriesOfNothingGiveTheDefault) {
    const std::vector<int> none, some{-4, -1, -7};
    EXPECT_EQ(LinqEx::LastOrDefault(none), 0);
    EXPECT_EQ(LinqEx::Max(none, std::identity()), 0);
    // An all-negative list must give its own largest value, so the 0 for an empty list cannot
    // serve as the starting maximum.
    EXPECT_EQ(LinqEx::Max(some, std::identity()), -1);
    EXPECT_EQ(LinqEx::LastOrDefault(some, [](int value) { return value > -5; }), -1);
    EXPECT_EQ(LinqEx::FirstOrDefault(some, [](int value) { return value > 0; }), 0);
}

using ContentAddresses = StageTest;

TEST_F(ContentAddresses, TheIntegratedSetStartsAtItsFirstCode) {
    auto& served = GameOptionInfo::Get();
    served.Intergrated_episode_code = 0;
    EXPECT_FALSE(NeedIntergratedAssetEpisode(20011));

    // The threshold itself belongs to the integrated set. Four different versions make a mix-up of
    // image and text, or of own and integrated, show in the address.
    served.Intergrated_episode_code = 20011;
    served.Episode_thumb_ver = 2;
    served.Intergrated_Episode_thumb_ver = 3;
    served.Language_ver = 4;
    served.Intergrated_Language_Ver = 5;
    const std::string own = DefineValues::S3URL() + "episode_data/";
    const std::string integrated = DefineValues::S3URL_Intergrated() + "episode_data/";
    EXPECT_EQ(GetEpisodeImageURI(20010), own + "EpisodeSelectImages/Real/2/Img_episode_20010.jpg");
    EXPECT_EQ(GetEpisodeImageURI(20011), integrated + "EpisodeSelectImages/Real/3/Img_episode_20011.png");
    EXPECT_EQ(GetEpisodeTextURI(20010), own + "Language/Real/4/20010.csv");
    EXPECT_EQ(GetEpisodeTextURI(20011), integrated + "Language/Real/5/20011.csv");
}

}  // namespace
}  // namespace solvanta::test
