// Every sound id and text key written into the game's code names something that ships. A template's names are
// checked when it is built; a name in code would otherwise only show once its line runs, as silence or as a
// raw key on screen.

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "engine/audio/AudioController.h"
#include "engine/text/Localization.h"
#include "platform/Json.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

struct SourceFile {
    std::string path;
    std::string text;
};

// The game's own folders: the engine, the platform and the stand-ins name no game sound or text.
std::vector<SourceFile> GameSources() {
    const std::filesystem::path root = SourceFolder() / "src";
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().lexically_relative(root).string();
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        if (path.starts_with("engine/") || path.starts_with("platform/") || path.starts_with("standin/"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({path, text.str()});
    }
    return files;
}

// A name is either whole, or a stem that the code completes: "stem_" + n, or a pattern with {}.
struct Name {
    std::string file;
    std::string text;
    bool isStem = false;
};

std::vector<Name> Find(const std::vector<SourceFile>& files, const std::regex& pattern) {
    std::vector<Name> names;
    for (const SourceFile& file : files) {
        for (std::sregex_iterator match(file.text.begin(), file.text.end(), pattern), end; match != end;
             ++match) {
            const std::string text = (*match)[1];
            const bool isStem =
                (*match)[2].matched || text.ends_with('_') || text.find("{}") != std::string::npos;
            if (!text.empty()) names.push_back({file.path, text, isStem});
        }
    }
    return names;
}

// A stem is fine when the names it makes start with 1 or, for hours and the like, any number.
bool Completes(const Name& name, const std::function<bool(std::string_view)>& exists) {
    if (!name.isStem) return exists(name.text);
    const size_t hole = name.text.find("{}");
    const std::string head = hole == std::string::npos ? name.text : name.text.substr(0, hole);
    const std::string tail = hole == std::string::npos ? "" : name.text.substr(hole + 2);
    for (const int n : {0, 1, 24}) {
        if (exists(head + std::to_string(n) + tail)) return true;
    }
    return false;
}

using NamesInCode = StageTest;

TEST_F(NamesInCode, NameShippedSounds) {
    const std::vector<SourceFile> files = GameSources();
    // Ids passed straight to playback, the constants of the sound tables, and the defaults of sound fields.
    const std::regex played(
        R"re((?:AudioController::(?:Play|PlayMusic|Stop|IsPlaying)|AudioManager::(?:PlayBGM|PlayEffect|StopEffect))\(\s*"([^"]*)"(\s*\+)?)re");
    const std::regex constant(R"re(\b(?:SFX|BGM)_\w*(?:\[\])?\s*=\s*"([^"]*)"(\s*\+)?)re");
    const std::regex soundField(R"re(\b\w*[Ss]ound(?:Name)?\s*[={]\s*"([^"]*)"(\s*\+)?)re");

    std::vector<Name> names = Find(files, played);
    ASSERT_GT(names.size(), 10u) << "The pattern for playback no longer matches the code";
    for (const std::regex* pattern : {&constant, &soundField}) {
        for (Name& name : Find(files, *pattern)) names.push_back(std::move(name));
    }
    std::vector<SourceFile> tables;
    for (const SourceFile& file : files) {
        if (file.path.ends_with("SoundCommon.h")) tables.push_back(file);
    }
    ASSERT_EQ(tables.size(), 1u);
    for (Name& name : Find(tables, std::regex(R"re(constexpr char \w+\[\] = "([^"]*)"(\s*\+)?)re")))
        names.push_back(name);

    for (const Name& name : names) {
        EXPECT_TRUE(Completes(name, AudioController::Exists))
            << name.file << " plays \"" << name.text << "\"";
    }
}

TEST_F(NamesInCode, NameShippedTexts) {
    const std::vector<SourceFile> files = GameSources();
    const std::regex looked(R"re((?:GetText|LocalizationText::Format|SetNewText)\(\s*"([^"]*)"(\s*\+)?)re");
    const std::regex pattern(R"re(GetText\(\s*fmt::format\(\s*"([^"]*)"(\s*\+)?)re");

    std::vector<Name> names = Find(files, looked);
    ASSERT_GT(names.size(), 10u) << "The pattern for text keys no longer matches the code";
    for (Name& name : Find(files, pattern)) names.push_back(std::move(name));

    const auto exists = [](std::string_view key) { return Localization::Find(key).has_value(); };
    for (const Name& name : names) {
        EXPECT_TRUE(Completes(name, exists)) << name.file << " shows the key \"" << name.text << "\"";
    }
}

// The strings of every member named key, however deep.
void CollectMember(const platform::Json& json, std::string_view key, std::vector<std::string>& found) {
    for (const platform::Json::Member& member : json.Members()) {
        if (member.key == key && member.value.IsString()) found.push_back(member.value.AsString());
        CollectMember(member.value, key, found);
    }
    for (const platform::Json& item : json.Items()) CollectMember(item, key, found);
}

// The served tables name texts too, and the code shows them as it finds them.
TEST_F(NamesInCode, TablesNameShippedTexts) {
    const std::pair<std::string, std::string> keyFields[] = {
        {"tutorial.json", "text_key"}, {"items.json", "name"},      {"items.json", "item_desc"},
        {"version.json", "title"},     {"version.json", "message"},
    };
    for (const auto& [file, field] : keyFields) {
        std::ifstream in(SourceFolder() / "content/tables" / file);
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<platform::Json> table = platform::Json::Parse(text.str());
        ASSERT_TRUE(table) << file;

        std::vector<std::string> keys;
        CollectMember(*table, field, keys);
        EXPECT_FALSE(keys.empty()) << file << " has no " << field;
        for (const std::string& key : keys) {
            EXPECT_TRUE(Localization::Find(key)) << file << " names the text \"" << key << "\" in " << field;
        }
    }
}

}  // namespace
}  // namespace solvanta::test
