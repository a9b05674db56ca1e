#pragma once

// The teddy attack on the games' fixture; helpers that wait for objects to come up and tap them,
// run the clock out and raise the score as hit two-point objects do.

#include <array>
#include <functional>
#include <string>

#include "games/teddy_attack/Teddy_Attack.h"
#include "platform/scene/Label.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqImage.h"

namespace teddytest {

inline constexpr platform::Vec2 kPauseButton{224, 650};
using gametest::kMenuShortcut;
using gametest::kNextShortcut;
inline constexpr platform::Vec2 kBoardHome{400, 280};
inline constexpr platform::Vec2 kBoardReplay{600, 280};
inline constexpr platform::Vec2 kEmptySky{400, 740};

class TeddyFixture : public gametest::GameFixture<Teddy_Attack> {
protected:
    void start(gametest::GameSettings settings = {}) { GameFixture::start(settings); }

    // [SECTION] Objects
    // The chimney's object stands at its highest point (its stay has begun).
    bool isUp(int index) const {
        const Teddy_AttackChimney& chimney = game()->chimney(index);
        if (!chimney.out || !chimney.object) return false;
        const platform::Vec2 top = points({chimney.point().x, chimney.point().y + Teddy_AttackChimney::kRise});
        return chimney.object->position() == top;
    }
    int typeAt(int index) const { return game()->chimney(index).object->tag(); }

    // Advances frame by frame until a chimney passes the test; its index, or -1 after `seconds`.
    int waitForChimney(const std::function<bool(int)>& test, float seconds = 20) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            for (int i = 0; i < Teddy_Attack::kChimneys; ++i)
                if (test(i)) return i;
            stage().frame();
        }
        return -1;
    }
    // An object of the type standing up (any type for 0), covered or not as asked (either for
    // `anyCover`).
    int waitForObject(int type = 0, bool covered = false, bool anyCover = true, float seconds = 20) {
        return waitForChimney(
            [&](int i) {
                return isUp(i) && (type == 0 || typeAt(i) == type) &&
                       (anyCover || game()->chimney(i).covered == covered);
            },
            seconds);
    }

    // The middle of the chimney's object, in reference units.
    platform::Vec2 objectMiddle(int index) const { return reference(game()->chimney(index).object->position()); }
    void tapObject(int index) { tap(objectMiddle(index)); }

    // [SECTION] Score and clock
    // Adds points as hit two-point objects do (an odd rest as a one-point object).
    void scoreUpTo(int target) {
        while (game()->score() + 2 <= target) game()->Throw_Chimney_Object_Mash(0, 2, points({512, 384}));
        if (game()->score() < target) game()->Throw_Chimney_Object_Mash(0, 1, points({512, 384}));
    }
    // Lets the next object land, so that the level and the working chimneys follow the score.
    void letOneLand() {
        const int landed = landings();
        for (int frame = 0; frame < 20 * 60 && landings() == landed; ++frame) frames(1);
    }
    int landings() const { return landings_; }

    // Runs frames until the time is up; false when it is not within `seconds`.
    bool runOutOfTime(float seconds = 200) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (game()->isTimeUp()) return true;
            countLandings();
            stage().frame();
        }
        return game()->isTimeUp();
    }
    // Runs the frames one by one, counting the objects that came back to their chimneys.
    void countLandings() {
        for (int i = 0; i < Teddy_Attack::kChimneys; ++i) {
            const bool flying = game()->chimney(i).object != nullptr;
            if (wasFlying_[i] && !flying) ++landings_;
            wasFlying_[i] = flying;
        }
    }
    void frames(int count) {
        for (int k = 0; k < count; ++k) {
            stage().frame();
            countLandings();
        }
    }

    platform::Label* bannerText() const { return game()->banner().labels().text(); }

private:
    std::array<bool, Teddy_Attack::kChimneys> wasFlying_{};
    int landings_ = 0;
};

}  // namespace teddytest
