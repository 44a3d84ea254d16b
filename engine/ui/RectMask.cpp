#include "engine/ui/RectMask.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask);

}  // namespace engine
