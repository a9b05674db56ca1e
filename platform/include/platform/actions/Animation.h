#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

namespace platform {

class SpriteFrame;

// A frame animation's description: pictures shown one after another, each for delayPerUnit
// seconds, the whole list played `loops` times. Run it on a sprite with Animate.
//
// A frame slot may be empty (a picture file that could not be loaded): while its turn lasts the
// sprite keeps showing the previous picture, so the timing of the others stays as described.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    // One frame per picture file, each loaded whole through SpriteFrame::create(file).
    static Animation* createWithFiles(const std::vector<std::string>& files, float delayPerUnit);

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFile(const std::string& file);
    const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
    std::size_t frameCount() const { return frames_.size(); }

    float delayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds > 0 ? seconds : 0; }
    unsigned loops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops > 0 ? loops : 1; }
    // When set, the sprite gets back the picture it showed before the animation once it ends or is
    // stopped; otherwise it keeps the last frame.
    bool restoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    // Seconds for all loops: frames x delay x loops.
    float duration() const;
    Animation* clone() const;

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace platform
