# Shared helpers of the model scripts: low-poly parts with flat colours, joined into one
# object per model part and exported as glTF binaries into content/models.
#
# Axes: Blender's, Z up; a model's front faces -Y (the exporter turns that into the game's
# forward). Colours are given as they should look on screen (hex or 0..1 RGB).
import math
import os
import sys

import bmesh
import bpy
import numpy as np
from mathutils import Matrix, Vector

_materials = {}
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODELS = os.path.join(ROOT, "content", "models")
TEXTURES = os.path.join(ROOT, "content", "resources", "textures")


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _materials.clear()


def _linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def color(value):
    if isinstance(value, str):
        value = value.lstrip("#")
        value = tuple(int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return value


def material(name, rgb, alpha=1.0):
    """A flat colour material, shared by name within one model."""
    if name in _materials:
        return _materials[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    r, g, b = color(rgb)
    bsdf.inputs["Base Color"].default_value = (_linear(r), _linear(g), _linear(b), 1.0)
    bsdf.inputs["Roughness"].default_value = 0.8
    bsdf.inputs["Specular"].default_value = 0.2
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    _materials[name] = m
    return m


def _finish(obj, mat, parent, smooth):
    if mat is not None:
        obj.data.materials.append(mat)
    for p in obj.data.polygons:
        p.use_smooth = smooth
    if parent is not None:
        obj.parent = parent
    return obj


def _object(name, build):
    mesh = bpy.data.meshes.new(name)
    bm = bmesh.new()
    build(bm)
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def box(name, size, at=(0, 0, 0), mat=None, parent=None, bevel=0.0, rot=(0, 0, 0), taper=1.0):
    """A box of size (x, y, z) centred at `at`; bevel rounds its edges; taper < 1 narrows
    its top (+Z) face."""
    sx, sy, sz = size

    def build(bm):
        bmesh.ops.create_cube(bm, size=1.0)
        for v in bm.verts:
            f = taper if v.co.z > 0 else 1.0
            v.co = Vector((v.co.x * sx * f, v.co.y * sy * f, v.co.z * sz))
        if bevel > 0:
            bmesh.ops.bevel(bm, geom=list(bm.edges), offset=bevel, segments=1, affect="EDGES")

    obj = _object(name, build)
    obj.location = at
    obj.rotation_euler = [math.radians(a) for a in rot]
    return _finish(obj, mat, parent, False)


def cylinder(name, radius, depth, at=(0, 0, 0), mat=None, parent=None, sides=8, rot=(0, 0, 0), radius2=None,
             smooth=False):
    """Along Z, centred at `at`; radius2 is the top's radius (a cone or frustum)."""

    def build(bm):
        bmesh.ops.create_cone(bm, cap_ends=True, segments=sides, radius1=radius,
                              radius2=radius if radius2 is None else radius2, depth=depth)

    obj = _object(name, build)
    obj.location = at
    obj.rotation_euler = [math.radians(a) for a in rot]
    return _finish(obj, mat, parent, smooth)


def ball(name, radius, at=(0, 0, 0), mat=None, parent=None, detail=1, scale=(1, 1, 1), smooth=False):
    def build(bm):
        bmesh.ops.create_icosphere(bm, subdivisions=detail, radius=radius)
        for v in bm.verts:
            v.co = Vector((v.co.x * scale[0], v.co.y * scale[1], v.co.z * scale[2]))

    obj = _object(name, build)
    obj.location = at
    return _finish(obj, mat, parent, smooth)


def empty(name, at=(0, 0, 0), parent=None, rot=(0, 0, 0)):
    obj = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = at
    obj.rotation_euler = [math.radians(a) for a in rot]
    if parent is not None:
        obj.parent = parent
    return obj


def join(name, parts, parent=None):
    """Merges parts (keeping their materials) into one object named `name`, its origin at
    the first part's parent space origin."""
    bpy.ops.object.select_all(action="DESELECT")
    for p in parts:
        p.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.join()
    obj = bpy.context.view_layer.objects.active
    obj.name = name
    obj.data.name = name
    # Bake the placement into the vertices so the object sits at its parent's origin.
    obj.data.transform(obj.matrix_basis)
    obj.matrix_basis = Matrix.Identity(4)
    if parent is not None:
        obj.parent = parent
    return obj


def export(name):
    """Writes content/models/<name>.glb from everything in the scene."""
    os.makedirs(MODELS, exist_ok=True)
    path = os.path.join(MODELS, name + ".glb")
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_apply=True, export_extras=True,
                              export_yup=True, export_normals=True, export_colors=False, export_cameras=False,
                              export_lights=False, export_animations=False, export_skins=False,
                              export_morph=False, export_materials="EXPORT")
    print("art: wrote " + os.path.relpath(path, ROOT))


def save_texture(name, rgb):
    """Writes content/resources/textures/<name>.png; rgb: rows from the top, float 0..1,
    shape (h, w, 3)."""
    h, w, _ = rgb.shape
    img = bpy.data.images.new(name, width=w, height=h, alpha=False)
    rgba = np.concatenate([np.clip(rgb, 0, 1), np.ones((h, w, 1))], axis=2)
    img.pixels.foreach_set(rgba[::-1].astype(np.float32).ravel())  # Blender's rows go up
    img.filepath_raw = os.path.join(TEXTURES, name + ".png")
    img.file_format = "PNG"
    img.save()
    print("art: wrote " + os.path.relpath(img.filepath_raw, ROOT))


def blotches(rng, h, w, scale, amount):
    """Soft noise: random values blurred by repeated box filters (tiles seamlessly)."""
    n = rng.random((h, w))
    for _ in range(scale):
        n = (n + np.roll(n, 1, 0) + np.roll(n, -1, 0) + np.roll(n, 1, 1) + np.roll(n, -1, 1)) / 5
    n = (n - n.mean()) / (n.std() + 1e-6)
    return n[..., None] * amount


def arguments():
    """Arguments after `--` on blender's command line."""
    return sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
