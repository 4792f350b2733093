#include "app/WindowIcon.h"

#include <sstream>

#include "platform/Xml.h"

namespace solvanta {

using namespace platform;

namespace {

// The page's size as its index declares it, which is all that its picture may take.
PictureSize SizeOf(const XmlNode& page) {
    PictureSize size;
    std::istringstream(page.Get("size")) >> size.width >> size.height;
    return size;
}

Bitmap Crop(const Bitmap& page, const std::string& rect) {
    int left = 0, top = 0, width = 0, height = 0;
    std::istringstream(rect) >> left >> top >> width >> height;
    if (std::min({left, top, width, height}) < 0 || width > page.width - left || height > page.height - top)
        return {};

    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) std::copy_n(&page.At(left, top + y), width, &part.At(0, y));
    return part;
}

}  // namespace

Bitmap WindowIcon(const Files& files, Images& images) {
    const Path art = files.Shipped() / "art";
    try {
        for (const XmlNode& page : ParseXml(files.Read(art / "logo.xml").value_or("")).children) {
            for (const XmlNode& sprite : page.children) {
                if (sprite.Get("name") != "app-icon") continue;
                const DecodedPicture picture =
                    images.Decode(files.Read(art / page.Get("file")).value_or(""), SizeOf(page));
                return Crop(picture.bitmap.value_or(Bitmap()), sprite.Get("rect"));
            }
        }
    } catch (const XmlError&) {
        // The engine names the broken file when it loads the same atlas.
    }
    return {};
}

}  // namespace solvanta
