#pragma once

namespace platform {
class Scene;
}

// Scene changes in the toolkit's words: forwards to the director.
class TiqNavigation {
public:
    // Number of transition kinds of presentView(scene, kind, duration): 0 .. kTransitionKinds - 1.
    static constexpr int kTransitionKinds = 34;  // the platform's TransitionKinds::kCount

    // Replaces the running scene with this one at once.
    static void presentView(platform::Scene* scene);
    // Replaces the running scene through the transition of that kind lasting `duration` seconds:
    //  0 cross-fade, 1 fade through black, 2-5 tiles/rows fade out (TR, up, BL, down), 6-8 flips
    //  (half/half, X, Y), 9 jump-zoom, 10-13 move in (bottom, left, right, top), 14 page turn,
    //  15 progress without wipe, 16 horizontal wipe, 17 grow from centre, 18 shrink to centre,
    //  19/20 radial wipe (counter-clockwise/clockwise), 21 vertical wipe, 22 rotate-zoom,
    //  23 shrink-grow, 24-27 slide in (bottom, left, right, top), 28 split columns, 29 split rows,
    //  30 turn off tiles, 31-33 zoom flips (half/half, X, Y).
    // Any other kind does nothing at all (the running scene stays).
    static void presentView(platform::Scene* scene, int kind, float duration);
    // Pushes the scene on the director's stack and runs it (the running one stays below).
    static void pushView(platform::Scene* scene);
    static void popView();
    static void popToRootView();
    static void pause();
    static void resume();
    static void end();

    // Installs the app's scene hand-over rule into the director, for every replacement and push
    // (presentView or not, transitions first and then the real scene):
    //  replacement: the outgoing scene (if any) stops its actions and gets scale Y 1.0; the incoming
    //  one gets scale Y 1.0, anchor point (0.5, 0) and then scale Y = the stored "Scale_Ratio";
    //  push: the incoming scene gets scale Y 1.0 and then the stored "Scale_Ratio" (anchor unchanged).
    static void installSceneHandOverRule();
};
