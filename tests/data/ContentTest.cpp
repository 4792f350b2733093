/*
 * Follows content from the host to the device and the screen: asset bundles, story texts,
 * thumbnails and other pictures. The Content tests script a manifest, read it with LoadManifests
 * and then ask for an episode, in that order, because the manifest names the version that a bundle
 * is checked against. What was kept is seen on disk, after a restart without the network, or by
 * counting requests. RealBundles opens the bundles of the share folder without running the game,
 * and BadBundle logs in to see that a broken bundle does not hold up play.
 */
#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/DataFixture.h"
#include "data/content/AssetBundleDataManager.h"
#include "data/content/ContentLimits.h"
#include "data/content/DownloadLanguageText.h"
#include "data/content/DownloadTexture.h"
#include "data/content/EpisodeAssetManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "framework/text/LocalizationText.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/Hash.h"
#include "platform/Images.h"
#include "platform/RecordJson.h"
#include "platform/Settings.h"
#include "platform/Texture.h"
#include "shop/sale/DownloadTexture_Sale.h"
#include "support/Pictures.h"

namespace solvanta::test {
namespace {

constexpr char Kitchen[] = "episodedata002-1";
constexpr char Characters[] = "cutscenecharacteratlas";
// Part of the address of the legacy manifest, the same one that ManifestWith reads from the share
// folder.
constexpr char ManifestPath[] = "Real/android/2020_1/Android";
constexpr char CharactersPath[] = "Real/android/2020_1/cutscenecharacteratlas";

// How the content packer names a version.
std::string VersionOf(std::string_view bytes) {
    // The full hash has 64 hex digits and a version is the first half, which is why the made-up
    // versions below are 32 characters long.
    return platform::Sha256Hex(bytes).substr(0, 32);
}

// The served legacy manifest, with one bundle's version changed.
std::string ManifestWith(std::string_view name, std::string_view version) {
    const std::string served = *platform::Files({}).Read(
        ShareFolder() /
        "content/cdn/solvanta_life/episode_data/AssetBundleFiles/Real/android/2020_1/Android");
    // The stream takes a copy of the text, so it does not matter that the unpacked archive is gone
    // after this statement.
    std::istringstream lines(platform::ReadZip(served, 1 << 20)->at("assetbundlemanifest"));
    std::string manifest;
    for (std::string line; std::getline(lines, line);) {
        // The space belongs to the comparison: without it, a name that merely begins with this one
        // would get the version too. A name that the manifest does not list changes nothing.
        manifest += line.starts_with(std::string(name) + " ") ? fmt::format("{} {}", name, version) : line;
        manifest += "\n";
    }
    return manifest;
}

class Content : public DataTest {
protected:
    // The data folder stays, so the new run finds what the last one kept, while bundles held in
    // memory are gone. The network is switched between the runs so that the new one starts in that
    // state.
    void Restart(bool online) {
        App().Quit();
        App().SetNetwork(online);
        Start();
    }

    // May be called again within a run, which is how the tests make the game take in a manifest
    // that has changed. Both sets are given version 1 before the loader starts.
    void LoadManifests() {
        GlobalFunctions::SetAssetBundleVersion(1);
        GlobalFunctions::SetAssetBundleVersionForIntergrated(1);
        AssetBundleDataManager::Instance()->InitAssetBundleLoader();
        Driver().WaitUntil([] { return AssetBundleDataManager::Instance()->IsReady(); }, "the bundles");
    }

    AssetBundlePtr Episode(int number) {
        // Tells "not answered yet" from "answered with no bundle": the wait ends in both outcomes,
        // and a failed episode comes back as null. As the callback writes to this local, the
        // function must not return before it has been called.
        std::optional<AssetBundlePtr> result;
        EpisodeAssetManager::StartDownloadEpisodeData(
            number, 1, nullptr, Always([&](AssetBundlePtr bundle) { result = bundle; }));
        Driver().WaitUntil([&] { return result.has_value(); }, "the episode");
        return *result;
    }

    void Serve(std::string match, std::string body) {
        Network().Script({.match = match, .status = 200, .body = body});
    }

    void ServeManifest(const std::string& lines) {
        Serve(ManifestPath, platform::WriteZip({{"assetbundlemanifest", lines}}));
    }

