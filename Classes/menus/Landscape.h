#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform
class TiqImage;

// The sky and ground the title screen and the game hub share, built into a world layer on the
// reference layout: the backdrop halves, the low cloud band, the turning sun, the eleven small
// clouds, the flowers, trees and stone blocks. Pictures have anchor (0, 0) and scale (u, v) unless
// said otherwise; positions are reference units.
class Landscape {
public:
    // Reads the window size from the director.
    explicit Landscape(platform::Node* world);

    float u() const { return u_; }
    float v() const { return v_; }
    // The mean scale (u + v) / 2.
    float s() const { return (u_ + v_) / 2; }
    // A reference position in points.
    platform::Vec2 at(float x, float y) const { return {x * u_, y * v_}; }

    // The unscaled widths of "Bg1.png" and "Bg2.png" added: the width of the ground.
    static float groundWidth();
    // Every picture the landscape's parts and groundWidth() load.
    static std::vector<std::string> pictureFiles();

    // A picture at a reference position, anchor (0, 0), scale (u, v), added to the world with z.
    TiqImage* picture(const std::string& file, float x, float y, int z) const;
    // The same, made from the top-left width x height pixels of the file.
    TiqImage* pictureFromRect(const std::string& file, float width, float height, float x, float y,
                              int z) const;
    // A picture of the file's top-left width x height pixels (the whole file when it is smaller or
    // missing), without a parent.
    static TiqImage* imageWithRect(const std::string& file, float width, float height);

    // "s1.png" at (0, 0) and "s2.png" right after it, z 1.
    void addBackdrop() const;
    // The four clouds of the low band at y 350, moving for ever, z 2.
    void addLowCloudBand() const;
    // "Sun.png" at (860, 610), centred, scale s, turning for ever, z 2.
    TiqImage* addSun() const;
    // The eleven small clouds crossing the sky on their own timetables, z 3.
    void addSmallClouds() const;
    // "flowers.png" at the nine places of the landscape, z 7.
    void addFlowers() const;
    // "tree.png" (213 x 196) at the given places, z 8.
    void addTrees(std::initializer_list<platform::Vec2> places) const;
    // Three "d_stone.png" blocks at (606, 0), (606, 55), (606, 110), z 11.
    void addStoneBlocks() const;

private:
    // The picture at a reference position, anchor (0, 0), scale (u, v), in the world with z.
    TiqImage* place(TiqImage* image, float x, float y, int z) const;

    platform::Node* world_;
    float u_;
    float v_;
};
