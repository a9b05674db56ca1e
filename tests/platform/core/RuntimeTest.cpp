// The services nodes reach below the director: the director's own, and never a null one.
#include <gtest/gtest.h>

#include "platform/actions/ActionManager.h"
#include "platform/director/Director.h"
#include "platform/input/BackKeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/runtime/ActionRunner.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scheduler/Scheduler.h"
#include "platform/testing/Stage.h"

using namespace platform;
using platform::testing::Stage;

TEST(RuntimeTest, NodesReachTheDirectorsOwnServicesAndItsCurrentWindowSize) {
    Stage stage;
    Director& director = stage.director();
    EXPECT_EQ(&Runtime::scheduler(), director.scheduler());
    EXPECT_EQ(&Runtime::actionRunner(), static_cast<ActionRunner*>(director.actionManager()));
    EXPECT_EQ(&Runtime::touchDispatcher(), director.touchDispatcher());
    EXPECT_EQ(&Runtime::backKeyDispatcher(), director.backKeyDispatcher());

    // The size is asked each time, not copied when the director was made.
    director.setFrameSize({1000, 500});
    director.setDesignResolutionSize(400, 300, ResolutionPolicy::NoBorder);
    EXPECT_EQ(Runtime::winSize(), director.winSize());
    EXPECT_EQ(Scene::create()->contentSize(), director.winSize());
    EXPECT_EQ(Layer::create()->contentSize(), director.winSize());
}

TEST(RuntimeDeathTest, AskingForAServiceWhenNoneIsInstalledStopsWithAMessage) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // In the child only: the parent keeps the director's services.
    EXPECT_DEATH(
        {
            Runtime::setInstaller(nullptr);
            Runtime::install({});
            Runtime::scheduler();
        },
        "no scheduler installed");
}
