/*
 * Moves a fixed set of ten sprites round a ring by changing only head_, so no egg is created or
 * freed during play. add() fills the ring and sets the layout scale behind slotPoint(), so it has
 * to run before points are asked for. advance() turns the destroyed head into the newest egg.
 */
#include "games/egg_shooting/EggQueue.h"

#include <cstdio>

#include "platform/actions/MoveTo.h"
#include "platform/director/Director.h"
#include "toolkit/TiqImage.h"

std::string EggQueue::pictureOf(int type, int pattern) {
    char name[32];
    std::snprintf(name, sizeof name, "Egg_%d_%d.png", type, pattern);
    return name;
}

platform::Vec2 EggQueue::slotPoint(int s) const {
    const platform::Vec2 at = slot(s);
    return {at.x * u_, at.y * v_};
}

void EggQueue::add(platform::Node* parent, int index, int type, int pattern, int z) {
    const platform::Size window = platform::Director::shared().winSize();
    u_ = window.width / 1024;
    v_ = window.height / 768;
    Egg& egg = eggs_[static_cast<std::size_t>(index)];
    egg.type = type;
    egg.pattern = pattern;
    egg.sprite = TiqImage::imageAdd(pictureOf(type, pattern));
    // Type and pattern are already stored, so an egg without a sprite still takes its turn as
    // head.
    if (!egg.sprite || !parent) return;
    egg.sprite->setPosition(slotPoint(index));
    egg.sprite->applyScaleX(u_);
    egg.sprite->applyScaleY(v_);
    parent->addChild(egg.sprite, z);
}

void EggQueue::renewHead() {
    Egg& egg = head();
    if (egg.sprite) egg.sprite->imageChange(pictureOf(egg.type, egg.pattern));
}

void EggQueue::advance(int newType, int newPattern) {
    for (int i = 0; i < kCount; ++i) {
        // Slots still count from the old head: with head_ at 3, egg 5 stands in slot 2 and slides
        // to 1, while the head itself would go to -1.
        if (i == head_) continue;
        TiqImage* sprite = eggs_[static_cast<std::size_t>(i)].sprite;
        if (!sprite) continue;
        // A slide still running from the egg before ends here: two moves on one egg would fight.
        sprite->stopAllActions();
        sprite->runAction(platform::MoveTo::create(kSlideSeconds, slotPoint(slotOf(i) - 1)));
    }
    Egg& reborn = head();
    reborn.type = newType;
    reborn.pattern = newPattern;
    if (reborn.sprite) {
        reborn.sprite->stopAllActions();
        reborn.sprite->setPosition(slotPoint(kCount - 1));
    }
    renewHead();
    // Last, because head() and renewHead() above must still mean the destroyed egg.
    head_ = (head_ + 1) % kCount;
}

void EggQueue::settle() {
    for (int i = 0; i < kCount; ++i) {
        TiqImage* sprite = eggs_[static_cast<std::size_t>(i)].sprite;
        if (!sprite) continue;
        sprite->stopAllActions();
        sprite->setPosition(slotPoint(slotOf(i)));
    }
}
