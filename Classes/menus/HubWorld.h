#pragma once

#include <array>
#include <string>
#include <vector>

#include "menus/GameId.h"
#include "menus/Landscape.h"

namespace platform {
class Node;
}
class TiqImage;

// Builds the game hub's landscape into its world layer: the sky and ground shared with the title
// screen, the rainbow, stones, trees, the eleven stations with their idle loops, and the invisible
// touch areas. The hub keeps the handles of the animals its own timers move.
class HubWorld {
public:
    explicit HubWorld(platform::Node* world);

    void build();
    // Every picture build() loads and the idle loops show, in the order they are first asked for.
    static std::vector<std::string> pictureFiles();

    TiqImage* lion() const { return lion_; }
    TiqImage* lionShadow() const { return lionShadow_; }
    TiqImage* restingFrog() const { return frogResting_; }
    TiqImage* leapingFrog() const { return frogLeaping_; }
    TiqImage* rabbit() const { return rabbit_; }
    // In the station test order (the order of GameId).
    const std::array<TiqImage*, kGameCount>& touchAreas() const { return touchAreas_; }
    // The picture of the game's invisible touch area ("Home_Rabbit_Topuch.png").
    static const char* touchAreaFile(GameId game);

private:
    void buildGround();
    void buildRaceStation();
    void buildBasketballStation();
    void buildCatStation();
    void buildDuckStation();
    void buildFrogStation();
    void buildLionStation();
    void buildMouseStation();
    void buildPenguinStation();
    void buildRabbitStation();
    void buildSnailStation();
    void buildSnakeStation();
    void buildTouchAreas();

    // A picture in the world at a reference position, anchor (0, 0), scale (u, v).
    TiqImage* picture(const char* file, float x, float y, int z = 8) const;
    // The same with a uniform scale.
    TiqImage* scaledPicture(const char* file, float x, float y, float scale, int z = 8) const;
    // A child picture at a point of its parent's unscaled space, anchor (0, 0), scale 1.
    static TiqImage* childPicture(platform::Node* parent, const char* file, float x, float y, int z = 0);

    platform::Node* world_;
    Landscape land_;
    float u_, v_, s_;
    TiqImage* lion_ = nullptr;
    TiqImage* lionShadow_ = nullptr;
    TiqImage* frogResting_ = nullptr;
    TiqImage* frogLeaping_ = nullptr;
    TiqImage* rabbit_ = nullptr;
    std::array<TiqImage*, kGameCount> touchAreas_{};
};
