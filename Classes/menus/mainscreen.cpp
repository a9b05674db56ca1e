/*
 * Puts the title screen together and answers its buttons. init() computes the scale factors first
 * because the build steps place and size everything with them, then adds the layers from the
 * landscape up to the share icon. Play, sound and close arrive as button callbacks, while the
 * share icon is a plain picture tested in touchBegan(). Sharing hides the controls, draws the
 * scene into a file and then calls the host. The sound state lives in the global status_sound,
 * which also decides whether init() starts the music.
 */
#include "menus/mainscreen.h"

#include <string>

#include "menus/GameRegistry.h"
#include "menus/HelloWorld.h"
#include "menus/Landscape.h"
#include "platform/actions/Animate.h"
#include "platform/actions/Animation.h"
#include "platform/actions/RepeatForever.h"
#include "platform/assets/SpriteFrameCache.h"
#include "platform/assets/TextureCache.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Create.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "shell/Globals.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqNavigation.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr float kPlayX = 512, kPlayY = 250;
constexpr float kSoundX = 960, kSoundY = 550;
constexpr int kWorldZ = 20;
constexpr int kButtonMenuZ = 50;
constexpr int kShareZ = 1000;

// Any value other than 1 shows the "off" picture.
const char* soundPictureFile() { return status_sound == 1 ? "sound_on.png" : "sound_off.png"; }

}  // namespace

platform::Scene* mainscreen::scene() {
    platform::Scene* scene = platform::Scene::create();
    // If the layer can't be made, the caller still gets a scene, only an empty one.
    if (mainscreen* layer = create()) scene->addChild(layer);
    return scene;
}

mainscreen* mainscreen::create() { return platform::createAutoreleased<mainscreen>(); }

std::vector<std::string> mainscreen::pictureFiles() {
    std::vector<std::string> files = {"Title_pack.png", "Title1.png",    "CloseNormal.png", "CloseSelected.png",
                                      "sound_on.png",   "sound_off.png", "play.png",        "share.png",
                                      "fx_star.png"};
    for (std::string& file : Landscape::pictureFiles()) files.push_back(std::move(file));
    return files;
}

bool mainscreen::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    demoClass::TiqPromotion_ShowHomeScreenPopup(true);
    // Music still playing from an earlier screen is stopped, so the title's track starts from its
    // beginning. With sound off the audio engine isn't touched here.
    if (status_sound == 1) {
        platform::AudioEngine::shared().stopMusic();
        platform::AudioEngine::shared().playMusic("Main_Background.ogg", true);
    }
    for (int i = 0; i < 3; ++i) demoClass::TiqPromotion_ShowMoreButton();
    GameRegistry::resetLevels();
    // Those the splash has not had decoded yet are decoded side by side while the first are put up.
    platform::TextureCache::shared().decodeAhead(pictureFiles());

    platform::Size window = platform::Director::shared().winSize();
    u_ = window.width / 1024.0f;
    v_ = window.height / 768.0f;
    // u_ and v_ stretch pictures to the window, s_ is their mean for buttons that keep their
    // proportions. A 2048 x 768 window gives 2, 1 and 1.5.
    s_ = (u_ + v_) / 2;

    buildCloseButton();
    buildWorld();
    buildTitle();
    buildButtons();
    TiqTimer::TiqScheduleOnce(this, &mainscreen::fun_StartSound, 0.3f);
    // The hub's pictures are decoded while the child looks at the title.
    platform::TextureCache::shared().decodeAhead(HelloWorld::pictureFiles());
    return true;
}

void mainscreen::buildCloseButton() {
    TiqButtonImage* close =
        TiqButtonImage::imageAdd("CloseNormal.png", "CloseSelected.png", this, &mainscreen::fun_CloseAction);
    if (!close) return;
    platform::Size window = platform::Director::shared().winSize();
    // The menu is placed at (0, 0) below, so the item's own position counts from the layer's
    // corner: 20 points in from the right edge, unscaled, and 20 reference units up.
    close->applyPosition(window.width - 20, 20 * v_);
    TiqButton* menu = TiqButton::btnAdd(close, this, 0, 0);
    if (menu) reorderChild(menu, 1);
}

