#pragma once
// UIMaterial: a UI graphic's material: the shader the renderer should draw it with and
// its named values (floats and colours). Names map to small integer
// ids once per run (PropertyToID), so per-frame reads and writes do no string work.
//
// Authored as
//   "material": { "shader": "UI/FourCornerGradient", "floats": {"_R": 0},
//                 "colors": {"_Color": [1, 0.5, 0.3, 1]} }
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflect.h"

namespace engine {

class UIMaterial {
 public:
  static int PropertyToID(std::string_view name);
  static const std::string& PropertyName(int id);

  std::string shader;  // empty: the renderer's default UI shader

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  void SetColor(int id, const glm::vec4& value);
  void SetColor(std::string_view name, const glm::vec4& value) { SetColor(PropertyToID(name), value); }
  // 0 / transparent black when the property was never set.
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  glm::vec4 GetColor(int id) const;
  glm::vec4 GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
  bool HasProperty(int id) const { return Find(id) != nullptr; }

  struct Property {
    int id;
    bool isColor;
    glm::vec4 value;  // a float lives in x
  };
  const std::vector<Property>& properties() const { return properties_; }
  bool operator==(const UIMaterial&) const;

 private:
  const Property* Find(int id) const;
  Property& Slot(int id, bool isColor);
  std::vector<Property> properties_;
};

template <>
struct FieldIO<UIMaterial> {
  static bool Read(const Json& j, UIMaterial& v, ReadContext& c);
  static void Write(const UIMaterial& v, Json& out, WriteContext& c);
};

}  // namespace engine
