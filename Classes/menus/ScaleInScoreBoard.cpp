/*
 * Lays out a score board of eight pieces on the game layer at full width but zero height, then
 * unfolds them in timed waves when open is called. Scores can be set before or after opening,
 * since that changes only the label texts. The hit tests read each button's current vertical
 * scale, so the unfolding itself switches the buttons on. The pointers are plain references to
 * children of the layer and are usable only while those live.
 */
#include "menus/ScaleInScoreBoard.h"

#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"

namespace {

constexpr int kPictureZ = 20;
constexpr int kButtonZ = 21;
constexpr int kTextZ = 31;

platform::Size window() { return platform::Director::shared().winSize(); }

// A piece at the reference place, folded flat.
template <class Piece>
Piece* fold(platform::Node* parent, Piece* piece, float x, float y, int z) {
    // A missing piece or parent gives null, which the other functions here skip.
    if (!piece || !parent) return nullptr;
    piece->setPosition(x * window().width / 1024, y * window().height / 768);
    piece->setScaleX(window().width / 1024);
    // Zero height hides the piece and also marks it as closed for hits.
    piece->setScaleY(0);
    parent->addChild(piece, z);
    return piece;
}

TiqImage* picture(platform::Node* parent, const char* file, float x, float y, int z) {
    return fold(parent, TiqImage::imageAdd(file), x, y, z);
}

platform::Label* text(platform::Node* parent, const std::string& words, const std::string& font, float size,
                      float x, float y) {
    return fold(parent, platform::Label::create(words, font, size), x, y, kTextZ);
}

// The target X scale equals the one fold set, so only the height grows: in a 480 x 320 window from
// 0 to about 0.4167. The closing nullptr ends the argument list.
void unfoldAfter(platform::Node* piece, float delay) {
    if (!piece) return;
    piece->runAction(TiqSequence::applySequence(
        TiqDelayTime::applyDelayTime(delay),
        TiqScaleTo::applyScale(ScaleInScoreBoard::kOpenSeconds, window().width / 1024, window().height / 768),
        nullptr));
}

// The scale check keeps a folded button from being hit along its flat line. Once unfolding starts,
// the button answers within its current height.
bool hits(const platform::Node* piece, platform::Vec2 point) {
    return piece && piece->scaleY() > 0 && piece->boundingBox().containsPoint(point);
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. Backdrop
// and board share a z-order, so that declaration order decides which is added first.
ScaleInScoreBoard::ScaleInScoreBoard(platform::Node* gameLayer, const Look& look)
    : backdrop_(picture(gameLayer, look.backdrop, 512, 384, kPictureZ)),
      board_(picture(gameLayer, look.board, 512, 384, kPictureZ)),
      home_(picture(gameLayer, "home.png", 400, 280, kButtonZ)),
      replay_(picture(gameLayer, "Replay.png", 600, 280, kButtonZ)),
      ownCaption_(text(gameLayer, look.ownCaption, look.font, 50, 360, 475)),
      bestCaption_(text(gameLayer, look.bestCaption, look.font, 50, 620, 475)),
      ownValue_(text(gameLayer, "00", look.font, 35, 360, 370)),
      bestValue_(text(gameLayer, "00", look.font, 35, 635, 370)) {
    if (backdrop_) backdrop_->setOpacity(127);
}

// Entries can be null. The order follows the waves of open: the backdrop, then three pieces, then
// four.
std::array<platform::Node*, 8> ScaleInScoreBoard::pieces() const {
    return {backdrop_, board_, ownValue_, bestValue_, home_, replay_, ownCaption_, bestCaption_};
}

void ScaleInScoreBoard::open() {
    unfoldAfter(backdrop_, 0.5f);
    // The casts give the braced list a single element type, which mixed image and label pointers
    // would not.
    for (platform::Node* piece : {static_cast<platform::Node*>(board_), static_cast<platform::Node*>(ownValue_),
                                  static_cast<platform::Node*>(bestValue_)})
        unfoldAfter(piece, 0.8f);
    for (platform::Node* piece : {static_cast<platform::Node*>(home_), static_cast<platform::Node*>(replay_),
                                  static_cast<platform::Node*>(ownCaption_),
                                  static_cast<platform::Node*>(bestCaption_)})
        unfoldAfter(piece, kLastDelay);
}

// Replaces the initial "00" with the plain number, without padding: 7 shows as "7".
void ScaleInScoreBoard::setScores(int own, int best) {
    if (ownValue_) ownValue_->setString(std::to_string(own));
    if (bestValue_) bestValue_->setString(std::to_string(best));
}

bool ScaleInScoreBoard::hitsHome(platform::Vec2 point) const { return hits(home_, point); }
bool ScaleInScoreBoard::hitsReplay(platform::Vec2 point) const { return hits(replay_, point); }
