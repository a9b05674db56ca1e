/*
 * Makes the end-of-level board in build() and later only relabels it and moves its parts. build()
 * has to run first, because the other methods work on the layer, title and buttons it stores. An
 * outcome then takes two separate calls: offerNext() or offerReplay() settles which button stands
 * in the shared place, and show() sets the title and brings the layer in. Neither call checks for
 * the other, so the caller has to pair them.
 */
#include "games/fish_pick/FishPickBoard.h"

#include "games/fish_pick/FishPick.h"
#include "menus/CaptionLanguage.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqLayer.h"

namespace {

constexpr float kButtonsY = 295;
constexpr float kSecondButtonX = 600;

}  // namespace

void FishPickBoard::build(FishPick& game) {
    layer_ = game.createBoard();
    // Without a layer there is nothing to attach to: title and buttons stay null and isShown()
    // keeps answering false.
    if (!layer_) return;
    game.reorderChild(layer_, kZOrder);
    game.addBoardDimmer(layer_, "black-prt.png");
    game.addBoardPicture(layer_, "Level_Complete_bg1.png", 512, 384);
    title_ = game.addBoardTitle(layer_, "Level Completed", "impact_3", 60, 501, 476);
    if (title_) {
        // Dark on the light board, as its frame.
        title_->setColor({110, 62, 24});
        title_->setScaleX(game.refU());
        title_->setScaleY(game.refV());
    }
    home_ =
        game.addBoardButton(layer_, "Level_Complete_home.png", 400, kButtonsY, &FishPick::fun_btnHomeAction);
    replay_ = game.addBoardButton(layer_, "Level_Complete_Replay.png", kSecondButtonX, kButtonsY,
                                  &FishPick::fun_btnreplayAction);
    // Replay and next are both given (600, 295), so one of them has to be parked through
    // offerNext() or offerReplay() before the board is used.
    next_ = game.addBoardButton(layer_, "Level_Complete_next.png", kSecondButtonX, kButtonsY,
                                &FishPick::fun_btnNextAction);
}

void FishPickBoard::offerNext() {
    MiniGameLayer::offerButton(next_, kSecondButtonX, kButtonsY);
    MiniGameLayer::parkButton(replay_);
}

void FishPickBoard::offerReplay() {
    MiniGameLayer::offerButton(replay_, kSecondButtonX, kButtonsY);
    MiniGameLayer::parkButton(next_);
}

void FishPickBoard::show(bool completed, int languageKey) {
    // The text given in build() is only a start; each show replaces it, so the language key passed
    // now decides.
    if (title_) title_->setString(completed ? completedTitle(languageKey) : failedTitle(languageKey));
    MiniGameLayer::showBoard(layer_);
}

// The layer's position is the only record of being shown, and only exactly (0, 0) counts.
bool FishPickBoard::isShown() const { return layer_ && layer_->position() == platform::Vec2(0, 0); }

const char* FishPickBoard::completedTitle(int languageKey) {
    return CaptionLanguage::pick({.zh = "完成程度",
                                  .fr = "Terminé niveau",
                                  .es = "Nivel completado",
                                  .ru = "Уровень завершен",
                                  .ja = "レベル完了",
                                  .ar = "اكتمال المستوى",
                                  .en = "Level Completed"},
                                 languageKey);
}

const char* FishPickBoard::failedTitle(int languageKey) {
    return CaptionLanguage::pick({.zh = "級失敗",
                                  .fr = "Échec niveau",
                                  .es = "Nivel de Error",
                                  .ru = "Уровень \n Не удалось",
                                  .ja = "レベルの失敗",
                                  .ar = "فشل المستوى",
                                  .en = "Level Failed"},
                                 languageKey);
}
