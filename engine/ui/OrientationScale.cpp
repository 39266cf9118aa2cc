/*
 * Overwrites both axes of localScale with one value, so an earlier scale is lost.
 */
#include "engine/ui/OrientationScale.h"

#include "engine/core/GameObject.h"

namespace engine {

void OrientationScale::Apply(bool isLandscape) {
    const float s = ScaleFor(isLandscape);
    transform().localScale = {s, s};
}

}  // namespace engine
