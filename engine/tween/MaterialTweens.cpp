/*
 * Builds tweens that read and write one material property through a captured raw pointer, so the
 * material must stay alive for as long as the tween can run.
 */
#include "engine/tween/MaterialTweens.h"

namespace engine {

ValueTween<float>& DOFloat(UIMaterial& m, int id, float end, float d) {
  UIMaterial* p = &m;
  auto& t = Tweens::To<float>([p, id] { return p->GetFloat(id); }, [p, id](const float& v) { p->SetFloat(id, v); },
                              end, d);
  t.SetTarget(&m);
  return t;
}

ValueTween<glm::vec4>& DOColor(UIMaterial& m, int id, glm::vec4 end, float d) {
  UIMaterial* p = &m;
  auto& t = Tweens::To<glm::vec4>([p, id] { return p->GetColor(id); },
                                  [p, id](const glm::vec4& v) { p->SetColor(id, v); }, end, d);
  t.SetTarget(&m);
  return t;
}

// The target stays image.material, so killing by target takes the material's address, not the
// image's.
ValueTween<float>& DOMaterialFloat(Image& image, int id, float end, float d) {
  auto& t = DOFloat(image.material, id, end, d);
  // The link stops the tween once the image is destroyed, before p could be used dangling.
  t.SetLink(image);
  return t;
}

ValueTween<glm::vec4>& DOMaterialColor(Image& image, int id, glm::vec4 end, float d) {
  auto& t = DOColor(image.material, id, end, d);
  t.SetLink(image);
  return t;
}

}  // namespace engine
