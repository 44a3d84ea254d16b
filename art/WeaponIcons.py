# Icons drawn from the weapon models (run after Weapons.py; scripts/art runs icon scripts
# last): a silhouette of each weapon, seen from its right side, white with a dark rim on a
# clear background (content/resources/textures/icons/Weapon<Name>.png), and the store's
# icons of the weapon finishes in their colours (textures/store/items/<Name>.png).
# `-- --colour DIR` renders the weapons in their colours into DIR instead, to look at them.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import numpy  # noqa: E402
from mathutils import Vector  # noqa: E402

import lowpoly as lp  # noqa: E402
from Weapons import FINISHES  # noqa: E402

# Blender 3.4's glTF importer still uses this alias, which newer numpy removed.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

WEAPONS = ["WeaponAxe", "WeaponCrossbow", "WeaponPirateShotgun", "WeaponM1", "WeaponM4A1", "WeaponMinigun",
           "WeaponRocketGun"]
FROM_ABOVE = {"WeaponCrossbow"}  # its bow reads only from above
ICONS = os.path.join(lp.ROOT, "content", "resources", "textures", "icons")
STORE_ICONS = os.path.join(lp.ROOT, "content", "resources", "textures", "store", "items")


def load(name):
    lp.reset()
    bpy.ops.import_scene.gltf(filepath=os.path.join(lp.MODELS, name + ".glb"))
    return [o for o in bpy.context.scene.objects if o.type == "MESH"]


def bounds(objects):
    lo, hi = Vector((1e9,) * 3), Vector((-1e9,) * 3)
    for o in objects:
        for c in o.bound_box:
            w = o.matrix_world @ Vector(c)
            lo = Vector(map(min, lo, w))
            hi = Vector(map(max, hi, w))
    return lo, hi


def flat(name, rgb):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nodes = mat.node_tree.nodes
    nodes.clear()
    emit = nodes.new("ShaderNodeEmission")
    emit.inputs["Color"].default_value = (*rgb, 1)
    out = nodes.new("ShaderNodeOutputMaterial")
    mat.node_tree.links.new(emit.outputs[0], out.inputs[0])
    return mat


def rim_compositing(scene):
    """White shape inside a dark rim grown from its alpha."""
    scene.use_nodes = True
    tree = scene.node_tree
    tree.nodes.clear()
    layers = tree.nodes.new("CompositorNodeRLayers")
    grow = tree.nodes.new("CompositorNodeDilateErode")
    grow.mode = "DISTANCE"
    grow.distance = 6
    mix = tree.nodes.new("CompositorNodeMixRGB")
    mix.inputs[1].default_value = (0.07, 0.07, 0.09, 1)
    mix.inputs[2].default_value = (1, 1, 1, 1)
    alpha = tree.nodes.new("CompositorNodeSetAlpha")
    out = tree.nodes.new("CompositorNodeComposite")
    tree.links.new(layers.outputs["Alpha"], grow.inputs[0])
    tree.links.new(layers.outputs["Alpha"], mix.inputs[0])
    tree.links.new(mix.outputs[0], alpha.inputs["Image"])
    tree.links.new(grow.outputs[0], alpha.inputs["Alpha"])
    tree.links.new(alpha.outputs[0], out.inputs["Image"])


def render(objects, path, colour, angle, top, size=256):
    scene = bpy.context.scene
    lo, hi = bounds(objects)
    centre, extent = (lo + hi) / 2, hi - lo
    cam_data = bpy.data.cameras.new("Cam")
    cam_data.type = "ORTHO"
    cam = bpy.data.objects.new("Cam", cam_data)
    scene.collection.objects.link(cam)
    if top:  # from above, barrel to the right
        cam_data.ortho_scale = max(extent.x, extent.y) * 1.18
        cam.location = centre + Vector((0, 0, 10))
        cam.rotation_euler = (0, 0, math.radians(-90))
    else:  # from the weapon's right (Blender -X after the exporter's mirror), barrel to the right
        cam_data.ortho_scale = max(extent.y, extent.z) * 1.18
        a = math.radians(angle)
        cam.location = centre + Vector((-10 * math.cos(a), 10 * math.sin(a), 0))
        cam.rotation_euler = (math.radians(90), 0, math.radians(-90) - a)
    scene.camera = cam
    scene.render.engine = "CYCLES"
    scene.cycles.samples = 16 if colour else 4
    scene.cycles.use_denoising = False
    scene.render.resolution_x = size
    scene.render.resolution_y = size
    scene.render.film_transparent = True
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.view_settings.view_transform = "Standard"
    if colour:
        world = bpy.data.worlds.new("World")
        world.use_nodes = True
        world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.9, 0.9, 0.95, 1)
        world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.7
        scene.world = world
        sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
        sun.data.energy = 3
        sun.rotation_euler = (math.radians(40), math.radians(-30), math.radians(-60))
        scene.collection.objects.link(sun)
    else:
        white = flat("White", (1, 1, 1))
        for o in objects:
            o.data.materials.clear()
            o.data.materials.append(white)
        rim_compositing(scene)
    scene.render.filepath = path
    bpy.ops.render.render(write_still=True)
    print("art: wrote " + os.path.relpath(path, lp.ROOT))


def main():
    args = lp.arguments()
    colour = "--colour" in args
    out = args[args.index("--colour") + 1] if colour else ICONS
    os.makedirs(out, exist_ok=True)
    for name in WEAPONS:
        objects = load(name)
        render(objects, os.path.join(out, name + ".png"), colour, 20 if colour else 0, name in FROM_ABOVE)
    if colour:
        return
    for name, _, _ in FINISHES:
        objects = load("Finish" + name)
        render(objects, os.path.join(STORE_ICONS, name + ".png"), True, 0, False, size=128)


main()