void mainscreen::buildWorld() {
    platform::Layer* world = platform::Layer::create();
    // Anchor and position at the origin make the world's coordinates the same as the title
    // layer's.
    world->setAnchorPoint(platform::Vec2(0, 0));
    world->setPosition(0, 0);
    world->setContentSize(platform::Director::shared().winSize());
    addChild(world, kWorldZ);
    world_ = world;

    Landscape land(world);
    land.addBackdrop();
    land.addLowCloudBand();
    land.addSun();
    land.addSmallClouds();
    land.addFlowers();
    land.addTrees({{55, 317}, {670, 190}, {1900, 250}, {3000, 10}, {3180, 200}, {3820, 230}});
    land.addStoneBlocks();

    platform::ParticleSystem* particles = platform::ParticleSystem::create("all_puzzles_fullscreen.plist");
    if (particles) {
        platform::Size window = platform::Director::shared().winSize();
        // The emitter sits at the middle of the window's top edge.
        particles->setPosition(window.width / 2, window.height);
        particles->setScaleX(u_);
        particles->setScaleY(v_);
        addChild(particles, 2);
    }
}

void mainscreen::buildTitle() {
    platform::Size window = platform::Director::shared().winSize();
    title_ = Landscape::imageWithRect("Title1.png", 624, 312);
    if (!title_) return;
    title_->applyPosition(window.width / 2, 520 * v_);
    title_->applyAnchorPoint(0.5f, 0.5f);
    title_->applyScaleX(u_);
    title_->applyScaleY(v_);
    // One above kWorldZ (20), so the title is drawn over the landscape, and below the buttons at
    // 50.
    addChild(title_, 21);
    startTitleAnimation();
}

// Needs title_ to be set; buildTitle() calls it only after that check. The repeats in the name
// list are how a picture is held longer, since each entry gets the same 0.3 s. The list has 11 + 2
// + 5 = 18 entries, 5.4 s a round: "Title11.png" stands for 3 x 0.3 = 0.9 s and "Title12.png" for
// 5 x 0.3 = 1.5 s.
void mainscreen::startTitleAnimation() {
    platform::SpriteFrameCache& cache = platform::SpriteFrameCache::shared();
    cache.addSpriteFramesWithFile("Title_pack.plist");
    // "Title1.png" to "Title11.png", the last one held for two more frames, then "Title12.png" for five.
    auto frameName = [](int number) { return "Title" + std::to_string(number) + ".png"; };
    std::vector<std::string> names;
    for (int i = 1; i <= 11; ++i) names.push_back(frameName(i));
    names.insert(names.end(), 2, frameName(11));
    names.insert(names.end(), 5, frameName(12));
    std::vector<platform::SpriteFrame*> frames;
    // A name missing from the cache is skipped, which shortens the round; titleFrames_ counts the
    // entries found, repeats included.
    for (const std::string& name : names)
        if (platform::SpriteFrame* frame = cache.spriteFrameByName(name)) frames.push_back(frame);
    titleFrames_ = frames.size();
    if (frames.empty()) return;  // no sheet: the first picture stands still
    platform::Animation* animation = platform::Animation::create(frames, 0.3f);
    title_->applyAction(platform::RepeatForever::create(platform::Animate::create(animation)));
}

void mainscreen::buildButtons() {
    soundPicture_ =
        TiqButtonImage::imageAdd(soundPictureFile(), soundPictureFile(), this, &mainscreen::fun_SoundAction);
    if (soundPicture_) {
        soundPicture_->applyScale(s_);
        soundMenu_ = TiqButton::btnAdd(soundPicture_, this, kSoundX * u_, kSoundY * v_);
        if (soundMenu_) reorderChild(soundMenu_, kButtonMenuZ);
    }
    playPicture_ = TiqButtonImage::imageAdd("play.png", "play.png", this, &mainscreen::fun_playAction);
    if (playPicture_) {
        playPicture_->applyScale(s_);
        playMenu_ = TiqButton::btnAdd(playPicture_, this, kPlayX * u_, kPlayY * v_);
        if (playMenu_) reorderChild(playMenu_, kButtonMenuZ);
    }
    shareIcon_ = TiqImage::imageAdd("share.png");
    if (shareIcon_) {
        shareIcon_->applyPosition(100 * u_, 620 * v_);
        // A fixed scale that doesn't follow the window. share() ends its pulse on the same 0.5, so
        // the two have to be changed together.
        shareIcon_->applyScale(0.5f);
        addChild(shareIcon_, kShareZ);
    }
}

void mainscreen::fun_StartSound(float) { TiqSound::playEffect("Main_Title.ogg"); }

