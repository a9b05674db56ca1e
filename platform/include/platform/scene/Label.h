#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {

struct LabelRendering;

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// A line (or lines) of text in a font at a size, in the node's colour and opacity. The font name is a
// font file of the assets ("impact_0.ttf") or a bare name ("CHEESEBU_1"). With dimensions the text is
// laid out in that box (0 for a dimension: as large as the text needs); without, the box fits the text.
// The content size comes from the installed measurer (the renderer installs one that measures with the
// real fonts); the built-in estimate is 0.6 x font size per character by font size per line.
class Label : public Node {
public:
    using Measurer = std::function<Size(const Label&)>;

    static Label* create();
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         Size dimensions, TextAlignment alignment,
                         VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    const char* kindName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& fontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float fontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment horizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment verticalAlignment() const { return verticalAlignment_; }

    // The text's own size in points, measured once per change (the content size is this, or the
    // dimensions where they are given).
    Size textSize() const { return textSize_; }
    // Counts changes of text, font, size, dimensions or alignment (a renderer re-renders on a change).
    std::uint32_t version() const { return version_; }

    // Installs the measurer of every label's text (an empty one restores the estimate) and returns
    // the previous one.
    static Measurer setMeasurer(Measurer measurer);
    static Size estimateSize(const Label& label);

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    Label() = default;

private:
    void changed();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    Size textSize_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
    std::uint32_t version_ = 0;
    // The caption as the renderer last drew it (owned and filled by the renderer module).
    std::shared_ptr<LabelRendering> rendering_;
};

} // namespace platform
