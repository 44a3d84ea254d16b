#include "engine/ui/RectMask.h"


namespace engine {

}  // namespace engine
