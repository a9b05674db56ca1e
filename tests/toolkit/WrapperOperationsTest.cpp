// Which property operations each node wrapper offers: pictures, tappable pictures, menus and layers
// each have their own set, and an operation a class lacks must not compile on it.

#include <gtest/gtest.h>

#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"

namespace {

// One concept per operation of the common table.
template <class T>
concept ApplyPosition = requires(T* n) {
    // These calls are only checked for validity, not run, so the arguments matter by type alone.
    // All of them must be valid: a class with the X form but no Y form counts as lacking the
    // operation.
    n->applyPosition(1.0f, 2.0f);
    n->applyPositionX(1.0f);
    n->applyPositionY(1.0f);
};
template <class T>
concept ApplyRotation = requires(T* n) {
    n->applyRotation(1.0f);
};
template <class T>
concept ApplyScale = requires(T* n) {
    n->applyScale(1.0f);
    n->applyScaleX(1.0f);
    n->applyScaleY(1.0f);
};
template <class T>
concept ApplyAnchorPoint = requires(T* n) {
    n->applyAnchorPoint(0.5f, 0.5f);
};
// Setter and getter are one operation here, so a class that offers just one of the two gets false.
template <class T>
concept Tag = requires(T* n) {
    n->applyTag(1);
    n->fetchTag();
};
template <class T>
concept ApplyAction = requires(T* n) {
    n->applyAction(nullptr);
    n->fetchRunAction();
};
// Kept apart from the per-axis getters because TiqButton has those but not this one; a joint
// concept would hide the difference.
template <class T>
concept FetchPosition = requires(T* n) {
    n->fetchPosition();
};
template <class T>
concept FetchPositionXY = requires(T* n) {
    n->fetchPositionX();
    n->fetchPositionY();
};
template <class T>
concept FetchScale = requires(T* n) {
    n->fetchScale();
    n->fetchScaleX();
    n->fetchScaleY();
};
// Separate from ApplyRotation, so that a class able to set a rotation but not read it would show
// up in its own row.
template <class T>
concept FetchRotation = requires(T* n) {
    n->fetchRotation();
};
template <class T>
concept Alpha = requires(T* n) {
    n->applyAlpha(1.0f);
    n->fetchAlpha();
};
template <class T>
concept Size = requires(T* n) {
    n->fetchWidth();
    n->fetchHeight();
};
template <class T>
concept AddObject = requires(T* n) {
    n->addObject(nullptr);
};
template <class T>
concept ApplyReorder = requires(T* n) {
    n->applyReorder(nullptr, 1);
};
template <class T>
concept ApplyHidden = requires(T* n) {
    n->applyHidden(true);
};
// Names must match the classes letter for letter. An unknown name makes a concept false instead of
// stopping the build.
template <class T>
concept IgnoreAnchor = requires(T* n) {
    n->applyIgnoreAnchorePoint(true);
    n->fetchIgnoreAnchorePoint();
};
template <class T>
concept FetchHidden = requires(T* n) {
    n->fetchHidden();
};
template <class T>
concept CheckHidden = requires(T* n) {
    n->checkHidden();
};

// The four flags are what is expected and actual is what the compiler found. Both follow the order
// image, buttonImage, button, layer, which the macro and the test below rely on.
struct Offers {
    const char* operation;
    bool image, buttonImage, button, layer;
    bool actual[4];
};

// A concept cannot be stored in a variable or passed to a function, so the macro pastes its name
// before each class. Each use becomes a plain bool, and a mismatch is a failed test at run time,
// not a build error.
#define TIQ_ROW(name, concept, image, buttonImage, button, layer)                             \
    Offers {                                                                                  \
        name, image, buttonImage, button, layer, {                                            \
            concept<TiqImage>, concept<TiqButtonImage>, concept<TiqButton>, concept<TiqLayer> \
        }                                                                                     \
    }

// Each row expects true for at least one class. That guards against a misspelled call in a
// concept, which would be false everywhere and would otherwise agree with a row of falses.
const Offers kTable[] = {
    TIQ_ROW("applyPosition / X / Y", ApplyPosition, true, true, true, true),
    TIQ_ROW("applyRotation", ApplyRotation, true, false, true, true),
    TIQ_ROW("applyScale / X / Y", ApplyScale, true, true, true, true),
    TIQ_ROW("applyAnchorPoint", ApplyAnchorPoint, true, true, true, true),
    TIQ_ROW("applyTag / fetchTag", Tag, true, true, true, true),
    TIQ_ROW("applyAction / fetchRunAction", ApplyAction, true, true, true, true),
    TIQ_ROW("fetchPosition", FetchPosition, true, true, false, true),
    TIQ_ROW("fetchPositionX / Y", FetchPositionXY, true, true, true, true),
    TIQ_ROW("fetchScale / X / Y", FetchScale, true, true, true, true),
    TIQ_ROW("fetchRotation", FetchRotation, true, false, true, true),
    TIQ_ROW("applyAlpha / fetchAlpha", Alpha, true, true, true, false),
    TIQ_ROW("fetchWidth / fetchHeight", Size, true, true, true, false),
    TIQ_ROW("addObject", AddObject, true, true, true, false),
    TIQ_ROW("applyReorder", ApplyReorder, true, true, true, true),
    TIQ_ROW("applyHidden", ApplyHidden, true, true, true, true),
    TIQ_ROW("applyIgnoreAnchorePoint / fetch", IgnoreAnchor, true, true, true, false),
    // The hidden-state queries: pictures and tappable pictures fetch, layers check, menus have none.
    TIQ_ROW("fetchHidden", FetchHidden, true, true, false, false),
    TIQ_ROW("checkHidden", CheckHidden, false, false, false, true),
};

// Equality is checked both ways: an operation gained fails just as one lost does. For
// fetchPosition the expected values are true, true, false, true, so giving TiqButton that getter
// fails at c = 2 and prints TiqButton::fetchPosition. Expectations do not stop the loop, so one
// run lists every mismatch.
TEST(WrapperOperations, EachClassOffersExactlyTheOperationsOfItsKind) {
    const char* const classes[] = {"TiqImage", "TiqButtonImage", "TiqButton", "TiqLayer"};
    for (const Offers& row : kTable) {
        const bool expected[] = {row.image, row.buttonImage, row.button, row.layer};
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(row.actual[c], expected[c]) << classes[c] << "::" << row.operation;
    }
}

}  // namespace
