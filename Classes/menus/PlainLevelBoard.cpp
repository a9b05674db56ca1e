/*
 * Assembles the end-of-play board from separate sprites and a caption placed straight on the
 * game's layer, then tells which of them a point falls on. build hands back a small value object
 * whose pointers refer to nodes the layer keeps, so a copy shares the same nodes and its hit tests
 * hold only while they live. A piece that could not be made stays null and counts as a miss, which
 * also lets a default board answer every test.
 */
#include "menus/PlainLevelBoard.h"

#include "menus/CaptionLanguage.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqImage.h"

namespace {

// Maps the 1024 x 768 reference layout to the window. In a 480 x 320 window u is 0.46875 and v
// about 0.4167, so (512, 384) lands at (240, 160). shiftX is added after the scaling and is
// therefore in window points.
struct Place {
    platform::Node* layer;
    float u, v, shiftX;

    platform::Vec2 at(float x, float y) const { return {shiftX + x * u, y * v}; }

    // Returns null and adds nothing when the picture fails. The two scales differ when the window
    // is not 4:3, so pictures stretch with the layout.
    TiqImage* picture(const char* file, float x, float y, int z) const {
        TiqImage* image = TiqImage::imageAdd(file);
        if (!image) return nullptr;
        const platform::Vec2 point = at(x, y);
        image->applyPosition(point.x, point.y);
        image->applyScaleX(u);
        image->applyScaleY(v);
        layer->addChild(image, z);
        return image;
    }
};

// The bounding box is in the parent's space, so the point must be in the layer's space too.
bool holds(const platform::Node* node, platform::Vec2 point) {
    return node && node->boundingBox().containsPoint(point);
}

}  // namespace

const char* PlainLevelBoard::caption(bool passed, int languageKey) {
    // Designated initializers must follow the order in which the fields are declared, so a new
    // language goes in at its declared place.
    if (passed)
        return CaptionLanguage::pick({.zh = "級別 \n 完成",
                                      .fr = "Niveau \n terminé",
                                      .es = "Nivel \n Terminado",
                                      .ru = "Уровень \n Завершено",
                                      .ja = "レベル \n 完成した",
                                      .ar = "مستوى \n الانتهاء",
                                      .en = "LEVEL COMPLETED"},
                                     languageKey);
    return CaptionLanguage::pick({.zh = "級別 \n 失敗",
                                  .fr = "Niveau \n manqué",
                                  .es = "Nivel \n Fracasado",
                                  .ru = "Уровень \n Не удалось",
                                  .ja = "レベル \n 失敗した",
                                  .ar = "مستوى \n فشل",
                                  .en = "LEVEL FAILED"},
                                 languageKey);
}

// Each text carries exactly one %d for the level number, and a new translation must keep it.
const char* PlainLevelBoard::levelFormat(int languageKey) {
    return CaptionLanguage::pick({.zh = "級別: %d",
                                  .fr = "Niveau: %d",
                                  .es = "Nivel: %d",
                                  .ru = "Уровень: %d",
                                  .ja = "レベル: %d",
                                  .ar = "مستوى: %d",
                                  .en = "Level: %d"},
                                 languageKey);
}

PlainLevelBoard PlainLevelBoard::build(platform::Node* layer, bool passed, int languageKey, const Style& style,
                                       float shiftX) {
    PlainLevelBoard made;
    // Without a layer the result stays unbuilt, and isPassed is false even if passed was true.
    if (!layer) return made;
    const platform::Size window = platform::Director::shared().winSize();
    const Place place{layer, window.width / 1024.0f, window.height / 768.0f, shiftX};
    made.passed_ = passed;
    made.dimmer_ = place.picture("LEVEL_COMPLETE.png", 512, 384, kDimmerZ);
    if (made.dimmer_) made.dimmer_->applyAlpha(127);
    // Board, buttons and caption share one z-order, so only the order of adding tells them apart:
    // the board goes in before what lies on it.
    made.board_ = place.picture("level_complete_board.png", 512, 384, kBoardZ);
    // Both rows are centred on x = 500. On a failed board next_ stays null, so buttonAt can't
    // answer Next.
    if (passed) {
        made.home_ = place.picture("home.png", 350, 290, kBoardZ);
        made.replay_ = place.picture("Replay.png", 500, 290, kBoardZ);
        made.next_ = place.picture("next.png", 650, 290, kBoardZ);
    } else {
        made.home_ = place.picture("home.png", 400, 290, kBoardZ);
        made.replay_ = place.picture("Replay.png", 600, 290, kBoardZ);
    }
    made.title_ = platform::Label::create(caption(passed, languageKey),
                                          passed ? style.passedFont : style.failedFont,
                                          passed ? style.passedSize : style.failedSize);
    if (made.title_) {
        // Scaled like the board around it: unscaled, a 50-point caption runs far past the board's
        // edges in the 480 x 320 window.
        const platform::Vec2 point = place.at(512, 425);
        made.title_->setPosition(point.x, point.y);
        made.title_->setScaleX(place.u);
        made.title_->setScaleY(place.v);
        layer->addChild(made.title_, kBoardZ);
    }
    return made;
}

PlainLevelBoard::Button PlainLevelBoard::buttonAt(platform::Vec2 point) const {
    // Where pictures overlap the first test wins, in the order next, home, replay.
    if (holds(next_, point)) return Button::Next;
    if (holds(home_, point)) return Button::Home;
    if (holds(replay_, point)) return Button::Replay;
    return Button::None;
}

// Ignores the buttons lying over the dimmer; ask buttonAt first to tell them apart.
bool PlainLevelBoard::dimmerContains(platform::Vec2 point) const { return holds(dimmer_, point); }
