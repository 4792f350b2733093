#!/usr/bin/env python3
"""Packs content/episodes into the bundles, texts and thumbnails that the game downloads.

The source format is described in docs/content.md.
"""

import argparse
import copy
import csv
import hashlib
import io
import json
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
EPISODES = ROOT / "content/episodes"
SHARED = EPISODES / "shared"
CAST = ROOT / "assets/art/cast/cast.svg"
EVENT_CAST = SHARED / "event-cast.svg"
DEFAULT_TEXT = ROOT / "assets/text/episodes.csv"

VERSION = 1
DEFAULT_TEXT_CODE = 10000
FIRST_INTEGRATED_CODE = 20011
LAST_CAREER_NUMBER = 2000
PACKAGED_EPISODES = (10011, 10012)
DEMOLITION = 1
VARIANTS = ("variant-1", "variant-2", "variant-3")
ICON_ROUNDING = 28
THUMBNAIL_SIZE = (768, 432)
BLUEPRINT_DENSITY = 0.75


class ContentError(Exception):
    """A source that the game could not use."""


@dataclass(frozen=True)
class ContentSet:
    """One of the two trees on the content host."""

    root: str
    bundle_folder: str
    suffix: str
    thumbnail_type: str

    def bundle(self, share, name):
        return self._data(share) / self.bundle_folder / f"2020_{VERSION}" / name

    def text(self, share, code):
        return self._data(share) / f"Language/Real/{VERSION}/{code}.csv"

    def thumbnail(self, share, code):
        return self._data(share) / f"EpisodeSelectImages/Real/{VERSION}/Img_episode_{code}.{self.thumbnail_type}"

    def _data(self, share):
        return share / "content/cdn" / self.root / "episode_data"


LEGACY = ContentSet("solvanta_life", "AssetBundleFiles/Real/android", "", "jpg")
INTEGRATED = ContentSet("tressmoor_life", "android", "_intergrated", "png")
SLOT_ATLAS = "episodeslotatlas"
CHARACTER_ATLAS = "cutscenecharacteratlas"


@dataclass(frozen=True)
class Box:
    """A rectangle in the background's pixels, y down."""

    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def parse(text):
        return Box(*map(float, text.split()))

    def centred_on(self, x, y):
        """The smallest box around this one whose centre is the given point."""
        half_width = max(x - self.x, self.x + self.width - x)
        half_height = max(y - self.y, self.y + self.height - y)
        return Box(x - half_width, y - half_height, 2 * half_width, 2 * half_height)

    def __str__(self):
        return f"{self.x:g} {self.y:g} {self.width:g} {self.height:g}"


BACKGROUND = Box(0, 0, 1920, 1440)
SCREEN = Box(0, 180, 1920, 1080)
ICON = Box(0, 0, 200, 200)


def markup(elements):
    return "".join(ET.tostring(element, encoding="unicode") for element in elements)


class Drawing:
    """An SVG source. With a prefix on its ids, it can share a document with others."""

    def __init__(self, file, prefix=""):
        text = re.sub(r' xmlns="[^"]*"', "", file.read_text(encoding="utf-8"))
        own = set(re.findall(r' id="([^"]+)"', text))
        text = re.sub(r'( id="|href="#|url\(#)([\w-]+)', lambda m: m[1] + prefix * (m[2] in own) + m[2], text)
        try:
            self.root = ET.fromstring(text)
        except ET.ParseError as error:
            raise ContentError(f"{file}: {error}") from error
        self.prefix = prefix
        self.defs = markup(self.root.findall("defs"))
        self.body = markup(child for child in self.root if child.tag != "defs")
        self.symbols = self.root.findall("symbol")

    def layer(self, name):
        """The top-level group of that id; empty when there is none."""
        return markup(self.root.findall(f"g[@id='{self.prefix}{name}']"))


def svg(box, body, size=None, density=1):
    """A document that shows one box of the body, with the shared paints and props at hand."""
    width, height = size or (box.width, box.height)
    library = "".join(Drawing(SHARED / file).defs for file in ("paints.svg", "props.svg"))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}" width="{width:g}" height="{height:g}"'
        f' data-scale="{density}">{library}'
        f'<g stroke-width="3" stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>'
    )


