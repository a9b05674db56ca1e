/*
 * Builds a score board on a parked layer of the game and counts the player's score up on it.
 * build() makes the layer, pictures, buttons and labels; show() moves the layer to the origin;
 * countUp() then schedules step(), which writes one number per tick until the last is shown. The
 * order matters to the player: a count started before show() runs out of sight.
 */
#include "menus/CountUpScoreBoard.h"

#include "menus/MiniGame.h"
#include "platform/base/Create.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqLayer.h"
#include "toolkit/TiqTimer.h"
#include "toolkit/XTLayer.h"

namespace {

constexpr int kLabelZ = 54;

platform::Label* addLabel(platform::Node* board, const std::string& text, const std::string& font, float size,
                          platform::Vec2 at, float u, float v) {
    platform::Label* label = platform::Label::create(text, font, size);
    if (!label || !board) return label;
    label->setPosition(at.x * u, at.y * v);
    // The mean of both factors keeps the letters in proportion where the window's sides scale
    // differently.
    label->setScale((u + v) / 2);
    board->addChild(label, kLabelZ);
    return label;
}

}  // namespace

template <class Base>
CountUpScoreBoard* CountUpScoreBoard::build(MiniGame<Base>& game, const Look& look, platform::SelectorMenu home,
                                            platform::SelectorMenu replay) {
    TiqLayer* layer = game.createBoard(look.parkedY);
    auto* board = platform::createAutoreleased<CountUpScoreBoard>();
    if (!layer || !board) return nullptr;
    layer->addChild(board);
    board->boardLayer_ = layer;
    if (TiqButton* dimmer = game.addBoardDimmer(layer, "frog_Lev_comp_bg.png"))
        for (platform::Node* picture : dimmer->children()) picture->setOpacity(130);
    game.addBoardPicture(layer, "frog_Lev_comp_board.png", 512, 384);
    board->home_ = game.addBoardButton(layer, "Level_Complete_home.png", 400, 275, home);
    board->replay_ = game.addBoardButton(layer, "Level_Complete_Replay.png", 600, 275, replay);
    const float u = game.refU(), v = game.refV();
    addLabel(layer, look.ownCaption, look.ownCaptionFont, 50, {380, 481}, u, v);
    addLabel(layer, look.bestCaption, look.bestCaptionFont, 50, {646, 481}, u, v);
    // Both values read "00" until countUp() and setBest() write to them.
    board->ownValue_ = addLabel(layer, "00", look.valueFont, 40, {364, 355}, u, v);
    board->bestValue_ = addLabel(layer, "00", look.valueFont, 40, {634, 355}, u, v);
    return board;
}

void CountUpScoreBoard::show() {
    if (boardLayer_) boardLayer_->setPosition(0, 0);
}

void CountUpScoreBoard::countUp(int first, int last, std::function<void()> done) {
    // Drops a count still running, so step() is not scheduled twice. This happens even when the
    // new range is empty.
    TiqTimer::TiqUnschedule(this, &CountUpScoreBoard::step);
    counting_ = last >= first;
    if (!counting_) return;
    next_ = first;
    last_ = last;
    done_ = std::move(done);
    TiqTimer::TiqSchedule(this, &CountUpScoreBoard::step, kStepSeconds);
}

void CountUpScoreBoard::step(float) {
    if (ownValue_) ownValue_->setString(std::to_string(next_));
    // Counting 0 to 3 shows 0, 1, 2 and 3 in four ticks and ends after 0.2 s; the test uses the
    // number just shown, before the increment.
    if (next_++ < last_) return;
    TiqTimer::TiqUnschedule(this, &CountUpScoreBoard::step);
    counting_ = false;
    // The callback is moved out before it runs, so it may start another count with its own
    // callback without overwriting the one being executed.
    if (auto done = std::move(done_)) done();
}

void CountUpScoreBoard::setBest(int best) {
    if (bestValue_) bestValue_->setString(std::to_string(best));
}

// The template's body is in this source file, so a game on another base layer needs its own
// instantiation here or it will not link.
template CountUpScoreBoard* CountUpScoreBoard::build(MiniGame<platform::Layer>&, const Look&,
                                                     platform::SelectorMenu, platform::SelectorMenu);
template CountUpScoreBoard* CountUpScoreBoard::build(MiniGame<XTLayer>&, const Look&, platform::SelectorMenu,
                                                     platform::SelectorMenu);
