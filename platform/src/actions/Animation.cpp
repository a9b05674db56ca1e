/*
 * Holds an ordered list of sprite frames with one delay and a loop count, which together give the
 * playing time that Animate takes as its duration.
 */
#include "platform/actions/Animation.h"

#include "Autoreleased.h"
#include "platform/assets/SpriteFrame.h"

namespace platform {

Animation* Animation::create() { return autoreleased(new Animation()); }

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::createWithFiles(const std::vector<std::string>& files, float delayPerUnit) {
    Animation* animation = create();
    for (const std::string& file : files) animation->addSpriteFrameWithFile(file);
    animation->setDelayPerUnit(delayPerUnit);
    return animation;
}

// A null frame is kept as an empty slot and still counts towards duration().
void Animation::addSpriteFrame(SpriteFrame* frame) { frames_.emplace_back(frame); }

// A file that cannot be loaded leaves an empty slot (the texture cache has warned about it).
void Animation::addSpriteFrameWithFile(const std::string& file) { addSpriteFrame(SpriteFrame::create(file)); }

// 4 frames at 0.1 s with 2 loops last 0.8 s. Animate reads this once when constructed, so frames
// added later squeeze into the old duration.
float Animation::duration() const {
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

// Copies the list but not the frames, so both animations show the same SpriteFrame objects.
Animation* Animation::clone() const {
    Animation* copy = create();
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

} // namespace platform