class Slot:
    """A decoration slot of episode.xml with its drawing."""

    def __init__(self, element, folder):
        self.element = element
        self.id = self.number("slotID")
        self.is_demolition = self.number("slotCategory") == DEMOLITION
        self.art = Drawing(folder / "art" / f"{element.get('art')}.svg", prefix=f"slot{self.id}-")
        self.box = Box.parse(self.art.root.get("viewBox"))
        self.default = self.art.layer("default")
        # A demolition is bought as an item too, one that has no picture.
        self.variants = [""] if self.is_demolition else [self.art.layer(name) for name in VARIANTS]
        self.item_ids = [self.id * 10 + number for number in range(1, len(self.variants) + 1)]

    def number(self, attribute):
        return int(self.element.attrib[attribute])

    def look(self, variant):
        """What the slot shows with that variant built; -1 is unbuilt."""
        if variant < 0:
            return self.default
        return "" if self.is_demolition else self.variants[variant]

    def pictures(self):
        x, y = map(float, self.element.get("iconPos").split())
        # The game centres a slot's picture on its icon.
        frame = self.box.centred_on(BACKGROUND.width / 2 + x, BACKGROUND.height / 2 - y)
        for picture_id, layer in zip([self.id * 10, *self.item_ids], [self.default, *self.variants]):
            if layer:
                yield f"{picture_id}_img", svg(frame, self.art.defs + layer)

    def icons(self):
        for item_id, variant in zip(self.item_ids, self.variants):
            if variant:
                yield f"{item_id}_icon", self._icon(self.art.defs + variant)

    def _icon(self, body):
        if "data-icon" not in self.art.root.attrib:
            return svg(self.box, body, (ICON.width, ICON.height))
        crop = Box.parse(self.art.root.get("data-icon"))
        fit = f"scale({ICON.width / crop.width} {ICON.height / crop.height}) translate({-crop.x} {-crop.y})"
        tile = f'<rect width="100%" height="100%" rx="{ICON_ROUNDING}"/>'
        backdrop = self.art.root.get("data-icon-backdrop", "none")
        swatch = f'<clipPath id="swatch">{tile}</clipPath><g fill="{backdrop}">{tile}</g>'
        return svg(ICON, f'{swatch}<g clip-path="url(#swatch)"><g transform="{fit}">{body}</g></g>')

    def record(self):
        record = copy.deepcopy(self.element)
        del record.attrib["art"]
        record.attrib.update(
            slotType="0",
            hasDefaultImage="true" if self.default else "false",
            slotAtlas=SLOT_ATLAS,
            episodeAtlas="pictures",
        )
        for item_id in self.item_ids:
            ET.SubElement(record, "DecorationItemDetail", itemID=str(item_id), spriteName=f"{item_id}_img")
        return record

    def summary(self):
        fields = ("slotID", "price", "priority_1", "priority_2", "slotCategory")
        return {field: self.number(field) for field in fields} | {"itemIDs": self.item_ids}


