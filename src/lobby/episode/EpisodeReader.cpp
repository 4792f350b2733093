/*
 * Builds an EpisodeData from the XML document and picture atlas in a bundle. ReadEpisode creates a
 * short-lived Reader, which loads the atlases first and then walks the tree from episode to slots
 * to items. Exceptions thrown on the way end in ReadEpisode, so a caller gets either a complete
 * episode or null.
 */
#include "lobby/episode/EpisodeReader.h"

#include "data/content/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Values.h"
#include "engine/core/Log.h"
#include "lobby/episode/EpisodeData.h"

namespace solvanta {
namespace {

using platform::XmlNode;

// An absent attribute leaves the field as it was, so the defaults in the data structs also serve
// as the format's defaults.
template <class T>
void Read(const XmlNode& node, std::string_view attribute, T& field) {
    if (const std::string* text = node.Find(attribute)) ParseValue(*text, field);
}

CutsceneDataContainer ReadCutscene(const XmlNode* node) {
    CutsceneDataContainer cutscene;
    // A missing element is allowed and gives an empty cutscene.
    if (!node) return cutscene;
    Read(*node, "cutsceneID", cutscene.cutsceneID);
    Read(*node, "isAbleToSkip", cutscene.isAbleToSkip);
    // Every child counts as a script line whatever its element name, and the order of the children
    // is the order of the lines.
    for (const XmlNode& child : node->children) {
        CutsceneScript& line = cutscene.cutsceneScripts.emplace_back();
        Read(child, "textKey", line.textKey);
        Read(child, "characterName", line.characterName);
        Read(child, "characterType", line.characterType);
        Read(child, "pos", line.pos);
    }
    return cutscene;
}

// Holds the bundle by reference, so it must not outlive it. The atlases are shared pointers
// because the slots go on using them after the Reader is gone.
class Reader {
public:
    Reader(AssetBundle& bundle, AssetBundle* slotAtlasBundle)
        : bundle(bundle), pictures(std::make_shared<Atlas>(bundle.LoadAtlas("pictures"))) {
        // The shared atlas has the same name as its bundle. Without that bundle slotIcons stays
        // null, and GetSlotIcon gives an empty sprite.
        if (slotAtlasBundle)
            slotIcons = std::make_shared<Atlas>(slotAtlasBundle->LoadAtlas(slotAtlasBundle->Name()));
    }

    EpisodeData Episode() const {
        // The episode's document is also stored under the bundle's own name.
        const XmlNode root = bundle.LoadXml(bundle.Name());
        EpisodeData episode;
        Read(root, "episodeNo", episode.episodeNo);
        Read(root, "episodeSubNo", episode.episodeSubNo);
        Read(root, "episodeLocationType", episode.episodeLocationType);
        episode.spriteMainBG = pictures->Find(root.Get("spriteMainBG"));
        episode.blutprintImg = pictures->Find(root.Get("blutprintImg"));
        episode.ingameBG = pictures->Find(root.Get("ingameBG"));
        episode.cutscenePrologue = ReadCutscene(root.Child("cutscenePrologue"));
        episode.cutsceneEpilogue = ReadCutscene(root.Child("cutsceneEpilogue"));
        for (const XmlNode& child : root.children) {
            // Other children, such as the cutscenes, are skipped here. Slots are added in document
            // order, which must follow their numbers, because EpisodeData finds a slot by its
            // index.
            if (child.name == "DecorationItemSlot") episode.Add(Slot(child));
        }
        return episode;
    }

private:
    DecorationItemSlot Slot(const XmlNode& node) const {
        // The version and the player's choice are not read, so a new slot starts at version 0 and
        // unbuilt until EpisodeData updates it.
        DecorationItemSlot slot;
        Read(node, "slotID", slot.slotID);
        Read(node, "itemName", slot.itemName);
        Read(node, "slotCategory", slot.slotCategory);
        Read(node, "slotType", slot.slotType);
        Read(node, "iconPos", slot.iconPos);
        Read(node, "price", slot.price);
        Read(node, "layerPriority", slot.layerPriority);
        Read(node, "priority_1", slot.priority_1);
        Read(node, "priority_2", slot.priority_2);
        Read(node, "hasDefaultImage", slot.hasDefaultImage);
        slot.cutscene = ReadCutscene(node.Child("cutscene"));
        slot.slotAtlas = slotIcons;
        slot.episodeAtlas = pictures;
        for (const XmlNode& child : node.children) {
            if (child.name == "DecorationItemDetail") slot.itemList.push_back(Item(child));
        }
        return slot;
    }

    DecorationItemDetail Item(const XmlNode& node) const {
        DecorationItemDetail item;
        Read(node, "itemID", item.itemID);
        Read(node, "spriteName", item.spriteName);
        // The attribute names a second document in the same bundle, whose sprites come from the
        // episode's pictures. Without it the template stays empty, which marks the variant as not
        // animated.
        if (const std::string* name = node.Find("prefItem")) {
            item.prefItem = Template(*name, bundle.LoadXml(*name), *pictures);
        }
        return item;
    }

    AssetBundle& bundle;
    std::shared_ptr<const Atlas> pictures;
    std::shared_ptr<const Atlas> slotIcons;
};

}  // namespace

std::shared_ptr<EpisodeData> ReadEpisode(AssetBundle* bundle, AssetBundle* slotAtlasBundle) {
    try {
        // Throwing here sends a missing bundle down the same path as a broken one: an error line
        // and null.
        if (!bundle) throw AssetError("there is no bundle");
        return std::make_shared<EpisodeData>(Reader(*bundle, slotAtlasBundle).Episode());
    } catch (const std::exception& error) {
        // Whatever is wrong with downloaded content, the lobby can go on without it.
        Log::Error(std::string("Cannot read the episode: ") + error.what());
        return {};
    }
}

}  // namespace solvanta
