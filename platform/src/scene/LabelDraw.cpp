// Drawing and measuring of Label (the rest of the class lives with the scene module).
#include "platform/scene/Label.h"

#include <SDL.h>

#include "platform/assets/Texture.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRasterizer.h"
#include "SpriteGeometry.h"

namespace platform {

// The caption's picture, made again only when the text, font, size, layout or pixel density change
// (a caption with no ink, "\n" or a zero-width space, has no picture and is not made again either).
struct LabelRendering {
    RefPtr<Texture> texture;
    bool made = false;
    std::uint32_t labelVersion = 0;
    float pixelsPerPoint = 0;
};

namespace {

TextRasterizer::LineAlignment lineAlignmentOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left: return TextRasterizer::LineAlignment::Left;
    case TextAlignment::Right: return TextRasterizer::LineAlignment::Right;
    case TextAlignment::Center: break;
    }
    return TextRasterizer::LineAlignment::Center;
}

// Where the text block sits in the content box.
Rect textArea(const Label& label, Size textSize) {
    Size box = label.contentSize();
    float slackX = box.width - textSize.width;
    float slackY = box.height - textSize.height;
    float x = label.horizontalAlignment() == TextAlignment::Left    ? 0
              : label.horizontalAlignment() == TextAlignment::Right ? slackX
                                                                    : slackX / 2;
    float y = label.verticalAlignment() == VerticalTextAlignment::Bottom   ? 0
              : label.verticalAlignment() == VerticalTextAlignment::Center ? slackY / 2
                                                                           : slackY;
    return {x, y, textSize.width, textSize.height};
}

void installTextMeasurer() {
    Label::setMeasurer([](const Label& label) {
        return TextRasterizer::measure(label.string(), label.fontName(), label.fontSize());
    });
}

// Labels get real sizes as soon as the program starts, with or without a renderer.
const bool kMeasurerInstalled = (installTextMeasurer(), true);

} // namespace

void Label::draw(Renderer& renderer, const AffineTransform& toWorld) {
    std::uint8_t opacity = displayedOpacity();
    if (text_.empty() || opacity == 0 || !renderer.isDrawing()) return;
    if (!rendering_) rendering_ = std::make_shared<LabelRendering>();
    LabelRendering& rendering = *rendering_;
    const float density = renderer.pixelsPerPoint();
    if (!rendering.made || rendering.labelVersion != version_ || rendering.pixelsPerPoint != density) {
        rendering.made = true;
        rendering.labelVersion = version_;
        rendering.pixelsPerPoint = density;
        SDL_Surface* pixels =
            TextRasterizer::render(text_, fontName_, fontSize_, density, lineAlignmentOf(alignment_));
        rendering.texture = pixels ? Texture::createFromSurface(pixels, "label") : nullptr;
    }
    if (!rendering.texture) return;
    const Rect area = textArea(*this, textSize_);
    const Color4B color = drawColorOf(displayedColor(), opacity);
    const Vertex corners[4] = {
        {toWorld.apply({area.minX(), area.minY()}), color, {0, 1}},
        {toWorld.apply({area.maxX(), area.minY()}), color, {1, 1}},
        {toWorld.apply({area.maxX(), area.maxY()}), color, {1, 0}},
        {toWorld.apply({area.minX(), area.maxY()}), color, {0, 0}},
    };
    renderer.drawQuad(rendering.texture.get(), corners, BlendMode::Normal);
}

} // namespace platform
