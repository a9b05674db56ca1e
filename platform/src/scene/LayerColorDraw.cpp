// Drawing of LayerColor (the rest of the class lives with the scene module).
#include "platform/scene/LayerColor.h"

#include "platform/render/Renderer.h"
#include "SpriteGeometry.h"

namespace platform {

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld) {
    Size size = contentSize();
    renderer.fillRect(toWorld, Rect(0, 0, size.width, size.height),
                      drawColorOf(displayedColor(), displayedOpacity()));
}

} // namespace platform
