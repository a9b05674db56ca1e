/*
 * Gives the games' layers their common parts: settings overlay, clouds, voices, level board, ways
 * to other scenes and corner shortcuts. Places are given on a 1024 x 768 layout and turned into
 * points with the current window size. A board is created parked, filled by the addBoard methods
 * and brought in by showBoard(). addCornerShortcuts() stores the shortcuts, the next game and the
 * fade time, which touchCornerShortcuts() later reads when the game passes it a touch. The praise
 * and encouragement voices each have a lock that a timer opens again.
 */
#include "menus/MiniGame.h"

#include <string>
#include <string_view>

#include "menus/BoardBlocker.h"
#include "menus/GameRegistry.h"
#include "menus/HelloWorld.h"
#include "menus/SettingButtons.h"
#include "menus/SceneLoopingEffects.h"
#include "menus/SnapshotPause.h"
#include "menus/mainscreen.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/ParticleSystem.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"
#include "toolkit/TiqNavigation.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"
#include "toolkit/XTLayer.h"

namespace {

constexpr int kShortcutZ = 10;
constexpr float kShortcutScale = 0.4f;
// The tile fade from the bottom-left corner towards the top-right.
constexpr int kTileFadeKind = 4;

// An empty list gives null, which also avoids a division by zero below. With three voices a draw
// of 7 picks index 1.
const char* pickVoice(std::initializer_list<const char*> voices) {
    if (voices.size() == 0) return nullptr;
    return voices.begin()[platform::Random::next() % voices.size()];
}

}  // namespace

// [SECTION] Settings overlay

template <class Base>
SettingButtons* MiniGame<Base>::addSettingsOverlay() {
    // No pointer is kept: the tag given here is how settingsOverlay() and fun_Hide_Settings() find
    // the overlay again.
    SettingButtons* overlay = SettingButtons::create();
    if (overlay) this->addChild(overlay, SettingButtons::kZOrder, SettingButtons::kTag);
    return overlay;
}

template <class Base>
SettingButtons* MiniGame<Base>::settingsOverlay() const {
    // Null when there is no child with the tag or when that child is of another type.
    return dynamic_cast<SettingButtons*>(this->childByTag(SettingButtons::kTag));
}

template <class Base>
void MiniGame<Base>::fun_Hide_Settings() {
    // The overlay stays a child, so it can be made visible again later.
    if (platform::Node* overlay = this->childByTag(SettingButtons::kTag)) overlay->setVisible(false);
}

// [SECTION] Clouds

template <class Base>
std::array<TiqImage*, 5> MiniGame<Base>::addClouds(const char* pattern, int z) {
    // Slot i - 1 belongs to picture i. A picture that fails to load leaves its slot null, so users
    // of the array must check each entry.
    std::array<TiqImage*, 5> clouds{};
    const float u = refU(), v = refV();
    for (int i = 1; i <= 5; ++i) {
        TiqImage* cloud = TiqImage::imageAdd(numbered(pattern, i));
        if (!cloud) continue;
        cloud->applyScaleX(u);
        cloud->applyScaleY(v);
        this->addChild(cloud, z);
        cloud->stopAllActions();
        // Drawn once: every crossing of this cloud takes the same path.
        const double r1 = platform::Random::next() * 113.0 / 4294967296.0;
        const double r2 = platform::Random::next() * 30.0 / 4294967295.0;
        const double r3 = platform::Random::next() * 113.0 / 4294967296.0;
        // The move of length 0 puts the cloud back beyond the left edge at the start of every
        // round. It then travels 2500 reference units to the right in 30 to 60 s. Start and end
        // heights are drawn separately between 619 and 732, so the path may slope a little.
        cloud->applyAction(TiqRepeatForever::applyRepeatForever(TiqSequence::applySequence(
            TiqMoveTo::applyMove(0, -500 * u, static_cast<float>((619 + r1) * v)),
            TiqMoveTo::applyMove(static_cast<float>(30 + r2), 2000 * u, static_cast<float>((619 + r3) * v)),
            nullptr)));
        clouds[i - 1] = cloud;
    }
    return clouds;
}