    // Returns after 0.2 s whether or not the picture has come, so a refused or failed download
    // shows as an image without a sprite.
    template <class Shower = DownloadTexture>
    Ref<Image> ShowThumbnail(const std::string& url) {
        const Ref<Object> card = Object::Create("Card");
        const Ref<Image> image = card->Add<Image>();
        card->Add<Shower>()->SetImage(url);
        Wait(0.2);
        return image;
    }

    // The player's own records, on the device and on the server.
    std::string Records() {
        using platform::ToJsonText;
        // One text of everything, so that a comparison from before to after catches a change in
        // any of these records.
        return ToJsonText(DataManager::MyInfo()) + ToJsonText(DataManager::LevelData()) +
               ToJsonText(DataManager::EpisodeProgress()) + ToJsonText(Server().GetAccount());
    }

    std::string Png(int width) { return Service<platform::Images>().EncodePng({width, 2}); }
    // Counts requests, whether or not they succeeded.
    size_t Downloads(std::string_view match) { return Network().Log(match).size(); }
};

TEST_F(Content, BundlesOfBothSetsDownloadAndThenLoadOffline) {
    Start();
    LoadManifests();
    EXPECT_FALSE(EpisodeAssetManager::IsDownloadedEpisode(2, 1, 10021, false));
    const AssetBundlePtr bundle = Episode(2);
    ASSERT_TRUE(bundle);
    // The same object has to come back, and the count of downloads below confirms that it was not
    // fetched twice.
    EXPECT_EQ(Episode(2), bundle);
    // The name of the background is read from the bundle's own description and looked up in its
    // atlas, so the two parts have to fit together.
    EXPECT_TRUE(bundle->LoadAtlas("pictures").Find(bundle->LoadXml(Kitchen).Get("spriteMainBG")));
    EXPECT_TRUE(Episode(2001));
    EXPECT_TRUE(Episode(1));
    EXPECT_EQ(Downloads("episodedata"), 2u) << "the first episode is packaged";
    EXPECT_TRUE(Localization::Find("EP10021_Title"));

    // Without a network, whatever loads from here on comes from the disk or the package, in both
    // sets of bundles.
    Restart(false);
    LoadManifests();
    EXPECT_TRUE(EpisodeAssetManager::IsDownloadedEpisode(2, 1, 10021, false));
    EXPECT_TRUE(Episode(2));
    EXPECT_TRUE(Episode(2001));
    EXPECT_TRUE(AssetBundleDataManager::Instance()->GetCharacterAtlasBundle(true));
    EXPECT_TRUE(Localization::Find("EP10021_Title"));
}

TEST_F(Content, AFirstRunOfflineIsReadyWithThePackagedBundles) {
    StartOffline();
    // The player is put in an episode whose bundle is not on the device. As it cannot be fetched
    // offline, the current episode has to fall back to 10011.
    GameOptionInfo::Get().Intergrated_episode_code = 10021;
    DataManager::EpisodeProgress().currentEpisodeCode = 10021;
    LoadManifests();

    EXPECT_EQ(DataManager::CurrentEpisodeCode(), 10011);
    EXPECT_TRUE(AssetBundleDataManager::Instance()->GetSlotAtlasBundle());
    EXPECT_TRUE(AssetBundleDataManager::Instance()->GetCharacterAtlasBundle(false));
    EXPECT_TRUE(Episode(1));
    EXPECT_FALSE(Episode(2));
}

TEST_F(Content, ANewHashRefreshesABundleButOnlyWithAWholeDownload) {
    Start();
    LoadManifests();
    ASSERT_TRUE(Episode(2));

    const std::string fresh = platform::WriteZip({{"news", "fresh"}});
    ServeManifest(fmt::format("{} {}\n", Kitchen, VersionOf(fresh)));
    LoadManifests();
    // The manifest now names another version, so the copy kept before no longer counts. With the
    // download garbled, the episode is missing rather than out of date.
    Network().Script({.match = Kitchen, .garble = true});
    EXPECT_FALSE(Episode(2));
    EXPECT_FALSE(EpisodeAssetManager::IsDownloadedEpisode(2, 1, 10021, false));

    Serve(Kitchen, fresh);
    EXPECT_TRUE(Episode(2)->Find("news"));
    // One file in the folder means that the old version was removed when the new one was kept.
    EXPECT_EQ(platform::Files({}).List(dataFolder.Path() / "cache/AssetBundles/legacy" / Kitchen).size(), 1u);
}

// Only the version that the manifest names is kept. Bytes of another, from a host whose hashes are of
// something else or from a mistake on the way, are used as they came but downloaded again next time.
TEST_F(Content, ADownloadOfOtherBytesThanItsVersionIsUsedButNotKept) {
    Start();
    // Has the length of a real version but is not the hash of the bytes served below.
    const std::string version(32, 'a');
    ServeManifest(fmt::format("{} {}\n", Kitchen, version));
    LoadManifests();
    Serve(Kitchen, platform::WriteZip({{"news", "fresh"}}));
    EXPECT_TRUE(Episode(2)->Find("news"));
    EXPECT_EQ(CountLogged(
                  fmt::format("The download of {} is not the version {}, and is not kept", Kitchen, version)),
              1);
    EXPECT_FALSE(EpisodeAssetManager::IsDownloadedEpisode(2, 1, 10021, false));
}

// A bundle that cannot be read, though it downloaded whole and is the version that its manifest names, goes
// the way of a failed download: the packaged copy stands in, once logged, and nothing is kept. A copy that an
// earlier run kept is dropped the same way, and the mended host's is downloaded afresh.
TEST_F(Content, ABundleThatCannotBeReadIsSetAsideForThePackagedCopy) {
    // The nodes make 200000 x 4 = 800000 characters of plain XML. It is well formed, so what gets
    // it refused is the number of elements for its length.
    std::string manyNodes = "<Atlas>";
    for (int node = 0; node < 200'000; ++node) manyNodes += "<a/>";
    manyNodes += "</Atlas>";
    // All three open as archives, and each is served under the version that belongs to its bytes.
    // The check of the hash therefore passes, and only reading the atlas can turn them away: for a
    // page without a size, for a missing atlas and for too many elements.
    const struct {
        std::string bytes;
        std::string logged;
    } cases[] = {
        {platform::WriteZip({{"cutscenecharacteratlas.xml", R"(<Atlas><Page file="p"/></Atlas>)"}}),
         "cutscenecharacteratlas in the bundle cutscenecharacteratlas: \"\" is not one or two numbers"},
        {platform::WriteZip({{"other.xml", "<Atlas/>"}}),
         "The bundle cutscenecharacteratlas has no atlas cutscenecharacteratlas, and is set aside"},
        {platform::WriteZip({{"cutscenecharacteratlas.xml", manyNodes}}),
         "too many elements and attributes for the length of the text"},
    };
    const platform::Path cache = dataFolder.Path() / "cache/AssetBundles/legacy" / Characters;
    Start();
    for (const auto& [bytes, logged] : cases) {
        SCOPED_TRACE(logged);
        // The other lines of the manifest stay as they are, so the broken bundle is the only
        // difference from a normal start.
        ServeManifest(ManifestWith(Characters, VersionOf(bytes)));
        Serve(CharactersPath, bytes);
        LoadManifests();
        const AssetBundlePtr bundle = AssetBundleDataManager::Instance()->GetCharacterAtlasBundle(false);
        ASSERT_TRUE(bundle);
        EXPECT_TRUE(bundle->LoadAtlas(Characters).Find("character_nell_happy"));
        EXPECT_EQ(CountLogged(logged), 1);
        EXPECT_FALSE(std::filesystem::exists(cache));

        // Puts the same bytes where a download of this version would have been kept, under the
        // bundle's name and then the version, to stand for an earlier run.
        const platform::Path kept = cache / VersionOf(bytes);
        PutSaved(std::filesystem::relative(kept, dataFolder.Path()), bytes);
        // The script of the first round is used up, and the server's own manifest would name a
        // version other than the one just planted.
        ServeManifest(ManifestWith(Characters, VersionOf(bytes)));
        LoadManifests();
        EXPECT_TRUE(AssetBundleDataManager::Instance()
                        ->GetCharacterAtlasBundle(false)
                        ->LoadAtlas(Characters)
                        .Find("character_nell_happy"));
        // The count runs on from the first round: one entry for the download and one for the kept
        // copy.
        EXPECT_EQ(CountLogged(logged), 2);
        EXPECT_FALSE(std::filesystem::exists(kept)) << "a kept copy that cannot be read";
    }

    // With no script left, the host serves its real manifest and bundle. The log is cleared so
    // that the one download counted is the new one.
    Network().ClearLog();
    LoadManifests();
    EXPECT_EQ(Downloads(Characters), 1u);
    EXPECT_EQ(platform::Files({}).List(cache).size(), 1u) << "the mended host's copy is kept";
}

// A bundle that would unpack to more than any real one is refused before anything is unpacked, and a story
// text longer than any real one before it arrives; what is stored stays as it was.
TEST_F(Content, DownloadsBeyondTheLimitsOfTheirKindAreRefusedUnread) {
    Start();
    LoadManifests();
    // The content is one byte over the limit.
    Serve(Kitchen,
          platform::WriteZip({{"zeros", std::string(ContentLimits::MaxUnpackedBundleBytes + 1, 0)}}));
    EXPECT_FALSE(Episode(2));
    EXPECT_EQ(CountLogged("The download is no bundle : episodedata002-1 (it would unpack to more than"), 1);
    EXPECT_FALSE(EpisodeAssetManager::IsDownloadedEpisode(2, 1, 10021, false));

    // The heading has 12 characters, so the reply is 524288 + 12 = 524300 bytes long.
    Serve("10012.csv", "Key,English\n" + std::string(ContentLimits::MaxStoryTextBytes, 'x'));
    // Starts as true, so that finding it false proves that the callback came, and with a refusal.
    bool answer = true;
    DownloadLanguageText::Instance()->CheckAndUpdateEpisodeText(10012,
                                                                Always([&](bool done) { answer = done; }));
    Wait(0.2);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(HasSaved("Language/1/10012.csv"));
    EXPECT_EQ(CountLogged("10012.csv is refused: The reply is longer than 524288 bytes"), 1);
}

TEST_F(Content, AStalledDownloadIsGivenUpLongBeforeASlowOne) {
    Start();
    LoadManifests();
    // The scripts are used in the order they were added. The first request gets no reply at all
    // and is given up; the second is answered after 25 s, which must still be in time.
    Network().Script({.match = Kitchen, .loss = standin::MemoryHttp::Loss::Reply});
    Network().Script({.match = Kitchen, .delaySeconds = 25});
    EXPECT_FALSE(Episode(2));
    EXPECT_TRUE(Episode(2));
}

TEST_F(Content, NamesFromTheServerNeverLeaveTheCache) {
    Start();
    // In the first line the name climbs out of its folder, in the second the version does. That
    // version is filled up with slashes from 18 to 32 characters, so its length is right and only
    // its content can give it away.
    ServeManifest(
        fmt::format("../../../escape {}\n{} {:/<32}\n", std::string(32, 'a'), Kitchen, "../../../../escape"));
    LoadManifests();
    EXPECT_FALSE(AssetBundleDataManager::Instance()->GetAssetBundle("../../../escape", nullptr, nullptr, 0));
    EXPECT_FALSE(Episode(2));

    Network().ClearLog();
    // The last part of the first address is "..", that of the second is empty, and the third is no
    // web address. No request goes out for any of them, so they are refused before the download
    // and not after it.
    for (const char* url :
         {"http://127.0.0.1:1/cdn/..", "http://127.0.0.1:1/cdn/", "file:///etc/picture.png"}) {
        EXPECT_FALSE(ShowThumbnail(url)->sprite);
    }
    EXPECT_EQ(Downloads("/cdn") + Downloads("file:"), 0u);
}

TEST_F(Content, AStoryTextDownloadsLoadsOfflineAndRefreshes) {
    std::vector<bool> answers;
    const auto check = [&] {
        DownloadLanguageText::Instance()->CheckAndUpdateEpisodeText(
            10021, Always([&](bool success) { answers.push_back(success); }));
        Wait(0.2);
    };
    Start();
    // A page in place of the table, as a sign-in page of a network would send it. It must be
    // neither stored nor taken for a text.
    Serve("10021.csv", "<html>Please sign in</html>");
    check();
    EXPECT_FALSE(HasSaved("Language/1/10021.csv"));
    check();
    check();
    const std::string title = Localization::Find("EP10021_Title").value();

    Restart(false);
    check();
    EXPECT_EQ(Localization::Find("EP10021_Title"), title);
    // The checks went: refused, downloaded, already there, and already there after the restart.
    // The last two load from the disk without calling back, which leaves one false and one true.
    EXPECT_EQ(answers, (std::vector{false, true})) << "only downloads call back";

    Restart(true);
    // A folder whose name is not a version. Moving to version 2 clears away the folder of version
    // 1, but has to leave this one alone.
    PutSaved("Language/old/keep", "");
    GameOptionInfo::Get().Language_ver = 2;
    Serve("Real/2/10021.csv", "Key,English\r\nEP10021_Title,Fresh\r\n");
    check();
    EXPECT_EQ(Localization::Find("EP10021_Title"), "Fresh");
    EXPECT_TRUE(HasSaved("Language/2/10021.csv"));
    EXPECT_TRUE(HasSaved("Language/old"));
    EXPECT_FALSE(HasSaved("Language/1"));
}

TEST_F(Content, AThumbnailDownloadsLoadsOfflineAndRefreshes) {
    const auto width = [&](int code) {
        return ShowThumbnail(GlobalFunctions::GetEpisodeImageURI(code))->sprite.Size().x;
    };
    Start();
    Serve("10011.jpg", "no picture");
    // An image without a sprite has a width of 0, so this means that no picture was shown.
    EXPECT_EQ(width(10011), 0);
    EXPECT_FALSE(HasSaved("EpisodeTexture/1/Img_episode_10011.jpg"));
    const float served = width(10011);
    EXPECT_GT(served, 100);
    EXPECT_EQ(width(20011), served);

    Restart(false);
    EXPECT_EQ(width(10011), served);

    Restart(true);
    GameOptionInfo::Get().Episode_thumb_ver = 2;
    // The width of 7 marks the new picture; the one served before is wider than 100.
    Serve("Real/2/Img_episode_10011.jpg", Png(7));
    EXPECT_EQ(width(10011), 7);
    EXPECT_FALSE(HasSaved("EpisodeTexture/1"));
}

TEST_F(Content, ASecondThumbnailStopsTheFirst) {
    Start();
    // The first picture is 3 wide and comes after 1 s, the second is 5 wide and comes at once.
    // ShowThumbnail returns after 0.2 s, so the second is asked for while the first is on its way,
    // and the wait of 2 s would let the late one overwrite it.
    Network().Script({.match = "slow.png", .delaySeconds = 1, .status = 200, .body = Png(3)});
    Serve("quick.png", Png(5));
    const Ref<Image> image = ShowThumbnail("http://127.0.0.1:1/slow.png");
    image->Self().Get<DownloadTexture>()->SetImage("http://127.0.0.1:1/quick.png");
    Wait(2);
    EXPECT_EQ(image->sprite.Size().x, 5);
}

// A page of a downloaded bundle takes no more than its index declares, whatever its own header says, and
// passes every other check of pictures from outside; a refused page draws as nothing, and play goes on.
TEST_F(Content, ADownloadedAtlasPageIsDecodedWithinTheSizeItsIndexDeclares) {
    using namespace std::string_literals;
    Start();
    LoadManifests();
    auto& images = Service<platform::Images>();
    // The first page fills the declared 64 x 64 exactly and passes. The second has fewer pixels,
    // 256 against 4096, but is wider, so each side is held to its limit and not just the area. The
    // third has the right size in its header but 64 MB behind it, and the fourth has one scan more
    // than the 100 allowed. The suffix on its last argument keeps the zero bytes, at which a plain
    // literal would end.
    const struct {
        std::string page;
        const char* refused;
    } cases[] = {
        {images.EncodePng(platform::Bitmap(64, 64, {1, 2, 3, 255})), nullptr},
        {images.EncodePng({128, 2}), "it has 128 x 2 pixels, and the most it takes is 64 x 64"},
        {test::InflatingPng(64, 64, 64 << 20), "its pixels inflate to more than 64 x 64 take"},
        {test::ProgressiveJpeg(platform::MaxJpegScans + 1, "\xff\xfe\0\0"s), "it has more than 100 scans"},
    };
    for (const auto& [page, refused] : cases) {
        SCOPED_TRACE(refused ? refused : "within");
        Restart(true);  // A bundle once loaded lasts for the run.
        const std::string bundle = platform::WriteZip({
            {"pictures.xml",
             R"(<Atlas><Page file="p" size="64 64"><Sprite name="a" rect="0 0 64 2" size="64 2"/>)"
             "</Page></Atlas>"},
            {"p", page},
        });
        ServeManifest(fmt::format("{} {}\n", Kitchen, platform::Sha256Hex(bundle).substr(0, 32)));
        LoadManifests();
        Serve(Kitchen, bundle);
        const AssetBundlePtr episode = Episode(2);
        ASSERT_TRUE(episode);
        const Sprite sprite = episode->LoadAtlas("pictures").Find("a");
        ASSERT_TRUE(sprite);
        // A refused page still gives a sprite and a texture, but a fully transparent one, while
        // the accepted page has its alpha of 255. Callers therefore need no special case for it.
        EXPECT_EQ(sprite->texture->Pixels().At(0, 0).a, refused ? 0 : 255);
        EXPECT_EQ(CountLogged(fmt::format("The atlas page p is refused: {}", refused ? refused : "")),
                  refused ? 1 : 0);
    }
}

TEST_F(Content, HostilePicturesAndTextsAreRefusedUnreadAndNamed) {
    const std::string huge = test::PngHeaderOnly(30000, 30000);
    // Both fields ask for half a billion characters. The first key ends up with a text that can be
    // filled in, and the second, a title, comes back as it stands.
    const std::string hugeFields =
        "Key,English\nBoxMission_Info_Level,{0:500000000}\nEP10021_Title,{:.500000000}\n";
    using Promotion = TW_CrossPromotionBase;
    // Each case pairs the message that must be logged with the steps that provoke it. The steps
    // are built before the game starts but run only in the loop, after StartOnline.
    const struct {
        const char* refused;
        std::function<void()> serveAndCheck;
    } cases[] = {
        {"the episode thumbnail: it has 30000 x 30000 pixels",
         [&] {
             Serve("10011.jpg", huge);
             EXPECT_FALSE(ShowThumbnail(GlobalFunctions::GetEpisodeImageURI(10011))->sprite);
             EXPECT_FALSE(HasSaved("EpisodeTexture/1/Img_episode_10011.jpg"));
         }},
        {"the sale art: it has 30000 x 30000 pixels",
         [&] {
             Serve("hostile-sale.png", huge);
             EXPECT_FALSE(
                 ShowThumbnail<DownloadTexture_Sale>("http://127.0.0.1:1/web/hostile-sale.png")->sprite);
         }},
        {"the promotion banner: it has 30000 x 30000 pixels",
         [&] {
             Serve("pufflewick-banner.png", huge);
             Promotion::Instance()->RequestCrossPromotionInfo(
                 Service<platform::Settings>().Get("common_api_url"), "zq", "get_xpm_info");
             Wait(0.5);
             EXPECT_FALSE(HasSaved(Promotion::BannerImageFileName));
             // The icon comes from the same answer and is saved, so the refused banner does not
             // spoil the rest.
             EXPECT_TRUE(HasSaved(Promotion::IconImageFileName));
         }},
        {"The text \"{0:500000000}\" cannot be filled in",
         [&] {
             Serve("10021.csv", hugeFields);
             DownloadLanguageText::Instance()->CheckAndUpdateEpisodeText(10021, nullptr);
             Wait(0.2);
             EXPECT_EQ(LocalizationText::Format("BoxMission_Info_Level", 3), "Levels to go: 3");
             EXPECT_EQ(LocalizationText::Format("EP10021_Title", 3), "{:.500000000}");
         }},
    };
    StartOnline();
    for (const auto& [refused, serveAndCheck] : cases) {
        SCOPED_TRACE(refused);
        // Taken anew for each case, so that a change in the player's records is put down to the
        // case that made it.
        const auto before = Records();
        serveAndCheck();
        EXPECT_EQ(CountLogged(refused), 1);
        EXPECT_EQ(Records(), before);
    }
}

// Every bundle that ships or is served opens within the limits on bundles, zips and XML, and the versions
// that the manifests name are of the bytes, so every one of them is kept.
TEST(RealBundles, OpenWithinTheLimitsAndAreTheVersionsTheirManifestsName) {
    size_t opened = 0;
    size_t named = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShareFolder())) {
        const std::string path = entry.path().string();
        const auto holds = [&](std::string_view part) { return path.find(part) != path.npos; };
        if (!entry.is_regular_file() || (!holds("/2020_") && !holds("/AssetBundleFiles/"))) continue;
        const std::string bytes = *platform::Files({}).Read(entry.path());
        std::string error;
        const AssetBundlePtr bundle = AssetBundle::Open(entry.path().filename(), bytes, &error);
        ASSERT_TRUE(bundle) << path << ": " << error;
        ++opened;
        // The packaged manifest names bundles that only the host has.
        const std::string* manifest = bundle->Find("assetbundlemanifest");
        if (manifest && holds("/2020_")) {
            std::istringstream lines(*manifest);
            // Reads pairs of a name and a version until the text ends. Each file is looked for
            // beside its manifest, and it has to exist, since the result of Read is used without a
            // check.
            for (std::string name, version; lines >> name >> version; ++named) {
                const platform::Path file = entry.path().parent_path() / name;
                EXPECT_EQ(VersionOf(*platform::Files({}).Read(file)), version) << file;
            }
        }
    }
    // Without these lower limits the test would pass on a folder in which it found nothing to
    // open.
    EXPECT_GT(opened, 10u);
    EXPECT_GT(named, 5u);
}

using BadBundle = GameTest;

// The prologue draws its speakers from a downloaded bundle. One that cannot be read, served once, costs the
// player nothing, and the next start takes the mended host's.
TEST_F(BadBundle, ServedOnceThenMendedLeavesThePrologueToPlayOn) {
    // The archive opens, but its atlas page has no size, so it fails on reading although its
    // version is right.
    const std::string broken =
        platform::WriteZip({{"cutscenecharacteratlas.xml", R"(<Atlas><Page file="p"/></Atlas>)"}});
    const auto playPrologue = [&] {
        Drive("login \n expect Cutscene/Speech/Actor/Character \n wait 2");
        // The speaker has a sprite even in the run with the broken bundle, where the packaged copy
        // provides it.
        EXPECT_TRUE(Driver().Expect("Cutscene/Speech/Actor/Character")->Get<SpriteRenderer>()->sprite);
    };
    Network().Script(
        {.match = ManifestPath,
         .status = 200,
         .body = platform::WriteZip({{"assetbundlemanifest", ManifestWith(Characters, VersionOf(broken))}})});
    Network().Script({.match = CharactersPath, .status = 200, .body = broken});
    Launch();
    playPrologue();
    EXPECT_EQ(CountLogged("The download is no bundle : cutscenecharacteratlas"), 1);

    App().Quit();
    Launch();
    // Leaves the requests of the first run out of the count. The scripts are used up by now, so
    // this run gets the host's own manifest and bundle.
    Network().ClearLog();
    playPrologue();
    EXPECT_EQ(Network().Log(CharactersPath).size(), 1u);
    EXPECT_EQ(CountLogged("is no bundle"), 1) << "only in the first run";
}

// An episode whose bundle opens but cannot be read gives way to the first, as when it cannot be downloaded,
// and is not kept to fail again.
TEST_F(BadBundle, AnEpisodeThatCannotBeReadGivesWayToTheFirstAndIsNotKept) {
    // Holds the file of the episode but no atlas named "pictures", so the failure comes when the
    // episode is read and not when the bundle is opened.
    const std::string unreadable = platform::WriteZip({{"episodedata002-1.xml", "<EpisodeData/>"}});
    Launch();
    Network().Script({.match = ManifestPath,
                      .status = 200,
                      .body = platform::WriteZip(
                          {{"assetbundlemanifest", ManifestWith(Kitchen, VersionOf(unreadable))}})});
    Network().Script({.match = Kitchen, .status = 200, .body = unreadable});
    // Both fields are set so that the account which the login receives is in the second episode,
    // whose bundle is the unreadable one.
    Server().EditAccount(
        [](standin::Account& account) { account.currentCareer = account.lastCareer = 10021; });
    Drive("login");
    EXPECT_EQ(DataManager::CurrentEpisodeCode(), 10011);
    EXPECT_EQ(CountLogged("Cannot read the episode: The bundle episodedata002-1 has no atlas pictures"), 1);
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "cache/AssetBundles/legacy" / Kitchen));
}

}  // namespace
}  // namespace solvanta::test
