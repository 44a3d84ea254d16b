// The ui module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine {

// Nothing here registers itself at program start, so this has to run before scenes or prefabs look
// up a UI component by name. A new component needs its own line here as well as its include above.
// Types that are only values of a component's fields need no line: UIMaterial is read and written
// through its FieldIO, and JoystickAxes through the names listed beside its declaration.
void RegisterUiTypes() {
  TypeRegistry::RegisterComponent<Button>();
  TypeRegistry::RegisterComponent<Canvas>();
  TypeRegistry::RegisterComponent<CanvasGroup>();
  TypeRegistry::RegisterComponent<ContentSizeFitter>();
  TypeRegistry::RegisterComponent<GridLayoutGroup>();
  TypeRegistry::RegisterComponent<Image>();
  TypeRegistry::RegisterComponent<Label>();
  TypeRegistry::RegisterComponent<HorizontalLayoutGroup>();
  TypeRegistry::RegisterComponent<VerticalLayoutGroup>();
  TypeRegistry::RegisterComponent<PointerEventTrigger>();
  TypeRegistry::RegisterComponent<RawImage>();
  TypeRegistry::RegisterComponent<RectMask>();
  TypeRegistry::RegisterComponent<RectTransform>();
  TypeRegistry::RegisterComponent<ScrollView>();
  TypeRegistry::RegisterComponent<VirtualJoystick>();
}

}  // namespace engine
