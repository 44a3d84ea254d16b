// The render module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Components and assets go through different registry templates, so a new render type needs the
// call that matches its kind.
void RegisterRenderTypes() {
  TypeRegistry::RegisterComponent<Camera>();
  TypeRegistry::RegisterComponent<Light>();
  TypeRegistry::RegisterAsset<Material>();
  TypeRegistry::RegisterComponent<MeshFilter>();
  TypeRegistry::RegisterComponent<MeshRenderer>();
  TypeRegistry::RegisterComponent<OutlineEffect>();
  TypeRegistry::RegisterAsset<RenderTexture>();
  // Model takes part through its own static hook instead of a registry template, so changes to how
  // it is registered belong in Model.
  Model::RegisterPrefabSource();
}

}  // namespace engine