class Episode:
    """One folder of content/episodes."""

    def __init__(self, code):
        self.code = code
        self.folder = EPISODES / str(code)
        self.story = self.folder / "story.csv"
        self.root = ET.parse(self.folder / "episode.xml").getroot()
        self.slots = [Slot(element, self.folder) for element in self.root.findall("DecorationItemSlot")]
        self.background = Drawing(self.folder / "art/background.svg", prefix="background-")

        self.number, self.sub_number = int(self.root.get("episodeNo")), int(self.root.get("episodeSubNo"))
        self.is_career = self.number <= LAST_CAREER_NUMBER
        self.bundle = f"episodedata{self.number:03}-{self.sub_number}"
        self.content_set = INTEGRATED if code >= FIRST_INTEGRATED_CODE else LEGACY

    def problems(self):
        if self.code != self.number * 10 + self.sub_number + (10000 if self.is_career else 0):
            yield "episodeNo and episodeSubNo do not make the folder's code"
        for number, slot in enumerate(self.slots, 1):
            if slot.id != self.code * 100 + number:
                yield f"slot {slot.id} is out of order"
            if slot.element.find("cutscene/CutsceneScript") is None:
                yield f"slot {slot.id} has no cutscene line"
            if slot.is_demolition and not slot.default:
                yield f"slot {slot.id} has nothing to demolish"
            if not slot.is_demolition and not all(slot.variants):
                yield f"slot {slot.id} lacks a variant"

        with self.story.open(encoding="utf-8", newline="") as story:
            terms = {row["Key"] for row in csv.DictReader(story)}
        lines = list(self.root.iter("CutsceneScript"))
        keys = {f"EP{self.code}_Title", f"EP{self.code}_Description"}
        keys |= {slot.element.get("itemName") for slot in self.slots} | {line.get("textKey") for line in lines}
        yield from (f"story.csv lacks {key}" for key in sorted(keys - terms))

        casts = [CAST, EVENT_CAST] if self.content_set == INTEGRATED else [CAST]
        poses = {symbol.get("id") for cast in casts for symbol in Drawing(cast).symbols}
        yield from (f"no pose {pose}" for pose in sorted({line.get("characterType") for line in lines} - poses))

    def scene(self, variant):
        """The whole place, with the same variant built in every slot."""
        slots = sorted(self.slots, key=lambda slot: slot.number("layerPriority"))
        layers = "".join(slot.art.defs + slot.look(variant) for slot in slots)
        return self.background.defs + self.background.body + layers

    def pictures(self):
        yield "background", svg(BACKGROUND, self.background.defs + self.background.body)
        paper = Drawing(SHARED / "blueprint.svg")
        plan = f'{paper.defs}<g filter="url(#tracing)">{self.scene(0)}</g>{paper.body}'
        yield "blueprint", svg(SCREEN, plan, density=BLUEPRINT_DENSITY)
        for slot in self.slots:
            yield from slot.pictures()

    def pages(self):
        """The game decodes a page when it first draws it, so a picture alone on one costs nothing until chosen."""
        yield from ([picture] for picture in self.pictures())
        yield [icon for slot in self.slots for icon in slot.icons()]

    def record(self):
        record = ET.Element("EpisodeData", self.root.attrib, spriteMainBG="background", blutprintImg="blueprint")
        record.extend(self.root.findall("cutscenePrologue") + self.root.findall("cutsceneEpilogue"))
        record.extend(slot.record() for slot in self.slots)
        ET.indent(record)
        return ET.tostring(record, encoding="utf-8")

    def summary(self):
        return {
            "episodeCode": self.code,
            "kind": "career" if self.is_career else "special",
            "slots": [slot.summary() for slot in self.slots],
        }


class Baker:
    """Turns SVG documents into pixels through solvanta-bake."""

    def __init__(self, program):
        self.program = program

    def atlas(self, name, groups):
        """The files of an atlas, by name. A group is pairs of name and document; no two groups share a page."""
        index, files = ET.Element("Atlas"), {}
        with tempfile.TemporaryDirectory() as scratch:
            for number, sprites in enumerate(groups):
                source = Path(scratch, f"{name}-{number}")
                for sprite, document in sprites:
                    write(source / f"{sprite}.svg", document.encode())
                subprocess.run([self.program, "atlas", source, scratch], check=True)
                index.extend(ET.parse(f"{source}.xml").getroot())
            for page in index:
                files[page.get("file")] = Path(scratch, page.get("file")).read_bytes()
        return files | {f"{name}.xml": ET.tostring(index, encoding="utf-8")}

    def image(self, document, out):
        with tempfile.TemporaryDirectory() as scratch:
            source = Path(scratch, "image.svg")
            write(source, document.encode())
            out.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run([self.program, "image", source, out], check=True)


def write(file, data):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(data)


def zipped(entries):
    """Sorted and undated, so that the same sources give the same hash and nobody downloads twice."""
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w") as archive:
        for name, content in sorted(entries.items()):
            method = zipfile.ZIP_STORED if name.endswith(".png") else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name), content, method)
    return data.getvalue()


