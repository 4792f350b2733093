/*
 * Checks how templates are put together from XML, how mistakes in them are reported, and how the
 * text parsers treat odd input. Templates are written to the test's folder, built into objects and
 * then inspected. A mistake in structure throws and removes what was built, whereas a missing
 * picture, text, sound or clip is logged and the object stays.
 */
#include "engine/BareEngine.h"
#include "engine/assets/Assets.h"
#include "engine/text/Csv.h"
#include "engine/text/Utf8.h"

namespace solvanta::test {
namespace {

class Dialog : public Component {
public:
    Ref<Text> title;
    std::map<int, Ref<Object>> rows;

    void Bind(Binder& bind) override {
        bind.Field("title", title);
        // Filled from pairs of number and object path, such as "1=Ground 2=Inner/Close".
        bind.Optional("rows", rows);
        // Lets markup call the method by name with its argument, as in onClick="Pick(7)".
        bind.Handler("Pick", &Dialog::Pick);
    }
    void Pick(int choice) { Trace(std::to_string(choice)); }
};
SOLVANTA_COMPONENT(Dialog);

std::string ChildNames(const Object& object) {
    std::string names;
    // Puts a space after every name, the last one included.
    for (const Ref<Object>& child : object.Children()) names += child->name + " ";
    return names;
}

using TemplateFiles = BareEngine;

TEST_F(TemplateFiles, IncludesTakeArgumentsEditsAndContent) {
    WriteAsset("templates/frame", R"(<Object size="100 100">
        <Param name="caption" default="none"/><Param name="closable"/>
        <Object name="Ground" stretch="10 -"/>
        <Content/>
        <Object name="Caption"><Text text="${caption}!" fontSize="20"/></Object>
        <Object name="Close" if="$closable"/></Object>)");
    // Passes its arguments on to the frame without declaring them: the caption "Hi" given to it
    // still reaches the Text.
    WriteAsset("templates/wide-frame",
               R"(<Object use="frame" size="300 100"><Object name="Trim"/></Object>)");

    const Ref<Object> root = Build(R"xml(<Object use="wide-frame" caption="Hi">
        <Dialog title="Caption" rows="1=Ground 2=Inner/Close"/>
        <Edit name="Caption" color="#f00"><Text fontSize="30"/></Edit>
        <Object name="Inner" use="frame" closable="true"><Button onClick="Pick(7)"/></Object>
        <Object name="Last"/></Object>)xml");

    const Dialog& dialog = *root->Get<Dialog>();
    // Content marks where the children of the user go, so Trim, Inner and Last stand between
    // Ground and Caption. Close is left out here because closable was not given.
    EXPECT_EQ(ChildNames(*root), "Ground Trim Inner Last Caption ");
    EXPECT_EQ(dialog.title->GetText(), "Hi!");
    EXPECT_EQ(dialog.title->fontSize, 30);
    EXPECT_EQ(dialog.title->color, Color::Hex(0xff0000));
    // The including template's width of 300 replaces 100, and the stretch leaves 10 free on either
    // side: 300 - 20 = 280.
    EXPECT_EQ(dialog.rows.at(1)->Size().x, 280);
    // The inner frame gets no caption and falls back on its default, not on the "Hi" of the frame
    // around it.
    EXPECT_EQ(root->Find("Inner/Caption")->Get<Text>()->GetText(), "none!");
    root->Find("Inner")->Get<Button>()->onClick();
    EXPECT_EQ(TakeTrace(), "7");
}

TEST_F(TemplateFiles, AMistakeIsNamedAndLeavesNothingBehind) {
    // Must be noticed while it is loaded, as following it would never end.
    WriteAsset("templates/loop", R"(<Object use="loop"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Object><Dialog/></Object>)", "\"title\" is not bound"},
        {R"(<Object><Dialog title="Nowhere"/></Object>)", "no object \"Nowhere\""},
        {R"(<Object><Dialog title="."/></Object>)", "has no Text"},
        {R"(<Object><Text fontSise="3"/></Object>)", "unknown field \"fontSise\""},
        {R"(<Object><Button onClick="Nothing"/></Object>)", "no handler \"Nothing\""},
        {R"(<Object><Widget/></Object>)", "unknown component <Widget>"},
        {R"(<Object pos="left"/>)", "not one or two numbers"},
        {R"(<Object use="loop"/>)", "uses itself"},
        {R"(<Object use="absent"/>)", "absent.xml"},
        {"<Object>\n<Text></Object>", "line 2"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Build(mistake.first); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(mistake.second)));
        // A failed build has to take its half-made objects with it, or they would stay in the
        // scene.
        EXPECT_EQ(SceneRoot().ChildCount(), 0) << mistake.first;
    }

    Build(
        R"(<Object sprite="ui/absent"><Text key="Absent"/><Button sound="absent"/><Animator play="Absent"/></Object>)");
    // Four absent names, four faults, and no exception.
    EXPECT_EQ(std::exchange(faults, {}).size(), 4u);
}

TEST(TextFormats, CsvAndUtf8SurviveAwkwardInput) {
    // The byte order mark is dropped from the first key, the blank line gives no row, and a
    // trailing comma gives an empty field. Inside quotes, commas and line breaks are text and a
    // doubled quote is one quote. A quote left open is accepted here, but ParseWholeCsv throws on
    // it.
    EXPECT_EQ(ParseCsv("\xef\xbb\xbfKey,English\r\n\r\na,\"x, \"\"y\"\"\nz\"\nb,\nc,\"open"),
              (std::vector<CsvRow>{{"Key", "English"}, {"a", "x, \"y\"\nz"}, {"b", ""}, {"c", "open"}}));
    EXPECT_EQ(ParseWholeCsv("a,\"x\"\"\"\n"), (std::vector<CsvRow>{{"a", "x\""}}));
    EXPECT_THROW(ParseWholeCsv("a,b\nc,\"open"), std::invalid_argument);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé종😀")), "aé종😀");
    // A stray continuation byte becomes one replacement character, and so does the cut-off
    // sequence of two bytes at the end.
    EXPECT_EQ(DecodeUtf8("\x80z\xe2\x82"), U"\ufffdz\ufffd");
}

}  // namespace
}  // namespace solvanta::test
