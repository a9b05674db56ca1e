/*
 * Replaces the menu's inherited touch registration with one that swallows nothing.
 */
#include "TiqMenuPanel.h"

#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"

void TiqMenuPanel::registerWithTouchDispatcher() {
    platform::Director::shared().touchDispatcher()->addTargetedDelegate(this, 0, false);
}