def pack_episode(options):
    episode, baker = Episode(options.code), Baker(options.baker)
    if problems := list(episode.problems()):
        raise ContentError("\n".join(f"{episode.folder}: {problem}" for problem in problems))

    entries = baker.atlas("pictures", episode.pages()) | {f"{episode.bundle}.xml": episode.record()}
    write(episode.content_set.bundle(options.share, episode.bundle), zipped(entries))
    thumbnail = svg(SCREEN, episode.scene(0), THUMBNAIL_SIZE)
    baker.image(thumbnail, episode.content_set.thumbnail(options.share, episode.code))


def pack_common(options):
    def pack(content_set, name, file, sprite_prefix="", borrowed=""):
        family = Drawing(file)
        sprites = (
            (sprite_prefix + each.get("id"), svg(Box.parse(each.get("viewBox")), borrowed + family.defs + markup(each)))
            for each in family.symbols
        )
        write(content_set.bundle(options.share, name), zipped(Baker(options.baker).atlas(name, [sprites])))

    pack(LEGACY, SLOT_ATLAS, SHARED / "slot-icons.svg")
    pack(LEGACY, CHARACTER_ATLAS, CAST, "character_")
    pack(INTEGRATED, CHARACTER_ATLAS + INTEGRATED.suffix, EVENT_CAST, "character_", Drawing(CAST).defs)


def publish(options):
    share = options.share
    episodes = [Episode(int(file.parent.name)) for file in sorted(EPISODES.glob("*/episode.xml"))]
    bundles = {LEGACY: [SLOT_ATLAS, CHARACTER_ATLAS], INTEGRATED: [CHARACTER_ATLAS + INTEGRATED.suffix]}
    packaged = ["Android", *bundles[LEGACY]]

    write(LEGACY.text(share, DEFAULT_TEXT_CODE), DEFAULT_TEXT.read_bytes())
    for episode in episodes:
        bundles[episode.content_set].append(episode.bundle)
        write(episode.content_set.text(share, episode.code), episode.story.read_bytes())
        if episode.code in PACKAGED_EPISODES:
            packaged.append(episode.bundle)
            write(share / f"text/story-{episode.code}.csv", episode.story.read_bytes())

    for content_set, names in bundles.items():
        hashes = {name: hashlib.sha256(content_set.bundle(share, name).read_bytes()).hexdigest() for name in names}
        manifest = "".join(f"{name} {digest[:32]}\n" for name, digest in hashes.items())
        write(content_set.bundle(share, "Android" + content_set.suffix), zipped({"assetbundlemanifest": manifest}))

    for name in packaged:
        write(share / "AssetBundleFiles/Android" / name, LEGACY.bundle(share, name).read_bytes())
    write(share / "content/episodes.json", json.dumps([episode.summary() for episode in episodes]).encode())


def preview(options):
    episode, baker = Episode(options.code), Baker(options.baker)
    for variant, name in enumerate(("default", *VARIANTS), -1):
        baker.image(svg(SCREEN, episode.scene(variant)), options.folder / f"{episode.code}-{name}.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--baker", default=ROOT / "build/release/bin/solvanta-bake", help="path of solvanta-bake")
    commands = parser.add_subparsers(required=True)
    for name, run, summary, arguments in (
        ("episode", pack_episode, "pack an episode's bundle and thumbnail", {"code": int, "share": Path}),
        ("common", pack_common, "pack the slot icons and the characters", {"share": Path}),
        ("publish", publish, "write texts, manifests and packaged copies for what is packed", {"share": Path}),
        ("preview", preview, "draw an episode unbuilt and with each variant", {"code": int, "folder": Path}),
    ):
        command = commands.add_parser(name, help=summary)
        command.set_defaults(run=run)
        for argument, kind in arguments.items():
            command.add_argument(argument, type=kind)

    options = parser.parse_args()
    try:
        options.run(options)
    except (ContentError, ET.ParseError, OSError, subprocess.CalledProcessError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
