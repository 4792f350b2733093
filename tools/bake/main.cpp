// solvanta-bake turns the game's SVG sources into the pictures that it ships.
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Atlas.h"
#include "ContactSheet.h"

namespace solvanta::bake {
namespace {

constexpr const char* Usage = R"(Usage:
  solvanta-bake atlas FOLDER OUT_FOLDER            pack a folder of drawings into an atlas of its name
  solvanta-bake sheet FOLDER|FILE OUT.png          draw a labelled contact sheet
  solvanta-bake image FILE OUT.png|OUT.jpg [WIDTH] draw one picture
  solvanta-bake sprite FOLDER|FILE OUT.png NAME    draw one sprite of an atlas by itself
)";

// False when the arguments are no command.
bool Run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3) return false;
    const std::string& command = arguments[0];
    const std::filesystem::path source = std::filesystem::canonical(arguments[1]);
    const std::filesystem::path out = arguments[2];

    if (command == "atlas" && arguments.size() == 3) {
        WriteAtlas(ReadDrawings(source, SOLVANTA_PALETTE), source.stem(), out);
    } else if (command == "sheet" && arguments.size() == 3) {
        DrawContactSheet(ReadDrawings(source, SOLVANTA_PALETTE)).Save(out);
    } else if (command == "image" && arguments.size() <= 4) {
        const Drawing picture = ReadPicture(source, SOLVANTA_PALETTE);
        picture.Render(arguments.size() == 4 ? std::stod(arguments[3]) / picture.width : picture.density)
            .Save(out);
    } else if (command == "sprite" && arguments.size() == 4) {
        const std::vector<Drawing> drawings = ReadDrawings(source, SOLVANTA_PALETTE);
        const auto sprite = std::ranges::find(drawings, arguments[3], &Drawing::name);
        if (sprite == drawings.end()) throw std::runtime_error("There is no sprite " + arguments[3]);
        sprite->Render(sprite->density).Save(out);
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace solvanta::bake

int main(int argc, char** argv) {
    try {
        if (solvanta::bake::Run({argv + 1, argv + argc})) return 0;
        std::fputs(solvanta::bake::Usage, stderr);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "solvanta-bake: %s\n", error.what());
        return 1;
    }
}