template <class Base>
std::array<TiqImage*, 5> MiniGame<Base>::addDriftingClouds(const char* pattern, int z) {
    // These clouds move left without end and do not come back by themselves; the game has to call
    // wrapDriftingClouds() repeatedly. With every draw at 0.5 a cloud starts at (1500, 704) and
    // moves 25 points in each 0.35 s, about 71 points a second.
    std::array<TiqImage*, 5> clouds{};
    for (int i = 1; i <= 5; ++i) {
        const float x = 1000 + 1000 * randomUnit();
        const float y = 640 + 128 * randomUnit();
        TiqImage* cloud = addLayoutPicture(numbered(pattern, i), x, y, z);
        if (!cloud) continue;
        // Drawn once per cloud, so each keeps its own speed. The distance is in points and does
        // not grow with the window.
        const float distance = 10 + 30 * randomUnit();
        const float seconds = 0.2f + 0.3f * randomUnit();
        cloud->applyAction(TiqRepeatForever::applyRepeatForever(TiqMoveBy::applyMove(seconds, -distance, 0)));
        clouds[static_cast<std::size_t>(i - 1)] = cloud;
    }
    return clouds;
}

template <class Base>
void MiniGame<Base>::wrapDriftingClouds(const std::array<TiqImage*, 5>& clouds) const {
    // A cloud is moved only when its right edge has passed the left side of the window, so it
    // never vanishes in view. In a 1024 wide window a draw of 0.5 puts it at 1524. Its height
    // stays the same.
    const float right = platform::Director::shared().winSize().width;
    for (TiqImage* cloud : clouds)
        if (cloud && cloud->boundingBox().maxX() < 0)
            cloud->applyPositionX(right + (300 + 400 * randomUnit()) * refU());
}

// [SECTION] Voices

template <class Base>
std::uint32_t MiniGame<Base>::playRandomVoice(std::initializer_list<const char*> voices) {
    // 0 stands for no voice, which is also how playRandomVoiceReplacing() reads it.
    const char* voice = pickVoice(voices);
    return voice ? TiqSound::playEffect(voice) : 0;
}

template <class Base>
void MiniGame<Base>::playRandomVoiceReplacing(std::initializer_list<const char*> voices,
                                              std::uint32_t& lastVoiceId) {
    // The caller keeps the id between calls and starts it at 0. The old voice is stopped before
    // the new one begins, so the two do not overlap.
    if (lastVoiceId != 0) TiqSound::stopEffect(lastVoiceId);
    lastVoiceId = playRandomVoice(voices);
}

template <class Base>
bool MiniGame<Base>::playPraiseLocked(std::initializer_list<const char*> voices, float lockSeconds) {
    // A request during the lock is dropped, not queued, and false tells the caller so.
    if (praiseLock_) return false;
    praiseLock_ = true;
    // The lock lasts for the given time, whatever the length of the voice, so lockSeconds should
    // cover the longest one in the list.
    TiqTimer::TiqScheduleOnce(this, &MiniGame::ResetAppriciationSound, lockSeconds);
    playRandomVoice(voices);
    return true;
}

template <class Base>
bool MiniGame<Base>::playEncouragementLocked(std::initializer_list<const char*> voices, float lockSeconds) {
    // This lock is separate from the praise lock, so a praise voice does not hold back an
    // encouragement.
    if (encouragementLock_) return false;
    encouragementLock_ = true;
    TiqTimer::TiqScheduleOnce(this, &MiniGame::ResetDepriciationSound, lockSeconds);
    playRandomVoice(voices);
    return true;
}

template <class Base>
void MiniGame<Base>::ResetAppriciationSound(float) {
    praiseLock_ = false;
}

template <class Base>
void MiniGame<Base>::ResetDepriciationSound(float) {
    encouragementLock_ = false;
}

