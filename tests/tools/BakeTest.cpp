/*
 * Runs the built solvanta-bake tool as a separate process on small SVG files and checks the page
 * images and XML listing it leaves behind. Each test draws its sources first, bakes them, then
 * looks up sprites by name in the listing and reads pixels from the pages. The files live in a
 * temporary folder, and lookups use the listing that Bake loaded last.
 */
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "support/Folders.h"

namespace solvanta::test {
namespace {

using Rgba = std::array<int, 4>;

class BakeTest : public testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the whole file is on
    // disk before Bake starts. A file of the same name is replaced.
    void Draw(const std::string& file, std::string_view body, std::string_view attributes = "") {
        std::filesystem::create_directories(source);
        std::ofstream(source / file) << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)",
                                                    attributes, body);
    }

    bool Bake() {
        const auto tool = ShareFolder() / "../../bin/solvanta-bake";
        const auto command = fmt::format("'{}' atlas '{}' '{}' 2>'{}'", tool.string(), source.string(),
                                         out.string(), (out / "errors").string());
        // A non-zero exit skips the load, so after a failed run the listing still holds the
        // earlier result.
        return std::system(command.c_str()) == 0 && listing.load_file((out / "toys.xml").c_str());
    }

    std::string Read(const std::string& file) const {
        std::ostringstream bytes;
        bytes << std::ifstream(out / file).rdbuf();
        return bytes.str();
    }

    pugi::xml_node Sprite(const std::string& name) const {
        // Without a match this is an empty node, whose attributes read as empty strings.
        return listing.find_node([&](pugi::xml_node node) { return node.attribute("name").value() == name; });
    }

    // The page's pixel at an offset from the sprite's top left corner.
    Rgba Pixel(const std::string& name, int x, int y) const {
        int left = 0, top = 0;
        std::istringstream(Sprite(name).attribute("rect").value()) >> left >> top;
        const auto file = out / Sprite(name).parent().attribute("file").value();
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> page(IMG_Load(file.c_str()),
                                                                            SDL_FreeSurface);
        if (!page) throw std::runtime_error(IMG_GetError());
        // Negative offsets reach into the padding around the sprite. Rows are stepped by pitch,
        // and a pixel is taken as four bytes: red, green, blue, alpha.
        const auto* pixel =
            static_cast<const Uint8*>(page->pixels) + (top + y) * page->pitch + (left + x) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    TempFolder folder;
    // Members initialise in declaration order: out needs folder, and source needs out.
    std::filesystem::path out = folder.Path();
    std::filesystem::path source = out / "toys";
    pugi::xml_document listing;
};

TEST_F(BakeTest, PacksFilesAndFamiliesSafelyForFiltering) {
    Draw("tile.svg", R"(<rect width="40" height="20" fill="#00f"/>)",
         R"(viewBox="0 0 40 20" data-scale="0.5" data-slice="1 2 3 4")");
    Draw("family.svg", R"svg(
        <symbol id="dot" viewBox="-4 -4 8 8"><rect width="2" height="2" fill="#f00" opacity=".5"/></symbol>
        <symbol id="apple" viewBox="0 0 8 8"><rect width="8" height="8" fill="url(#red)"/></symbol>)svg");
    ASSERT_TRUE(Bake()) << Read("errors");

    EXPECT_THAT(Sprite("tile").attribute("rect").value(), testing::EndsWith(" 20 10"));
    EXPECT_STREQ(Sprite("tile").attribute("size").value(), "40 20");
    EXPECT_STREQ(Sprite("tile").attribute("slice").value(), "1 2 3 4");
    EXPECT_EQ(Pixel("tile", -1, -1), (Rgba{0, 0, 255, 255})) << "the edge runs on into the padding";
    // The viewBox starts at -4, so the square at 0,0 begins at pixel 4. Half opacity is 127.5,
    // stored as 128, while red stays at 255 instead of being halved.
    EXPECT_EQ(Pixel("dot", 4, 4), (Rgba{255, 0, 0, 128})) << "alpha is straight";
    EXPECT_EQ(Pixel("dot", 3, 4), (Rgba{255, 0, 0, 0})) << "colour bleeds outwards";
    EXPECT_EQ(Pixel("apple", 4, 7), (Rgba{0xf4, 0x43, 0x3f, 255})) << "the palette is at hand";

    const std::string first = Read("toys-0.png");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(Read("toys-0.png"), first);
}

TEST_F(BakeTest, OpensPagesAsNeededAndRemovesStaleOnes) {
    Draw("tall.svg", "", R"(viewBox="0 0 8 2040")");
    Draw("wide.svg", "", R"(viewBox="0 0 2040 8")");
    ASSERT_TRUE(Bake());
    // Padding makes the drawings 12x2044 and 2044x12. Side by side they need 12 + 2044 = 2056
    // pixels, and stacked 2044 + 12 = 2056, both over 2048, so a second page opens.
    EXPECT_STREQ(Sprite("wide").parent().attribute("file").value(), "toys-1.png");
    EXPECT_STREQ(Sprite("wide").parent().attribute("size").value(), "2044 12");

    std::filesystem::remove(source / "tall.svg");
    ASSERT_TRUE(Bake());
    EXPECT_FALSE(std::filesystem::exists(out / "toys-1.png"));
}

TEST_F(BakeTest, RefusesWhatWouldBeDrawnWrongly) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol id="a" viewBox="0 0 8 8"/><symbol id="a" viewBox="0 0 8 8"/>)", "second sprite"},
        {R"(<filter><feDropShadow/></filter>)", "feDropShadow"},
        {R"(<symbol id="a"/>)", "viewBox"},
        {R"(<symbol id="a" viewBox="0 0 8 8" data-slice="5 0 5 0"/>)", "data-slice"},
        {R"(<symbol id="a" viewBox="0 0 3000 8"/>)", "too large"},
    };
    for (const auto& [body, complaint] : cases) {
        // Overwriting one file means that each case is baked alone.
        Draw("bad.svg", body);
        EXPECT_FALSE(Bake()) << body;
        EXPECT_THAT(Read("errors"), testing::HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace solvanta::test
