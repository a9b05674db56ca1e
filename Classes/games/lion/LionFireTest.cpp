/*
 * Tests the lion's box against small boxes derived from the fire or the lion, so that grazing
 * contact is forgiven.
 */
#include "games/lion/LionFireTest.h"

bool LionFireTest::touchesPotFlame(const platform::Rect& lion, const platform::Rect& flame, float u, float v) {
    // At u = v = 1 a flame centred on (300, 280) gives (295, 275) to (300, 280).
    const platform::Rect core(flame.midX() - 5 * u, flame.midY() - 5 * v, 5 * u, 5 * v);
    return lion.intersectsRect(core);
}

bool LionFireTest::touchesRingRim(const platform::Rect& lion, const platform::Rect& rim, float u, float v) {
    const platform::Rect back(lion.midX() - 50 * u, lion.midY(), 100 * u, 5 * v);
    const platform::Rect head(lion.minX() + 155 * u, lion.minY() + 145 * v, 5 * u, 5 * v);
    return rim.intersectsRect(back) || rim.intersectsRect(head);
}