template <class Base>
std::uint32_t MiniGame<Base>::playLoopingEffect(const std::string& file) {
    // Returns 0 when the layer has no loop keeper to play the file.
    SceneLoopingEffects* loops = SceneLoopingEffects::of(this);
    return loops ? loops->play(file) : 0;
}

// [SECTION] Level board

template <class Base>
TiqLayer* MiniGame<Base>::createBoard(float parkedY) {
    TiqLayer* board = TiqLayer::layerAdd(this);
    if (!board) return nullptr;
    // The layer is already a child of the game at this point; reordering lifts it to the board's
    // z-order. It is parked before anything is put on it.
    this->reorderChild(board, kBoardZ);
    park(board, parkedY);
    return board;
}

template <class Base>
TiqButton* MiniGame<Base>::addBoardDimmer(platform::Node* board, const char* file) {
    BoardBlocker* dimmer = BoardBlocker::create(file);
    // Inside a board the z-orders run 50 for the dimmer, 51 for pictures, 52 for titles and 53 for
    // buttons, so the dimmer lies beneath all of them.
    if (dimmer && board) board->addChild(dimmer, 50);
    return dimmer;
}

template <class Base>
TiqImage* MiniGame<Base>::addBoardPicture(platform::Node* board, const char* file, float x, float y) {
    // The check is needed because addLayoutPicture() takes a null parent to mean the game itself,
    // and the picture would land outside the board.
    return board ? addLayoutPicture(file, x, y, 51, board) : nullptr;
}

template <class Base>
platform::Label* MiniGame<Base>::addBoardTitle(platform::Node* board, const std::string& text,
                                               const std::string& font, float size, float x, float y) {
    platform::Label* title = platform::Label::create(text, font, size);
    // Without a board the title is still returned, but unplaced and without a parent.
    if (!title || !board) return title;
    title->setPosition(x * refU(), y * refV());
    board->addChild(title, 52);
    return title;
}

template <class Base>
TiqButton* MiniGame<Base>::addBoardButton(platform::Node* board, const char* file, float x, float y,
                                          platform::SelectorMenu callback) {
    // The same file serves both button states, and the callback runs on this game.
    TiqButtonImage* item = TiqButtonImage::imageAdd(file, file, this, callback);
    if (!item || !board) return nullptr;
    item->applyScaleX(refU());
    item->applyScaleY(refV());
    // The scale goes on the item, while the place and the z-order go on the menu that wraps it.
    // The returned menu is what parkButton() and offerButton() expect.
    TiqButton* menu = TiqButton::btnAdd(item, board, x * refU(), y * refV());
    if (menu) board->reorderChild(menu, 53);
    return menu;
}

template <class Base>
void MiniGame<Base>::showBoard(platform::Node* board) {
    // The contents are laid out relative to the board, so at (0, 0) they stand at their reference
    // places.
    if (board) board->setPosition(0, 0);
}

template <class Base>
void MiniGame<Base>::park(platform::Node* node, float parkedY) {
    if (!node) return;
    platform::Size window = platform::Director::shared().winSize();
    // Both values are reference units: the x is fixed by kParkedPlace and only the height is the
    // caller's choice.
    node->setPosition(kParkedPlace * window.width / 1024.0f, parkedY * window.height / 768.0f);
}

template <class Base>
void MiniGame<Base>::parkButton(TiqButton* button) {
    if (!button) return;
    park(button);
    // Moving the button away is not enough: it is also disabled so that it cannot fire until
    // offerButton() enables it.
    button->applyEnabled(false);
}

template <class Base>
void MiniGame<Base>::offerButton(TiqButton* button, float x, float y) {
    if (!button) return;
    platform::Size window = platform::Director::shared().winSize();
    button->setPosition(x * window.width / 1024.0f, y * window.height / 768.0f);
    button->applyEnabled(true);
}

// [SECTION] Plain level board

