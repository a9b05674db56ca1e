/*
 * Builds a menu whose single button is a picture stretched over the window, and registers it for
 * touches one priority step after the ordinary menus.
 */
#include "menus/BoardBlocker.h"

#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "toolkit/TiqButtonImage.h"

BoardBlocker* BoardBlocker::create(const char* file) {
    TiqButtonImage* picture = TiqButtonImage::imageAdd(file, file);
    auto* menu = new BoardBlocker();
    if (!picture || !menu->initWithItems({picture})) {
        // The menu is not in the autorelease pool yet, so a failure has to give back the reference
        // from new here.
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    platform::Size window = platform::Director::shared().winSize();
    picture->applyScaleX(window.width / 1024.0f);
    picture->applyScaleY(window.height / 768.0f);
    return menu;
}

void BoardBlocker::registerWithTouchDispatcher() {
    platform::Director::shared().touchDispatcher()->addTargetedDelegate(
        this, platform::kMenuHandlerPriority + 1, true);
}
