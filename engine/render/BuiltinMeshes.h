#pragma once
// The shapes every scene can name: "Cube" (1 m), "Sphere" (1 m across), "Cylinder" and
// "Capsule" (1 m across, 2 m tall), "Plane" (10 m square, facing up), "Quad" (1 m square,
// facing -Z so a camera looking forward sees it).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Shared (one per engine, in its AssetCache): do not edit; copy it first. Null for an unknown name.
std::shared_ptr<Mesh> BuiltinMesh(const std::string& shapeName);
const std::vector<std::string>& BuiltinMeshNames();

}  // namespace engine