template <class Base>
PlainLevelBoard MiniGame<Base>::showPlainLevelBoard(bool passed, int languageKey,
                                                    const PlainLevelBoard::Style& style, float shiftX) {
    // The overlay is hidden before the board is built, and this method does not show it again.
    fun_Hide_Settings();
    PlainLevelBoard board = PlainLevelBoard::build(this, passed, languageKey, style, shiftX);
    TiqSound::playEffect(passed ? "level complete.ogg" : "level fail pop up.ogg");
    return board;
}

// [SECTION] Ways out

template <class Base>
void MiniGame<Base>::presentScene(platform::Scene* scene) {
    TiqNavigation::presentView(scene);
}

template <class Base>
void MiniGame<Base>::playButtonClick(bool mp3) {
    TiqSound::playEffect(mp3 ? "Main_other button.mp3" : "Main_other button.ogg");
}

template <class Base>
void MiniGame<Base>::presentHub() {
    TiqNavigation::presentView(HelloWorld::scene());
}

template <class Base>
void MiniGame<Base>::presentTitle() {
    TiqNavigation::presentView(mainscreen::scene());
}

template <class Base>
void MiniGame<Base>::presentGame(GameId game) {
    // Without a scene for this game nothing is presented and the present one goes on.
    if (platform::Scene* scene = GameRegistry::createScene(game)) TiqNavigation::presentView(scene);
}

template <class Base>
void MiniGame<Base>::keyBackClicked() {
    // A pause is asked for and lifted without naming a scene, so it is not tied to this game and
    // has to end before the hub comes up. Effects are stopped so that they do not sound on in the
    // hub.
    SnapshotPause::lift();
    TiqSound::stopAllEffects();
    presentHub();
}

// [SECTION] Corner shortcuts

template <class Base>
TiqImage* MiniGame<Base>::addShortcut(const char* file, float y) {
    TiqImage* shortcut = TiqImage::imageAdd(file);
    if (!shortcut) return nullptr;
    shortcut->applyPosition(60 * refU(), y * refV());
    // Only the place follows the window; the picture's scale is the same for every window size.
    shortcut->applyScale(kShortcutScale);
    this->addChild(shortcut, kShortcutZ);
    return shortcut;
}

template <class Base>
void MiniGame<Base>::addCornerShortcuts(std::optional<GameId> next, float fadeSeconds,
                                        bool withNextShortcut) {
    // Kept for touchCornerShortcuts(). An empty next game is allowed: its shortcut then only
    // pulses and clicks.
    nextGame_ = next;
    shortcutFadeSeconds_ = fadeSeconds;
    menuShortcut_ = addShortcut("menu.png", 660);
    if (withNextShortcut) nextShortcut_ = addShortcut("next.png", 590);
}

template <class Base>
void MiniGame<Base>::pulse(TiqImage* shortcut) {
    // Grows from 0.4 to 0.6 and settles at 0.5, in 0.4 s altogether. The shortcut must not be
    // null; both callers check it first.
    shortcut->applyAction(TiqSequence::applySequence(TiqScaleTo::applyScale(0.2f, 0.6f),
                                                     TiqScaleTo::applyScale(0.2f, 0.5f), nullptr));
    TiqSound::playEffect("Main_other button.mp3");
}

template <class Base>
bool MiniGame<Base>::touchCornerShortcuts(platform::Vec2 point) {
    // During a pause the touch is left unused, so false lets the caller handle it otherwise. The
    // point must be in this layer's space, as touchPoint() returns it, because the shortcuts'
    // bounding boxes are in that space.
    if (SnapshotPause::isHeld()) return false;
    if (menuShortcut_ && menuShortcut_->boundingBox().containsPoint(point)) {
        pulse(menuShortcut_);
        TiqNavigation::presentView(HelloWorld::scene(), kTileFadeKind, shortcutFadeSeconds_);
        return true;
    }
    if (nextShortcut_ && nextShortcut_->boundingBox().containsPoint(point)) {
        pulse(nextShortcut_);
        // A next game that is not built yet: the click is heard and the game goes on.
        if (platform::Scene* scene = nextGame_ ? GameRegistry::createScene(*nextGame_) : nullptr)
            TiqNavigation::presentView(scene, kTileFadeKind, shortcutFadeSeconds_);
        // The touch counts as used even when no scene was presented, so the game does not react to
        // it as well.
        return true;
    }
    return false;
}