// x and y are the button's resting place in points. Both jumps land there, so a button tapped
// again in mid-hop still comes to rest where it belongs. Stopping the old actions first keeps
// repeated taps from stacking up. The hops and the shrink-and-grow both last 0.6 s, and the
// picture ends at u_ by v_.
void mainscreen::bounceButton(TiqButton* menu, TiqButtonImage* picture, float x, float y) {
    if (menu) {
        menu->stopAllActions();
        menu->applyAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(0),
                                                     TiqJumpTo::applyJump(0.3f, x, y, 20 * v_, 3),
                                                     TiqJumpTo::applyJump(0.3f, x, y, 20 * v_, 3), nullptr));
    }
    if (picture) {
        picture->stopAllActions();
        picture->applyAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(0),
                                                        TiqScaleTo::applyScale(0.3f, 0),
                                                        TiqScaleTo::applyScale(0.3f, u_, v_), nullptr));
    }
}

void mainscreen::fun_playAction(platform::Ref*) {
    bounceButton(playMenu_, playPicture_, kPlayX * u_, kPlayY * v_);
    // Doesn't wait for the hop: the hub is created and presented within the same call.
    TiqNavigation::presentView(HelloWorld::scene());
}

void mainscreen::fun_SoundAction(platform::Ref*) {
    bounceButton(soundMenu_, soundPicture_, kSoundX * u_, kSoundY * v_);
    // Only the volumes change; playback is neither started nor stopped here. The picture is chosen
    // after the flip, because soundPictureFile() reads the new status_sound.
    if (status_sound == 1) {
        status_sound = 0;
        TiqSound::applyMusicVolume(0);
        TiqSound::applyEffectsVolume(0);
    } else if (status_sound == 0) {
        status_sound = 1;
        TiqSound::applyMusicVolume(0.2f);
        TiqSound::applyEffectsVolume(1.0f);
    }
    if (soundPicture_) {
        // Both states get the same picture, so pressing the button doesn't show the previous
        // setting.
        soundPicture_->changeNormalImage(soundPictureFile());
        soundPicture_->changeSelectedImage(soundPictureFile());
    }
}

void mainscreen::fun_CloseAction(platform::Ref*) { TiqNavigation::end(); }

void mainscreen::registerWithTouchDispatcher() {
    platform::Director::shared().touchDispatcher()->addTargetedDelegate(this, 1, false);
}

bool mainscreen::touchBegan(platform::Touch* touch) {
    // The icon's bounding box is in the space of this layer, its parent, so the touch is converted
    // to that space before the test.
    platform::Vec2 point = convertTouchToNodeSpace(touch);
    // The action count is that of the layer itself, where share() runs its wait. Any other action
    // run on this layer would block sharing for as long as it lasts; actions on the icon or the
    // buttons don't count.
    if (shareIcon_ && shareIcon_->boundingBox().containsPoint(point) && numberOfRunningActions() == 0)
        share();
    return true;
}

void mainscreen::keyBackClicked() { demoClass::getInstance(); }

void mainscreen::share() {
    // The wait is the guard: while it runs, further share taps are ignored.
    runAction(TiqDelayTime::applyDelayTime(kShareGuardSeconds));
    shareIcon_->applyAction(TiqSequence::applySequence(TiqScaleTo::applyScale(0.1f, 0.6f),
                                                       TiqScaleTo::applyScale(0.1f, 0.5f), nullptr));
    TiqSound::playEffect("touch-sound.m4a");
    // The picture is written before the sheet opens. A failed save is only logged, and the sheet
    // opens anyway.
    if (!saveSnapshot()) platform::Log::warning("mainscreen: the share picture could not be saved");
    demoClass::Open_Share_Sheet();
}

// Draws the screen into a texture and returns whether the file was written. The three controls are
// hidden for the drawing; the close button isn't in the list and stays in the picture. After the
// hiding there is no early return, so a missing render texture also ends in the loop that shows
// the controls again.
bool mainscreen::saveSnapshot() {
    platform::Node* buttons[] = {shareIcon_, soundPicture_, playPicture_};
    for (platform::Node* node : buttons)
        if (node) node->setVisible(false);

    // The whole screen as the child sees it without a banner: the scene, at the window's size.
    const platform::Size window = platform::Director::shared().winSize();
    auto* target = platform::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    bool saved = false;
    if (target) {
        platform::Node* scene = parent();
        float sceneScaleY = scene ? scene->scaleY() : 1.0f;
        // The vertical scale is put to 1 for the drawing only. A scene squeezed to 0.9, for
        // example, is drawn at full height and then set back to 0.9.
        if (scene) scene->setScaleY(1.0f);
        target->beginWithClear(0, 0, 0, 0);
        // Without a parent the layer draws itself.
        target->visitInto(scene ? scene : this);
        target->end();
        if (scene) scene->setScaleY(sceneScaleY);
        saved = target->saveToFile(kSnapshotFile);
    }

    for (platform::Node* node : buttons)
        if (node) node->setVisible(true);
    return saved;
}
