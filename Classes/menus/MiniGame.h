#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "menus/GameId.h"
#include "menus/PlainLevelBoard.h"
#include "platform/base/Create.h"
#include "platform/base/Geometry.h"
#include "platform/base/Selectors.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace platform {
class Label;
class ParticleSystem;
class Scene;
class Touch;
}  // namespace platform
class SettingButtons;
class TiqButton;
class TiqImage;
class TiqLayer;

// The frame every mini-game shares, as the base of its game layer: the scene factory, the settings
// overlay, the drifting clouds, the spoken praise and encouragement, the hidden level board and its
// buttons, the corner shortcuts and the Back key to the game hub. A game derives from
// MiniGame<platform::Layer> (MiniGameLayer), or from MiniGame<XTLayer> when it needs gestures, and
// gives its own values:
//
//   class RabbitGame : public MiniGameLayer {
//   public:
//       static platform::Scene* scene() { return sceneOf<RabbitGame>(); }
//       bool init() override;   // builds the scene; calls addSettingsOverlay(), addCornerShortcuts(...)
//   };
//
// and registers itself with one GameRegistry::Registration in its folder (Classes/games/README.md).
// Positions are reference units unless said otherwise.
template <class Base>
class MiniGame : public Base {
public:
    // [SECTION] Scene factory
    // A new scene holding one new layer of the game; when the layer's creation fails it is released
    // and the scene stays empty. The game's constructor must be public.
    template <class Game>
    static platform::Scene* sceneOf();
    template <class Game>
    static Game* createLayer();

    // [SECTION] Settings overlay (tag 9999, z-order 500)
    SettingButtons* addSettingsOverlay();
    SettingButtons* settingsOverlay() const;
    // Makes the overlay invisible (when play ends).
    void fun_Hide_Settings();

    // [SECTION] Clouds
    // Five sprites from the pattern ("Fish_clouds%d.png", %d = 1..5), scaled to the reference layout,
    // each flying for ever from (-500, 619 + r1) to (2000, 619 + r3) in 30 + r2 seconds, with r1, r3 in
    // [0, 113) and r2 in [0, 30] drawn once per cloud.
    std::array<TiqImage*, 5> addClouds(const char* pattern, int z);
    // The drifting kind (duck and rabbit): five sprites from the pattern, scaled to the reference
    // layout, at (1000 + 1000 r1, 640 + 128 r2) and each moving left for ever by 10 + 30 r3 in
    // 0.2 + 0.3 r4 seconds, the four values in [0, 1) drawn once per cloud in that order.
    std::array<TiqImage*, 5> addDriftingClouds(const char* pattern, int z);
    // Brings a drifting cloud that left the window on the left back at W + (300 + 400 r) u on the right.
    void wrapDriftingClouds(const std::array<TiqImage*, 5>& clouds) const;

    // [SECTION] Voices
    // One voice of the list picked by a random value modulo its length; its effect id.
    static std::uint32_t playRandomVoice(std::initializer_list<const char*> voices);
    // The same, first stopping the voice whose id is kept in lastVoiceId (which gets the new one), so
    // that voices never overlap.
    static void playRandomVoiceReplacing(std::initializer_list<const char*> voices,
                                         std::uint32_t& lastVoiceId);
    // Praise under the lock: nothing while a praise voice played less than `lockSeconds` ago (5 s in
    // most games, 7 s in the lion's), else one random voice of the list. True when it played. The
    // encouragement has a lock of its own.
    bool playPraiseLocked(std::initializer_list<const char*> voices, float lockSeconds = kVoiceLockSeconds);
    bool playEncouragementLocked(std::initializer_list<const char*> voices, float lockSeconds = kVoiceLockSeconds);
    void ResetAppriciationSound(float dt);
    void ResetDepriciationSound(float dt);
    bool isPraiseLocked() const { return praiseLock_; }
    bool isEncouragementLocked() const { return encouragementLock_; }
    // A looping effect owned by the scene: stopped whichever way the scene is left. Its id.
    std::uint32_t playLoopingEffect(const std::string& file);

    // [SECTION] Level board
    // A board layer (z-order 50 in the game layer) parked far outside the window at
    // (1000000, parkedY) until showBoard.
    TiqLayer* createBoard(float parkedY = kParkedPlace);
    // The full-window dimming picture, inert, taking the touches around the board (z 50 in it).
    TiqButton* addBoardDimmer(platform::Node* board, const char* file);
    // A picture centred at the place, scaled to the reference layout (z 51).
    TiqImage* addBoardPicture(platform::Node* board, const char* file, float x, float y);
    // The board's title (z 52).
    platform::Label* addBoardTitle(platform::Node* board, const std::string& text, const std::string& font,
                                   float size, float x, float y);
    // A button picture scaled to the reference layout in its own menu at the place (z 53); a tap calls
    // the game's method.
    TiqButton* addBoardButton(platform::Node* board, const char* file, float x, float y,
                              platform::SelectorMenu callback);
    template <class Game>
    TiqButton* addBoardButton(platform::Node* board, const char* file, float x, float y,
                              void (Game::*callback)(platform::Ref*)) {
        return addBoardButton(board, file, x, y, platform::menuSelector(callback));
    }
    static void showBoard(platform::Node* board);
    // Moves a node far outside the window ((1000000, parkedY) reference units).
    static void park(platform::Node* node, float parkedY = kParkedPlace);
    // A button that must not be offered: parked and disabled. offerButton brings it back.
    static void parkButton(TiqButton* button);
    static void offerButton(TiqButton* button, float x, float y);

