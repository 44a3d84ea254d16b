#!/usr/bin/env python3
"""Builds the store and the leaderboard from the item, league and opponent lists here:
the item models (prefabs of built-in shapes), their icons and the screens' pictures
(PNGs), the StoreReferences asset, the store screen, its 3D preview rig, the leaderboard
screen and its data assets. Run from anywhere; it writes into content/."""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import pictures as P  # noqa: E402
from items import SLEEVES, WEAPONS  # noqa: E402

CONTENT = os.path.join(HERE, "..", "..", "content")
TEX = "textures/store"
UNLOCK_PRICE = 1000
MONEY_REWARD = 500


def out(*parts):
    path = os.path.join(CONTENT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def write_json(data, *parts):
    with open(out(*parts), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# --- scene objects with references resolved to id paths --------------------------------

class Node:
    def __init__(self, name, ui=True, id=None, active=True, layer=None, **rect):
        self.name, self.ui, self.id, self.active, self.layer = name, ui, id, active, layer
        self.rect = rect
        self.transform = None
        self.components = []
        self.children = []
        self.parent = None
        self.prefab = None

    def add(self, child):
        child.parent = self
        self.children.append(child)
        return child

    def comp(self, type_, **fields):
        c = {"type": type_}
        c.update(fields)
        self.components.append(c)
        return self

    def path(self):
        ids = []
        n = self
        while n.parent is not None:
            if n.id:
                ids.append(n.id)
            n = n.parent
        return "/".join(reversed(ids))

    def to_json(self):
        if self.parent is None:
            self.name_referenced()
        if self.prefab:
            j = {"prefab": self.prefab, "name": self.name}
            if self.id:
                j["id"] = self.id
            if self.transform:
                j["transform"] = self.transform
            if not self.active:
                j["active"] = False
            return j
        j = {"name": self.name}
        if self.id:
            j["id"] = self.id
        if self.layer:
            j["layer"] = self.layer
        elif self.ui:
            j["layer"] = "UI"
        if not self.active:
            j["active"] = False
        if self.ui:
            j["rectTransform"] = self.rect
        elif self.transform:
            j["transform"] = self.transform
        if self.components:
            j["components"] = [resolve(c) for c in self.components]
        if self.children:
            j["children"] = [c.to_json() for c in self.children]
        return j


    def name_referenced(self):
        """Gives every referenced object an id (paths only count objects with ids)."""
        def visit(v):
            if isinstance(v, Ref):
                if not v.node.id:
                    v.node.id = "".join(ch for ch in v.node.name.lower() if ch.isalnum())
            elif isinstance(v, dict):
                for x in v.values():
                    visit(x)
            elif isinstance(v, list):
                for x in v:
                    visit(x)
        for c in self.components:
            visit(c)
        for ch in self.children:
            ch.name_referenced()


class Ref:
    def __init__(self, node, component=None):
        self.node, self.component = node, component


def resolve(value):
    if isinstance(value, Ref):
        r = {"ref": value.node.path()}
        if value.component:
            r["component"] = value.component
        return r
    if isinstance(value, dict):
        return {k: resolve(v) for k, v in value.items()}
    if isinstance(value, list):
        return [resolve(v) for v in value]
    return value


def stretch(**extra):
    r = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    r.update(extra)
    return r


def at(x, y, w, h, **extra):
    r = {"anchoredPosition": [x, y], "sizeDelta": [w, h]}
    r.update(extra)
    return r


def label(name, text, size, x=0, y=0, w=400, h=100, color=(1, 1, 1, 1), align=None, font="DejaVuSans-Bold"):
    n = Node(name, **at(x, y, w, h))
    fields = {"text": text, "fontSize": size, "raycastTarget": False, "color": list(color), "font": font}
    if align:
        fields["alignment"] = align
    return n.comp("Label", **fields)


def image(name, sprite=None, color=(1, 1, 1, 1), raycast=False, **rect):
    n = Node(name, **rect)
    fields = {"color": list(color), "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return n.comp("Image", **fields)


# --- pictures --------------------------------------------------------------------------

def make_pictures():
    c = P.Canvas(128, 128)
    c.rounded_rect(2, 2, 126, 126, 22, (1, 1, 1, 1))
    c.save(out("resources", TEX, "Card.png"))

    c = P.Canvas(128, 128)
    outer = P.rounded_rect_points(0, 0, 128, 128, 24)
    inner = list(reversed(P.rounded_rect_points(10, 10, 118, 118, 16)))
    c.polygons([outer, inner], (1, 0.85, 0.2, 1))
    c.save(out("resources", TEX, "Stroke.png"))

    c = P.Canvas(64, 64)
    c.disc(32, 32, 30, (0.2, 0.8, 0.3, 1))
    c.polygon([(16, 33), (22, 27), (29, 34), (44, 18), (50, 24), (29, 45)], (1, 1, 1, 1))
    c.save(out("resources", TEX, "Check.png"))

    c = P.Canvas(64, 64)
    c.disc(32, 32, 30, (0.95, 0.2, 0.2, 1))
    c.rounded_rect(28, 12, 36, 40, 4, (1, 1, 1, 1))
    c.disc(32, 49, 5, (1, 1, 1, 1))
    c.save(out("resources", TEX, "Warning.png"))

    c = P.Canvas(64, 64)
    shackle_out = [(32 + 16 * math.cos(math.radians(a)), 28 - 18 * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    shackle_in = [(32 + 9 * math.cos(math.radians(a)), 28 - 11 * math.sin(math.radians(a))) for a in range(180, -1, -10)]
    c.polygon(shackle_out + [(16, 34), (23, 34)] + shackle_in + [(41, 34), (48, 34)], (0.9, 0.9, 0.95, 1))
    c.rounded_rect(10, 28, 54, 60, 6, (1, 0.8, 0.25, 1))
    c.disc(32, 42, 5, (0.35, 0.25, 0.1, 1))
    c.polygon([(30, 44), (34, 44), (35, 53), (29, 53)], (0.35, 0.25, 0.1, 1))
    c.save(out("resources", TEX, "Lock.png"))

    c = P.Canvas(96, 64)
    c.rounded_rect(2, 2, 94, 62, 14, (1, 1, 1, 1))
    c.polygon([(38, 16), (38, 48), (64, 32)], (0.85, 0.25, 0.55, 1))
    c.save(out("resources", TEX, "Ad.png"))

    c = P.Canvas(96, 64)
    c.rounded_rect(4, 10, 92, 54, 8, (0.3, 0.75, 0.35, 1))
    c.rounded_rect(10, 16, 86, 48, 5, (0.45, 0.88, 0.45, 1))
    c.disc(48, 32, 11, (0.3, 0.75, 0.35, 1))
    c.save(out("resources", TEX, "Money.png"))

    c = P.Canvas(128, 128)
    c.polygon([(64, 8), (118, 64), (86, 64), (86, 120), (42, 120), (42, 64), (10, 64)], (0.35, 0.95, 0.4, 1))
    c.save(out("resources", TEX, "Arrow.png"))

    c = P.Canvas(64, 64)
    c.polygon(P.star_points(32, 34, 30, 13), (1, 0.85, 0.2, 1))
    c.save(out("resources", TEX, "Star.png"))

    c = P.Canvas(128, 128)
    # A shopping bag: the store button's picture.
    c.rounded_rect(18, 40, 110, 118, 12, (1, 0.75, 0.2, 1))
    handle_out = [(64 + 28 * math.cos(math.radians(a)), 44 - 30 * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    handle_in = [(64 + 19 * math.cos(math.radians(a)), 44 - 21 * math.sin(math.radians(a))) for a in range(180, -1, -10)]
    c.polygon(handle_out + [(36, 44), (45, 44)] + handle_in + [(83, 44), (92, 44)], (0.95, 0.55, 0.1, 1))
    c.polygon(P.star_points(64, 80, 24, 10), (1, 1, 1, 1))
    c.save(out("resources", TEX, "Shop.png"))


# --- item models -----------------------------------------------------------------------

def model_prefab(name, parts, tilt):
    """parts: built-in shapes, or the name of a model in content/models."""
    root = Node(name, ui=False, layer="Preview")
    root.comp("ContentAnimation", rotateSpeed=45)
    model = root.add(Node("Model", ui=False, layer="Preview"))
    model.transform = {"rotation": list(tilt)}
    if isinstance(parts, str):
        n = model.add(Node(parts, ui=False, layer="Preview"))
        n.transform = {"position": list(MODEL_OFFSET)}
        n.comp("MeshFilter", mesh="models/" + parts)
        n.comp("MeshRenderer")
        return root.to_json()
    for i, p in enumerate(parts):
        n = model.add(Node("%s%d" % (p["shape"], i), ui=False, layer="Preview"))
        n.transform = {"position": list(p["position"]), "rotation": list(p["rotation"]), "scale": list(p["scale"])}
        n.comp("MeshFilter", mesh=p["shape"])
        n.comp("MeshRenderer", materials=[{"shader": "Lit", "properties": {"_Color": list(p["color"]), "_Glossiness": 0.3}}])
    return root.to_json()


MODEL_OFFSET = (0, 0, -0.48)  # a finish model's grip sits behind its middle
TABS = [
    # (title, type, items, tilt of the model, worn materials); a model's name instead of
    # parts means the model and its icon come from art/ (Weapons.py, WeaponIcons.py)
    ("SLEEVES", "OnlyWithCurrency", [(n, [c], parts) for n, c, parts in SLEEVES], (0, 0, -20), ["Sleeve"]),
    ("WEAPONS", "OnlyWithRewarded", [(n, c, "Finish" + n) for n, c, _ in WEAPONS], (0, 90, 0), ["DarkSteel", "Steel"]),
]


def make_items():
    clusters = []
    for t, (title, kind, items, tilt, worn) in enumerate(TABS):
        objects = []
        for name, colors, parts in items:
            write_json(model_prefab(name, parts, tilt), "prefabs", "store", "items", name + ".json")
            if not isinstance(parts, str):
                # The icon shows the model as the preview does, tilted.
                canvas = P.render_model(parts, size=128, root_rotation=tilt)
                canvas.save(out("resources", TEX, "items", name + ".png"))
            objects.append({"sprite": "%s/items/%s" % (TEX, name), "model": "prefabs/store/items/%s.json" % name,
                            "wornColors": [list(c) for c in colors]})
        clusters.append({"unlockableClusterType": kind, "sprite": "%s/items/%s" % (TEX, items[0][0]),
                         "_clusterObjects": objects, "wornMaterials": worn})
    write_json({"type": "StoreReferencesSO", "clusters": clusters}, "resources", "StoreReferences.json")
    return clusters


# --- the store screen and its preview ----------------------------------------------------

BG = (0.09, 0.1, 0.2, 1)
PANEL = (0.16, 0.19, 0.36, 1)


def button(name, color, x, y, w, h, id=None, sprite=TEX + "/Card"):
    n = Node(name, id=id, **at(x, y, w, h))
    n.comp("Image", sprite=sprite, color=list(color))
    n.comp("Button")
    return n


def make_store(clusters):
    store = Node("Store", id="store", active=False, **stretch())
    store.comp("Image", color=list(BG))
    store.comp("CanvasGroup")
    store.comp("StoreColors", clusterSelectedColor=[1, 0.78, 0.2, 1], clusterUnlockedColor=[0.32, 0.36, 0.6, 1])

    store.add(label("Title", "STORE", 96, 0, 850, 700, 130))
    back = store.add(button("BackButton", (0.85, 0.25, 0.3, 1), -400, 850, 200, 120, id="back"))
    back.add(label("Text", "BACK", 48, w=200, h=120))

    frame = store.add(image("PreviewFrame", TEX + "/Card", PANEL, **at(0, 555, 520, 520)))
    frame.add(Node("3DContentRndImage", **stretch(sizeDelta=[-30, -30]))).comp("RawImage", color=[1, 1, 1, 1], raycastTarget=False).comp("RenderTextureController")

    tabs = store.add(Node("Tabs", **at(0, 215, 900, 120)))
    contents = store.add(Node("TabContents", **at(0, -185, 660, 660)))
    tab_nodes = []
    for t, cluster in enumerate(clusters):
        title = TABS[t][0]
        tab = tabs.add(Node("Tab (%d)" % (t + 1), id="tab%d" % (t + 1), **at(-225 + 450 * t, 0, 420, 120)))
        tab.comp("Image", sprite=TEX + "/Card", color=[1, 1, 1, 1])
        tab.comp("Button", disabledColor=[1, 1, 1, 1])
        tab.add(image("Icon", cluster["sprite"], **at(-140, 0, 110, 110)))
        tab.add(label("Text", title, 46, 55, 0, 280, 100))
        lock = tab.add(image("Lock", TEX + "/Lock", id="lock", active=False, **at(170, 40, 64, 64)))
        badge = tab.add(image("Badge", TEX + "/Warning", id="badge", active=False, **at(190, 55, 56, 56)))
        tab.comp("UnlockableCluster", unlockableClusterType=cluster["unlockableClusterType"], status="Unlocked",
                 lockedIcon=Ref(lock), notificationBadge=Ref(badge))
        tab_nodes.append(tab)

        panel = contents.add(Node("Panel (%d)" % (t + 1), active=False, **stretch()))
        panel.comp("GridLayoutGroup", cellSize=[200, 200], spacing=[20, 20], constraint="FixedColumnCount",
                   constraintCount=3, childAlignment="MiddleCenter")
        for i, item in enumerate(cluster["_clusterObjects"]):
            cell = panel.add(Node("Item (%d)" % (i + 1), id="item%d_%d" % (t + 1, i + 1), **at(0, 0, 200, 200)))
            cell.comp("Image", sprite=TEX + "/Card", color=[1, 1, 1, 1])
            # The store colours its items and tabs by their state itself.
            cell.comp("Button", disabledColor=[1, 1, 1, 1])
            cell.add(image("SelectedStroke", TEX + "/Stroke", active=False, **stretch(sizeDelta=[12, 12])))
            icon = cell.add(image("Icon", item["sprite"], id="icon", **at(0, 0, 172, 172)))
            check = cell.add(image("SelectedBadge", TEX + "/Check", id="check", active=False, **at(74, 74, 60, 60)))
            padlock = cell.add(image("Lock", TEX + "/Lock", id="padlock", active=i != 0, **at(66, 66, 56, 56)))
            cell.comp("Unlockable", status="Selected" if i == 0 else "Locked", icon=Ref(icon, "Image"),
                      selectedBadge=Ref(check), lockMark=Ref(padlock))

    purchase = store.add(button("RandomPurchaseUnlock", (0.25, 0.72, 0.35, 1), -190, -620, 560, 160, id="purchase"))
    purchase.add(label("Text", "UNLOCK RANDOM", 44, 0, 30, 540, 70))
    purchase.add(image("Money", TEX + "/Money", **at(-60, -35, 72, 48)))
    purchase.add(label("Price", str(UNLOCK_PRICE), 50, 45, -35, 160, 70))
    rewarded = store.add(button("RandomRewardedUnlock", (0.55, 0.3, 0.85, 1), -190, -620, 560, 160, id="rewarded"))
    rewarded.add(label("Text", "UNLOCK RANDOM", 44, 0, 30, 540, 70))
    rewarded.add(image("Ad", TEX + "/Ad", **at(0, -35, 84, 56)))
    money = store.add(button("GetRewardedMoney", (1, 0.6, 0.15, 1), 305, -620, 370, 160, id="money"))
    money.add(image("Money", TEX + "/Money", **at(-95, 30, 72, 48)))
    money.add(label("Text", "+%d" % MONEY_REWARD, 50, 45, 30, 200, 70))
    money.add(image("Ad", TEX + "/Ad", **at(0, -38, 84, 56)))

    store.comp("StoreSystem", unlockPrice=UNLOCK_PRICE, playerMoneyRewardAmount=MONEY_REWARD,
               randomRewardedUnlockButton=Ref(rewarded, "Button"), randomPurchaseUnlockButton=Ref(purchase, "Button"),
               getRewardedMoneyButton=Ref(money, "Button"), backButton=Ref(back, "Button"),
               canvasGroup=Ref(store, "CanvasGroup"),
               unlockableClusters=[Ref(t, "UnlockableCluster") for t in tab_nodes])
    # The StoreSystem comes last so that its references see the whole tree; move it first
    # among the components for readers.
    store.components.insert(0, store.components.pop())
    write_json(store.to_json(), "prefabs", "store", "Store.json")


def make_preview(clusters):
    rig = Node("StorePreview", ui=False, layer="Preview")
    rig.transform = {"position": [0, -500, 0]}
    rig.comp("Content3DRenderSystem")
    system = rig.add(Node("ContentRndSystem", ui=False, layer="Preview", active=False))
    cam = system.add(Node("3DContentRndCamera", ui=False, layer="Preview"))
    cam.transform = {"position": [0, 0.45, -6.4], "rotation": [4, 0, 0]}
    cam.comp("Camera", fieldOfView=30, clearFlags="SolidColor", backgroundColor=list(PANEL), cullingMask=["Preview"],
             depth=-10, nearClipPlane=0.5, farClipPlane=30)
    cam.comp("RenderTextureController")
    models = system.add(Node("Models", ui=False, layer="Preview"))
    for t, cluster in enumerate(clusters):
        group = models.add(Node("Tab (%d)" % (t + 1), ui=False, layer="Preview", active=False))
        for i, item in enumerate(cluster["_clusterObjects"]):
            m = group.add(Node("Item (%d)" % (i + 1), ui=False))
            m.prefab = item["model"]
            m.active = i == 0
    write_json(rig.to_json(), "prefabs", "store", "StorePreview.json")
    write_json({"type": "RenderTexture", "width": 512, "height": 512}, "resources", "3DContentRenderTexture.json")


def main():
    make_pictures()
    clusters = make_items()
    make_store(clusters)
    make_preview(clusters)
    import leaderboard
    leaderboard.build(out, write_json, Node, Ref, label, image, button, stretch, at, TEX)


if __name__ == "__main__":
    main()