// [SECTION] Finish particles

template <class Base>
platform::ParticleSystem* MiniGame<Base>::createFinishParticle() const {
    platform::ParticleSystem* particle = platform::ParticleSystem::create("ANimalParticle_LevelFinish1.plist");
    if (!particle) return nullptr;
    particle->setScaleX(refU());
    particle->setScaleY(refV());
    particle->setPosition(0, 0);
    // Stopped at once so that no burst shows before replayFinishParticle() starts it. The system
    // has no parent yet; the caller must add it to a node, as addFinishParticle() does.
    particle->stopSystem();
    return particle;
}

template <class Base>
platform::ParticleSystem* MiniGame<Base>::addFinishParticle(int z) {
    platform::ParticleSystem* particle = createFinishParticle();
    if (particle) this->addChild(particle, z);
    return particle;
}

template <class Base>
void MiniGame<Base>::replayFinishParticle(platform::ParticleSystem* particle) {
    // A reset starts the burst over whether it is stopped or still playing.
    if (particle) particle->resetSystem();
}

// [SECTION] Touches

template <class Base>
platform::Vec2 MiniGame<Base>::touchPoint(const platform::Touch* touch) const {
    // Converting takes the layer's own position and scale into account, so the result can be
    // compared with the places of its children.
    return this->convertToNodeSpace(touch->location());
}

// [SECTION] Random values

template <class Base>
float MiniGame<Base>::randomUnit() {
    return static_cast<float>(platform::Random::unit());
}

// [SECTION] Pictures and reference layout

template <class Base>
TiqImage* MiniGame<Base>::addPicture(const std::string& file, float x, float y, int z, platform::Node* parent) {
    // Leaves the scale alone, which suits pictures that set their own; addLayoutPicture() adds the
    // window's scale on top. A null parent means this layer.
    TiqImage* picture = TiqImage::imageAdd(file);
    if (!picture) return nullptr;
    picture->applyPosition(x * refU(), y * refV());
    (parent ? parent : this)->addChild(picture, z);
    return picture;
}

template <class Base>
TiqImage* MiniGame<Base>::addLayoutPicture(const std::string& file, float x, float y, int z,
                                           platform::Node* parent) {
    TiqImage* picture = addPicture(file, x, y, z, parent);
    if (!picture) return nullptr;
    picture->applyScaleX(refU());
    picture->applyScaleY(refV());
    return picture;
}

// Turns "cloud%d.png" and 3 into "cloud3.png". Only the first "%d" is replaced, a pattern without
// one comes back unchanged, and null gives an empty name. The pattern is not used as a format
// string, so other percent signs are plain text.
template <class Base>
std::string MiniGame<Base>::numbered(const char* pattern, int number) {
    const std::string_view text = pattern ? pattern : "";
    const std::size_t at = text.find("%d");
    if (at == std::string_view::npos) return std::string(text);
    std::string name(text.substr(0, at));
    name += std::to_string(number);
    name += text.substr(at + 2);
    return name;
}


template <class Base>
float MiniGame<Base>::refU() const {
    // Read from the director on every call, so pictures added after a change of window size use
    // the new factor.
    return platform::Director::shared().winSize().width / 1024.0f;
}

template <class Base>
float MiniGame<Base>::refV() const {
    return platform::Director::shared().winSize().height / 768.0f;
}

// The method bodies are only in this source file, so each base a game uses must be instantiated
// here; a game on another base would fail to link.
template class MiniGame<platform::Layer>;
template class MiniGame<XTLayer>;
