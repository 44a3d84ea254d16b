#pragma once
// Tweens of a material's named properties. The target is the material; link the tween to
// the material's owner (SetLink) when the owner may be destroyed first, as the Image
// overloads do.
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

ValueTween<float>& DOFloat(UIMaterial& m, int propertyId, float end, float duration);
ValueTween<glm::vec4>& DOColor(UIMaterial& m, int propertyId, glm::vec4 end, float duration);
// On an image's own material, linked to the image.
ValueTween<float>& DOMaterialFloat(Image& image, int propertyId, float end, float duration);
ValueTween<glm::vec4>& DOMaterialColor(Image& image, int propertyId, glm::vec4 end, float duration);

}  // namespace engine
