/*
 * Exercises effects that bend or split a node's picture through a mesh of vertices or tiles.
 * Running an effect attaches its mesh to the node, each manager update moves the mesh, and the end
 * or removal of the effect detaches it. Tests therefore look at a mesh while its effect runs, or
 * hold a reference to it from before the last frame. Expected numbers follow from the 200 x 100
 * content size and the cell counts given to each effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "ActionTestSupport.h"
#include "platform/actions/FadeOutBLTiles.h"
#include "platform/actions/FadeOutDownTiles.h"
#include "platform/actions/FadeOutTRTiles.h"
#include "platform/actions/FadeOutUpTiles.h"
#include "platform/actions/FlipX3D.h"
#include "platform/actions/FlipY3D.h"
#include "platform/actions/GridAction.h"
#include "platform/actions/GridMesh.h"
#include "platform/actions/JumpTiles3D.h"
#include "platform/actions/Lens3D.h"
#include "platform/actions/Liquid.h"
#include "platform/actions/Ripple3D.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Shaky3D.h"
#include "platform/actions/ShakyTiles3D.h"
#include "platform/actions/ShatteredTiles3D.h"
#include "platform/actions/ShuffleTiles.h"
#include "platform/actions/SplitCols.h"
#include "platform/actions/SplitRows.h"
#include "platform/actions/TurnOffTiles.h"
#include "platform/actions/Twirl.h"
#include "platform/actions/Waves.h"
#include "platform/actions/Waves3D.h"
#include "platform/actions/WavesTiles3D.h"

using namespace platform;
using actions_test::ActionsTest;
using actions_test::kFrame;
using Point3 = GridMesh::Point3;

namespace {

// A 200 x 100 node; effects run for one second.
class GridTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        node->setContentSize(Size(200, 100));
    }
    // Null while no effect is running on the node. The fixture's current node is looked up, so
    // tests that replace it get the grid of the new one.
    GridMesh* grid() const { return GridAction::activeGridFor(node.get()); }

    // Runs the effect frame by frame, calling `check` with the mesh and progress after every frame but
    // the last (after the last one the mesh is detached); returns the mesh as the last frame left it.
    RefPtr<GridMesh> runThrough(GridAction* effect, const std::function<void(const GridMesh&, float)>& check) {
        run(effect);
        // The reference is taken before the first update because the last frame detaches the mesh,
        // and callers still read its final state from the returned pointer.
        RefPtr<GridMesh> mesh(grid());
        // Rounded to the nearest whole frame, since the float division may come out a hair under
        // or over the intended count; truncating could drop the last frame and leave the effect
        // running.
        const int total = int(std::lround(effect->duration() / kFrame));
        for (int i = 1; i <= total; ++i) {
            manager().update(kFrame);
            if (i < total) check(*mesh, float(i) / float(total));
        }
        return mesh;
    }

    // Takes the axis as a pointer to member, so one loop serves x, y and z. Both bounds are
    // inclusive because a mesh has one more line of vertices than it has cells.
    static float largestShift(const GridMesh& mesh, float Point3::*axis) {
        float largest = 0;
        for (int i = 0; i <= mesh.columns(); ++i) {
            for (int j = 0; j <= mesh.rows(); ++j) {
                largest = std::max(largest, std::abs(mesh.vertex(i, j).*axis - mesh.originalVertex(i, j).*axis));
            }
        }
        return largest;
    }
};

} // namespace

TEST_F(GridTest, MeshCoversTheContentWithItsCellsAndTextureCoordinates) {
    RefPtr<GridMesh> vertices(GridMesh::create(GridMesh::Kind::Vertices, 10, 4, Size(200, 100)));
    EXPECT_EQ(vertices->originalVertex(10, 4), (Point3{200, 100, 0}));
    // Cells are 20 x 25 units, so vertex (5, 1) lies at (100, 25), which is half the width and a
    // quarter of the height in texture coordinates.
    EXPECT_EQ(vertices->originalVertex(5, 1), (Point3{100, 25, 0}));
    EXPECT_EQ(vertices->texCoord(5, 1), Vec2(0.5f, 0.25f));
    RefPtr<GridMesh> tiles(GridMesh::create(GridMesh::Kind::Tiles, 4, 2, Size(200, 100)));
    EXPECT_EQ(tiles->tile(3, 1).corners[GridMesh::TopRight], (Point3{200, 100, 0}));
    // Tiles are 50 x 50 units here; the top left corner of tile (1, 0) is at (50, 50), giving 50 /
    // 200 and 50 / 100.
    EXPECT_EQ(tiles->tileTexCoord(1, 0, GridMesh::TopLeft), Vec2(0.25f, 0.5f));
    // A mesh with no columns is refused with null instead of being built empty.
    EXPECT_EQ(GridMesh::create(GridMesh::Kind::Tiles, 0, 2, Size(1, 1)), nullptr);
}

TEST_F(GridTest, PerspectiveLeavesTheFlatPlaneAndEnlargesWhatComesCloser) {
    RefPtr<GridMesh> mesh(GridMesh::create(GridMesh::Kind::Vertices, 1, 1, Size(200, 100)));
    EXPECT_EQ(mesh->project(Point3{20, 30, 0}), Vec2(20, 30));
    EXPECT_EQ(mesh->project(Point3{100, 50, 40}), Vec2(100, 50)) << "the centre stays";
    // A corner is used because depth moves a point away from or towards the centre, and the centre
    // itself would show no change.
    Vec2 nearer = mesh->project(Point3{200, 100, 20});
    Vec2 farther = mesh->project(Point3{200, 100, -20});
    EXPECT_GT(nearer.x, 200);
    EXPECT_LT(farther.x, 200);
}

TEST_F(GridTest, GridIsAttachedWhileTheEffectRunsAndGoneWhenItEnds) {
    EXPECT_EQ(grid(), nullptr);
    run(Waves3D::create(0.5f, 8, 6, 2, 10));
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->columns(), 8);
    EXPECT_EQ(grid()->size(), Size(200, 100));
    advance(0.25f);
    EXPECT_NE(grid(), nullptr);
    advance(0.25f);
    EXPECT_EQ(grid(), nullptr) << "a finished effect leaves the node without a grid";

    auto* stopped = run(Waves3D::create(1, 4, 4, 1, 5));
    advance(0.1f);
    // An effect stopped early must clean up just like one that runs out; 0.1 of its 1 second has
    // passed here.
    manager().removeAction(stopped);
    EXPECT_EQ(grid(), nullptr);
}

TEST_F(GridTest, LaterEffectReplacesTheGridAndAnEarlierOneEndingLeavesItAlone) {
    run(Waves3D::create(0.2f, 4, 4, 1, 5));
    auto* later = run(Liquid::create(1, 6, 6, 1, 5));
    EXPECT_EQ(grid(), later->mesh());
    // Long enough for the 0.2 second effect to end while the 1 second one goes on. The earlier
    // effect must not detach a grid that is no longer its own.
    advance(0.5f);
    EXPECT_EQ(grid(), later->mesh());
}

TEST_F(GridTest, GridEffectInsideASequenceDetachesWhenItsTurnEnds) {
    // The zero-length effect in the middle starts and ends between its neighbours. It must neither
    // leave its 1 x 1 grid behind nor disturb the tile grid that follows.
    run(Sequence::create({Shaky3D::create(0.25f, 4, 4, 3, false), Shaky3D::create(0, 1, 1, 0, false),
                          FadeOutTRTiles::create(0.25f, 4, 4)}));
    advance(0.1f);
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->kind(), GridMesh::Kind::Vertices);
    // Now 0.35 seconds in, past the 0.25 second shake, so the mesh must have changed to tiles. The
    // next step reaches 0.55, beyond the total of 0.5.
    advance(0.25f);
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->kind(), GridMesh::Kind::Tiles);
    advance(0.2f);
    EXPECT_EQ(grid(), nullptr);
}

struct WaveBound {
    const char* name;
    // A factory instead of a ready action, so each effect is created when its turn comes and runs
    // on a fresh node.
    std::function<GridAction*()> make;
    float Point3::*axis;
    float amplitude;
};

TEST_F(GridTest, WavesStayWithinTheirAmplitudeAndReachIt) {
    const std::vector<WaveBound> cases = {
        {"Waves horizontal moves y", [] { return Waves::create(1, 10, 8, 2, 6, true, false); }, &Point3::y, 6},
        {"Waves vertical moves x", [] { return Waves::create(1, 10, 8, 2, 6, false, true); }, &Point3::x, 6},
        {"Waves3D moves z", [] { return Waves3D::create(1, 10, 8, 3, 12); }, &Point3::z, 12},
        {"Liquid moves x", [] { return Liquid::create(1, 10, 8, 2, 4); }, &Point3::x, 4},
        {"Ripple3D moves z", [] { return Ripple3D::create(1, 10, 8, Vec2(100, 50), 80, 2, 9); }, &Point3::z, 9},
        {"Shaky3D moves x", [] { return Shaky3D::create(1, 10, 8, 5, true); }, &Point3::x, 5},
    };
    for (const WaveBound& c : cases) {
        SCOPED_TRACE(c.name);
        node = makeNode();
        node->setContentSize(Size(200, 100));
        float reached = 0;
        runThrough(c.make(), [&](const GridMesh& mesh, float) {
            float shift = largestShift(mesh, c.axis);
            EXPECT_LE(shift, c.amplitude + 1e-3f);
            reached = std::max(reached, shift);
        });
        // The peak may fall between two vertices or two frames, so the test asks for 60 percent of
        // the amplitude: above 3.6 for an amplitude of 6. This catches an effect that hardly
        // moves, which the upper limit alone would let through.
        EXPECT_GT(reached, c.amplitude * 0.6f);
    }
}

TEST_F(GridTest, WavesMoveOnlyAlongTheirAxisAndLiquidKeepsItsBorder) {
    runThrough(Waves::create(1, 10, 8, 2, 6, true, false), [&](const GridMesh& mesh, float) {
        EXPECT_EQ(largestShift(mesh, &Point3::x), 0);
        EXPECT_EQ(largestShift(mesh, &Point3::z), 0);
    });
    runThrough(Liquid::create(1, 10, 8, 2, 6), [&](const GridMesh& mesh, float) {
        for (int i = 0; i <= 10; ++i) {
            // Rows 0 and 8 are the bottom and top edges of the 8-row mesh; exact equality means
            // that these vertices are left alone.
            EXPECT_EQ(mesh.vertex(i, 0), mesh.originalVertex(i, 0));
            EXPECT_EQ(mesh.vertex(i, 8), mesh.originalVertex(i, 8));
        }
    });
}

TEST_F(GridTest, RippleLeavesEverythingBeyondItsRadiusFlat) {
    runThrough(Ripple3D::create(1, 20, 10, Vec2(50, 50), 40, 2, 9), [&](const GridMesh& mesh, float) {
        for (int i = 0; i <= 20; ++i) {
            for (int j = 0; j <= 10; ++j) {
                Point3 o = mesh.originalVertex(i, j);
                // Vertices lie 10 units apart, so some fall exactly on the circle, such as (90,
                // 50) at distance 40. They count as outside and must stay at depth 0.
                if (Vec2(o.x, o.y).distance(Vec2(50, 50)) >= 40) {
                    EXPECT_EQ(mesh.vertex(i, j).z, 0);
                }
            }
        }
    });
}

TEST_F(GridTest, FlipX3DIsEdgeOnHalfWayAndMirroredAtTheEnd) {
    run(FlipX3D::create(1));
    // Held here because the second half of the flip ends the effect and detaches the grid, while
    // the final vertices are read afterwards.
    RefPtr<GridMesh> mesh(grid());
    advance(0.5f);
    // Seen edge-on, the left and right vertices meet at half the width, 100. At the end they have
    // changed sides, and y is as before.
    for (int i = 0; i <= 1; ++i) EXPECT_NEAR(mesh->vertex(i, 0).x, 100, 1e-3);
    advance(0.5f);
    EXPECT_NEAR(mesh->vertex(0, 0).x, 200, 1e-3);
    EXPECT_NEAR(mesh->vertex(1, 1).x, 0, 1e-3);
    EXPECT_NEAR(mesh->vertex(1, 1).y, 100, 1e-3);

    run(FlipY3D::create(1));
    RefPtr<GridMesh> turned(grid());
    advance(1);
    EXPECT_NEAR(turned->vertex(0, 0).y, 100, 1e-3);
    EXPECT_NEAR(turned->vertex(0, 0).x, 0, 1e-3);
}

TEST_F(GridTest, TwirlTurnsAboutItsCentreAndUnwindsByTheEnd) {
    RefPtr<GridMesh> last = runThrough(Twirl::create(1, 8, 4, Vec2(100, 50), 1, 1.5f), [&](const GridMesh& mesh, float t) {
        EXPECT_NEAR(mesh.vertex(4, 2).x, 100, 1e-3);  // the centre vertex stays
        // Picks the frame at half time, where the turn must be plainly visible; without this an
        // effect that does nothing would pass the other checks.
        if (std::abs(t - 0.5f) < 0.01f) {
            EXPECT_GT(largestShift(mesh, &Point3::x), 10);
        }
        // Distances to the centre are kept: a turn, not a stretch.
        Point3 corner = mesh.vertex(0, 0);
        EXPECT_NEAR(Vec2(corner.x, corner.y).distance(Vec2(100, 50)), Vec2(0, 0).distance(Vec2(100, 50)), 1e-2);
    });
    // The last frame must bring the vertices back to where they began, or the picture would jump
    // when the grid is detached.
    EXPECT_NEAR(largestShift(*last, &Point3::x), 0, 1e-3);
}

// A cell is drawn as two triangles; they map the picture alike only while the cell stays a parallelogram.
// The further a cell is from one (BL + TR against BR + TL), the more a line crossing it zigzags.
TEST_F(GridTest, LensBendsThePictureWithoutBreaksAtItsCentre) {
    // With cells of 10 x 10 the first centre falls on a vertex and the second in the middle of a
    // cell, so the steepest part of the lens is sampled in both ways.
    for (Vec2 centre : {Vec2(100, 50), Vec2(105, 55)}) {
        run(Lens3D::create(1, 20, 10, centre, 45));
        advance(0.1f);
        const GridMesh& mesh = *grid();
        float worst = 0;
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < 10; ++j) {
                Point3 a = mesh.vertex(i, j), b = mesh.vertex(i + 1, j);
                Point3 c = mesh.vertex(i + 1, j + 1), d = mesh.vertex(i, j + 1);
                // Zero for a parallelogram. If one corner alone were 4 units out of place the
                // length would be 4, over the limit of 0.3 x 10 = 3.
                worst = std::max(worst, Vec2(a.x + c.x - b.x - d.x, a.y + c.y - b.y - d.y).length());
            }
        }
        EXPECT_LT(worst, 0.3f * mesh.cellSize().width) << "centre " << centre.x << ", " << centre.y;
        // Stopped only after the last use of the mesh reference, which is borrowed from the
        // running effect. The next centre then starts with a new grid.
        node->stopAllActions();
    }
}

TEST_F(GridTest, LensEnlargesTheInsideOfItsCircleOnly) {
    run(Lens3D::create(1, 20, 10, Vec2(100, 50), 45));
    advance(0.1f);
    const GridMesh& mesh = *grid();
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j <= 10; ++j) {
            Point3 o = mesh.originalVertex(i, j), p = mesh.vertex(i, j);
            float before = Vec2(o.x, o.y).distance(Vec2(100, 50));
            float after = Vec2(p.x, p.y).distance(Vec2(100, 50));
            // The centre has no direction to be pushed in, so it stays put like the points on or
            // beyond the circle. Points in between move outwards but must not cross the circle, or
            // the picture would fold over itself.
            if (before >= 45 || before == 0) {
                EXPECT_EQ(p, o);
            } else {
                EXPECT_GT(after, before);
                EXPECT_LT(after, 45);
            }
        }
    }
}

TEST_F(GridTest, TileFadesSweepTheirWayAndEndWithEveryTileGone) {
    struct Case {
        const char* name;
        std::function<GridAction*()> make;
        // For the upward and downward sweeps the column does not matter, so the same column, 3, is
        // used at both ends and only the row differs.
        int firstColumn, firstRow, lastColumn, lastRow;  // fades first, fades last
        bool keepsWidth;
    };
    const std::vector<Case> cases = {
        {"TR", [] { return FadeOutTRTiles::create(1, 8, 4); }, 0, 0, 7, 3, false},
        {"BL", [] { return FadeOutBLTiles::create(1, 8, 4); }, 7, 3, 0, 0, false},
        {"Up", [] { return FadeOutUpTiles::create(1, 8, 4); }, 3, 0, 3, 3, true},
        {"Down", [] { return FadeOutDownTiles::create(1, 8, 4); }, 3, 3, 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node = makeNode();
        node->setContentSize(Size(200, 100));
        RefPtr<GridMesh> last = runThrough(c.make(), [&](const GridMesh& mesh, float t) {
            const auto& first = mesh.tile(c.firstColumn, c.firstRow);
            const auto& lastTile = mesh.tile(c.lastColumn, c.lastRow);
            // Equality is allowed: both tiles may still be fully shown early on, or both be gone
            // near the end.
            EXPECT_LE(first.opacity, lastTile.opacity);
            if (std::abs(t - 0.5f) < 0.01f) {
                EXPECT_FALSE(first.visible);
                EXPECT_TRUE(lastTile.visible);
                EXPECT_EQ(lastTile.opacity, 1);
            }
            if (c.keepsWidth) {
                float width = first.corners[GridMesh::BottomRight].x - first.corners[GridMesh::BottomLeft].x;
                // These fades shrink a tile in height alone, so its width stays at 200 / 8 = 25.
                EXPECT_NEAR(width, 25, 1e-3);
            }
        });
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(last->tile(i, j).opacity, 0);
                EXPECT_FALSE(last->tile(i, j).visible);
            }
        }
    }
}

TEST_F(GridTest, TurnOffTilesSwitchesOffTheirShareInARepeatableOrder) {
    auto offAfter = [&](float seconds, unsigned seed) {
        // Each call uses its own node and a new effect, so the result depends on nothing but the
        // time and the seed.
        auto target = makeNode();
        target->setContentSize(Size(200, 100));
        run(TurnOffTiles::create(1, 5, 4, seed), target.get());
        advance(seconds);
        const GridMesh* mesh = GridAction::activeGridFor(target.get());
        std::vector<int> off;
        for (int k = 0; mesh && k < 20; ++k) {
            // Tiles are numbered column by column with four rows each: number 7 is column 1, row
            // 3. The list is in ascending order, so comparing two lists compares which tiles are
            // off, not the order in which they went.
            if (!mesh->tile(k / 4, k % 4).visible) off.push_back(k);
        }
        manager().removeAllActionsFromTarget(target.get());
        return off;
    };
    // Half of the 5 x 4 = 20 tiles are off at half time, and a quarter of them, 5, after a quarter
    // of the second.
    EXPECT_EQ(offAfter(0.5f, 7).size(), 10u);
    EXPECT_EQ(offAfter(0.25f, 7).size(), 5u);
    EXPECT_EQ(offAfter(0.5f, 7), offAfter(0.5f, 7));
    EXPECT_NE(offAfter(0.5f, 7), offAfter(0.5f, 8));
}

TEST_F(GridTest, ShuffleTilesEndsWithEveryCellHoldingOneTile) {
    auto* shuffle = ShuffleTiles::create(1, 5, 4, 3);
    // Keeps the action alive past its end, because its destinations are read after the manager has
    // finished with it.
    RefPtr<ShuffleTiles> keep(shuffle);
    RefPtr<GridMesh> last = runThrough(shuffle, [](const GridMesh&, float) {});
    std::set<std::pair<int, int>> cells;
    int moved = 0;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 4; ++j) {
            Point3 corner = last->tile(i, j).corners[GridMesh::BottomLeft];
            // Cells are 40 x 25 units, so dividing the corner by the cell size gives the cell
            // where the tile ended up. The two checks below confirm that it sits exactly on that
            // cell.
            int column = int(std::lround(corner.x / 40)), row = int(std::lround(corner.y / 25));
            EXPECT_NEAR(corner.x, column * 40.0f, 1e-3);
            EXPECT_NEAR(corner.y, row * 25.0f, 1e-3);
            cells.insert({column, row});
            if (column != i || row != j) ++moved;
            // Both the index and the stored value count cells as column times 4 plus row, so tile
            // (2, 1) is entry 9.
            int destination = shuffle->destinations()[std::size_t(i * 4 + j)];
            EXPECT_EQ(destination, column * 4 + row);
        }
    }
    // Twenty distinct cells for twenty tiles means that no two share one and none is left empty.
    EXPECT_EQ(cells.size(), 20u);
    EXPECT_GT(moved, 10);
}

TEST_F(GridTest, ShakenTilesMoveAsWholesWithinTheirRange) {
    auto rigidWithin = [](const GridMesh& mesh, float range) {
        for (int i = 0; i < mesh.columns(); ++i) {
            for (int j = 0; j < mesh.rows(); ++j) {
                const auto& tile = mesh.tile(i, j);
                auto original = mesh.originalTile(i, j);
                // The shift of the first corner is the reference: the other three must share it,
                // which shows that the tile moved without changing shape along x.
                float dx = tile.corners[0].x - original.corners[0].x;
                EXPECT_LE(std::abs(dx), range + 1e-3f);
                for (int k = 1; k < 4; ++k) EXPECT_NEAR(tile.corners[k].x - original.corners[k].x, dx, 1e-3);
            }
        }
    };
    runThrough(ShakyTiles3D::create(0.5f, 5, 4, 4, false), [&](const GridMesh& mesh, float) { rigidWithin(mesh, 4); });

    run(ShatteredTiles3D::create(1, 5, 4, 6, true));
    RefPtr<GridMesh> shattered(grid());
    advance(0.1f);
    // A copy, not a reference, because the mesh is read again after half a second and the two
    // states are compared.
    auto early = shattered->tile(2, 2);
    advance(0.5f);
    EXPECT_EQ(shattered->tile(2, 2).corners, early.corners) << "shattered once, then still";
    rigidWithin(*shattered, 6);
}

TEST_F(GridTest, DepthTileEffectsLiftWholeTilesWithinTheirAmplitude) {
    float reached = 0;
    runThrough(JumpTiles3D::create(1, 5, 4, 2, 15), [&](const GridMesh& mesh, float) {
        // Tiles (0, 0) and (1, 0) are direct neighbours. Any corner would do for a tile that lifts
        // as a whole, so two different ones are compared.
        float a = mesh.tile(0, 0).corners[GridMesh::TopRight].z, b = mesh.tile(1, 0).corners[GridMesh::BottomLeft].z;
        EXPECT_NEAR(a, -b, 1e-4) << "neighbours jump the other way";
        EXPECT_LE(std::abs(a), 15 + 1e-3f);
        reached = std::max(reached, std::abs(a));
    });
    EXPECT_GT(reached, 14);
    runThrough(WavesTiles3D::create(1, 5, 4, 2, 8), [&](const GridMesh& mesh, float) {
        const auto& tile = mesh.tile(3, 2);
        EXPECT_LE(std::abs(tile.corners[0].z), 8 + 1e-3f);
        // Equal depth at the four corners means that the tile stays flat and moves as one piece,
        // instead of bending like the vertex version of the waves.
        for (const auto& corner : tile.corners) EXPECT_EQ(corner.z, tile.corners[0].z);
    });
}

TEST_F(GridTest, SplitRowsAndColumnsSlideOutOfThePicture) {
    RefPtr<GridMesh> rows = runThrough(SplitRows::create(1, 3), [](const GridMesh&, float) {});
    EXPECT_EQ(rows->rows(), 3);
    // Neighbouring rows leave on opposite sides: row 0 ends with its left edge at the full width,
    // 200, and row 1 with its right edge at 0, so neither covers the picture any more.
    EXPECT_NEAR(rows->tile(0, 0).corners[GridMesh::BottomLeft].x, 200, 1e-3);
    EXPECT_NEAR(rows->tile(0, 1).corners[GridMesh::BottomRight].x, 0, 1e-3);
    RefPtr<GridMesh> cols = runThrough(SplitCols::create(1, 4), [](const GridMesh&, float) {});
    EXPECT_EQ(cols->columns(), 4);
    // The same for columns along the height: column 0 goes up until its bottom is at 100, and
    // column 1 goes down until its top is at 0.
    EXPECT_NEAR(cols->tile(0, 0).corners[GridMesh::BottomLeft].y, 100, 1e-3);
    EXPECT_NEAR(cols->tile(1, 0).corners[GridMesh::TopLeft].y, 0, 1e-3);
}