    // [SECTION] Plain level board (the games that build their board from sprites when play ends)
    // Hides the settings overlay, builds the board on the game layer and plays "level complete.ogg"
    // or "level fail pop up.ogg".
    PlainLevelBoard showPlainLevelBoard(bool passed, int languageKey, const PlainLevelBoard::Style& style = {},
                                        float shiftX = 0);
    // A touch-down on the board's buttons: "Main_other button.ogg", then home: the title screen at
    // once; replay: a fresh scene of the game; next: the level raised by one and a fresh scene. True on
    // a hit.
    template <class Game>
    static bool touchPlainLevelBoard(const PlainLevelBoard& board, platform::Vec2 point, int& level);

    // [SECTION] Ways out
    // "Main_other button.ogg" (or ".mp3").
    static void playButtonClick(bool mp3 = false);
    static void presentHub();
    static void presentTitle();
    // A fresh scene of the game at once; nothing when the game is not built yet.
    static void presentGame(GameId game);
    // A fresh scene of this game at once (replay and next).
    template <class Game>
    static void presentFresh() {
        presentScene(sceneOf<Game>());
    }
    // Lifts a game's pause, stops every effect and goes to a fresh game hub at once.
    void keyBackClicked() override;

    // [SECTION] Corner shortcuts
    // "menu.png" at (60, 660) and, unless the game has no next link, "next.png" at (60, 590); scale 0.4,
    // z-order 10. A hit leads through the tile fade of `fadeSeconds` to the hub or to `next`.
    void addCornerShortcuts(std::optional<GameId> next, float fadeSeconds, bool withNextShortcut = true);
    // Tests the shortcuts at a point of the game layer's space; on a hit: the pulse, the click and the
    // scene change (a next game not built yet goes nowhere). True on a hit; never while a game holds
    // the pause (the next scene would run with the director paused).
    bool touchCornerShortcuts(platform::Vec2 point);
    TiqImage* menuShortcut() const { return menuShortcut_; }
    TiqImage* nextShortcut() const { return nextShortcut_; }

    // [SECTION] Random values
    // The next value of the shared random sequence, in [0, 1).
    static float randomUnit();

    // [SECTION] Pictures and reference layout
    // A picture at a reference position on the game layer (or on `parent`), unscaled; nullptr when the
    // picture cannot be made.
    TiqImage* addPicture(const std::string& file, float x, float y, int z, platform::Node* parent = nullptr);
    // The same, scaled to the reference layout (scale X W / 1024, scale Y H / 768).
    TiqImage* addLayoutPicture(const std::string& file, float x, float y, int z, platform::Node* parent = nullptr);
    // The pattern with its "%d" replaced by the number ("clouds%d.png", 3 gives "clouds3.png"); the
    // pattern is never used as a printf format.
    static std::string numbered(const char* pattern, int number);
    float refU() const;
    float refV() const;
    float refS() const { return (refU() + refV()) / 2; }
    platform::Vec2 refPoint(float x, float y) const { return {x * refU(), y * refV()}; }

    static constexpr float kParkedPlace = 1000000;
    static constexpr int kFinishParticleZ = 80;
    static constexpr float kVoiceLockSeconds = 5.0f;
    static constexpr int kBoardZ = 50;

protected:
    // [SECTION] Finish particles
    // The level-finish burst ("ANimalParticle_LevelFinish1.plist") at (0, 0), scaled to the reference
    // layout and stopped until play ends; nullptr when it cannot be made. createFinishParticle leaves
    // the adding to the game.
    platform::ParticleSystem* createFinishParticle() const;
    platform::ParticleSystem* addFinishParticle(int z = kFinishParticleZ);
    // Plays the burst once from its start (nothing without one).
    static void replayFinishParticle(platform::ParticleSystem* particle);

    // [SECTION] Touches
    // Where the touch is, in the game layer's space.
    platform::Vec2 touchPoint(const platform::Touch* touch) const;

private:
    static void presentScene(platform::Scene* scene);
    TiqImage* addShortcut(const char* file, float y);
    void pulse(TiqImage* shortcut);

    bool praiseLock_ = false;
    bool encouragementLock_ = false;
    TiqImage* menuShortcut_ = nullptr;
    TiqImage* nextShortcut_ = nullptr;
    std::optional<GameId> nextGame_;
    float shortcutFadeSeconds_ = 2.0f;
};

using MiniGameLayer = MiniGame<platform::Layer>;

template <class Base>
template <class Game>
Game* MiniGame<Base>::createLayer() {
    return platform::createAutoreleased<Game>();
}

template <class Base>
template <class Game>
platform::Scene* MiniGame<Base>::sceneOf() {
    platform::Scene* scene = platform::Scene::create();
    if (Game* layer = createLayer<Game>()) scene->addChild(layer);
    return scene;
}

template <class Base>
template <class Game>
bool MiniGame<Base>::touchPlainLevelBoard(const PlainLevelBoard& board, platform::Vec2 point, int& level) {
    const PlainLevelBoard::Button button = board.buttonAt(point);
    if (button == PlainLevelBoard::Button::None) return false;
    playButtonClick();
    if (button == PlainLevelBoard::Button::Home) {
        presentTitle();
        return true;
    }
    if (button == PlainLevelBoard::Button::Next) ++level;
    presentFresh<Game>();
    return true;
}
