// Calls to the host by class path, name and signature, and the host's calls to native functions.
#include <gtest/gtest.h>

#include <thread>

#include "../audio/LogCapture.h"
#include "platform/base/Create.h"
#include "platform/base/EventLog.h"
#include "platform/host/HostBridge.h"
#include "platform/host/RecordingHost.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/testing/Stage.h"

using namespace platform;
using nlohmann::json;

namespace {

// Class paths use slashes, as the JVM's own notation does. The same path appears inside kGetter
// between L and the semicolon, so the two constants must change together.
constexpr const char* kActivity = "org/example/Activity";
constexpr const char* kGetter = "()Lorg/example/Activity;";

// Runs each test against the process-wide bridge with a fresh RecordingHost behind it. Tests list
// methods through host_, call through bridge(), then compare what the host recorded with the
// "host" events in the log.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge().reset();
        auto recording = std::make_unique<RecordingHost>();
        // The raw pointer has to be taken before the move, because the unique_ptr is empty
        // afterwards and the bridge owns the host. host_ is only borrowed: once the bridge gets
        // another host or is reset, it must not be used.
        host_ = recording.get();
        bridge().setHost(std::move(recording));
        EventLog::shared().setKeeping(true);
    }
    // The bridge and the event log outlive the test, so both are put back here. Natives registered
    // in the tests capture locals by reference and must not run once the test body has ended.
    void TearDown() override {
        bridge().reset();
        EventLog::shared().setKeeping(false);
    }

    static HostBridge& bridge() { return HostBridge::shared(); }
    static std::vector<json> hostEvents() { return EventLog::shared().eventsOfType("host"); }

    LogCapture log_;
    RecordingHost* host_ = nullptr;
};

TEST_F(HostBridgeTest, FoundMethodIsCalledAndLogged) {
    host_->addStatic(kActivity, "showMore", kGetter);

    auto result = bridge().callStatic(kActivity, "showMore", kGetter);

    EXPECT_TRUE(result.found());
    // An ASSERT and not an EXPECT, since the lines below index element 0 and would read past an
    // empty vector.
    ASSERT_EQ(host_->calls().size(), 1u);
    EXPECT_EQ(host_->calls()[0].method, "showMore");
    EXPECT_EQ(host_->calls()[0].kind, HostMethodKind::Static);
    auto events = hostEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["class"], kActivity);
    EXPECT_EQ(events[0]["method"], "showMore");
    EXPECT_EQ(events[0]["signature"], kGetter);
    // A call without arguments logs an empty array, not null or an absent field.
    EXPECT_EQ(events[0]["args"], json::array());
    EXPECT_EQ(events[0]["found"], true);
}

// A well-formed call that matches no listed method gives NotFound and an event, but no warning.
// That sets it apart from a refused call, which does warn.
TEST_F(HostBridgeTest, MissingMethodIsSkippedSilently) {
    host_->addStatic(kActivity, "showMore", kGetter);
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
    };
    // Every row differs from the listed method in exactly one of class, name and signature, so a
    // lookup that ignored any one of the three would find it and fail here.
    const Case misses[] = {
        {kActivity, "hideMore", kGetter},                 // another name
        {kActivity, "showMore", "()V"},                   // another signature
        {"org/example/Other", "showMore", kGetter},       // another class
    };
    for (const Case& c : misses) {
        auto result = bridge().callStatic(c.classPath, c.method, c.signature);
        EXPECT_EQ(result.status, HostCallResult::Status::NotFound) << c.method << c.signature;
    }
    EXPECT_EQ(bridge().callInstance(HostObject{kActivity, 1}, "showMore", kGetter).status,
              HostCallResult::Status::NotFound);  // a static method is no instance method
    EXPECT_TRUE(host_->calls().empty());
    EXPECT_TRUE(log_.warnings().empty());
    auto events = hostEvents();
    // Three static misses and one instance miss: lookups that fail are logged too.
    ASSERT_EQ(events.size(), 4u);
    for (const auto& event : events) EXPECT_EQ(event["found"], false);
}

TEST_F(HostBridgeTest, NoHostMeansNothingIsFound) {
    // Replacing the host destroys the RecordingHost the fixture made, so host_ dangles from here
    // on and the test looks only at the bridge and the log.
    bridge().setHost(nullptr);
    EXPECT_EQ(bridge().callStatic(kActivity, "showMore", kGetter).status, HostCallResult::Status::NotFound);
    EXPECT_EQ(hostEvents().size(), 1u);
}

TEST_F(HostBridgeTest, ArgumentsReachTheHostUnchanged) {
    // Quotes, a backslash, a comma and characters of two, three and four UTF-8 bytes: text that
    // breaks if any layer escapes it twice, splits on commas or cuts it by bytes.
    const std::string tricky = "say \"hi\" \\ to the 🦆 and the Ünicorn, 北京";
    host_->addStatic(kActivity, "call_multilang", "(Ljava/lang/String;)V");
    host_->addStatic("org/example/Analytics", "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    host_->addStatic("org/example/Analytics", "setDispatchInterval", "(I)V");
    host_->addStatic("org/example/Analytics", "setTrackUncaughtExceptions", "(Z)V");

    bridge().callStatic(kActivity, "call_multilang", "(Ljava/lang/String;)V", {tricky});
    // The least int is written as -2147483647 - 1 because 2147483648 does not fit an int, so the
    // plain literal would have a wider type. The empty string and the one with a comma must stay
    // separate arguments.
    bridge().callStatic("org/example/Analytics", "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                        {"", "a,b", "c", -2147483647 - 1});
    bridge().callStatic("org/example/Analytics", "setDispatchInterval", "(I)V", {-30});
    bridge().callStatic("org/example/Analytics", "setTrackUncaughtExceptions", "(Z)V", {true});
    bridge().callStatic("org/example/Analytics", "setTrackUncaughtExceptions", "(Z)V", {false});

    const auto& calls = host_->calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].args, std::vector<HostArg>{tricky});
    EXPECT_EQ(calls[1].args, (std::vector<HostArg>{"", "a,b", "c", -2147483647 - 1}));
    EXPECT_EQ(calls[2].args[0].integer(), -30);
    EXPECT_TRUE(calls[3].args[0].boolean());
    EXPECT_FALSE(calls[4].args[0].boolean());
    auto events = hostEvents();
    // Events and recorded calls share their order, so index 0 is the same call in both lists.
    EXPECT_EQ(events[0]["args"], json::array({tricky}));
    // The expected array is parsed from text to show that strings stay strings and the least int
    // stays a whole number in the log.
    EXPECT_EQ(events[1]["args"], json::parse(R"(["", "a,b", "c", -2147483648])"));
    EXPECT_EQ(events[2]["args"], json::array({-30}));
    EXPECT_EQ(events[3]["args"], json::array({true}));
    // The line written to an events file reads back as the same text.
    EXPECT_EQ(json::parse(events[0].dump())["args"][0], tricky);
}

TEST_F(HostBridgeTest, ArgumentsThatDoNotFitTheSignatureAreRefusedWithOneWarning) {
    host_->addStatic("org/example/Analytics", "setDispatchInterval", "(I)V");
    // "(I)V" takes exactly one int. The rows give no argument, a string that merely looks like a
    // number, a boolean, and one argument too many. None is converted to fit.
    const std::vector<HostArg> wrong[] = {{}, {"30"}, {true}, {30, 1}};
    for (const auto& args : wrong) {
        EXPECT_EQ(bridge().callStatic("org/example/Analytics", "setDispatchInterval", "(I)V", args).status,
                  HostCallResult::Status::Refused);
    }
    EXPECT_TRUE(host_->calls().empty());
    // Four refusals of the same method and signature leave a single warning, so a call repeated
    // every frame would not flood the log.
    ASSERT_EQ(log_.warnings().size(), 1u);
    EXPECT_NE(log_.warnings()[0].find("setDispatchInterval(I)V"), std::string::npos);
    for (const auto& event : hostEvents()) EXPECT_EQ(event["found"], false);
}

// The host lists this exact text, so a plain lookup would succeed. Refused with no recorded call
// shows that the signature itself is checked before the host is asked to run anything.
TEST_F(HostBridgeTest, MalformedSignatureIsRefusedEvenWhenTheHostListsIt) {
    host_->addStatic("org/example/Analytics", "setCustomDimension", "(I;Ljava/lang/String;)V");

    auto result = bridge().callStatic("org/example/Analytics", "setCustomDimension", "(I;Ljava/lang/String;)V",
                                      {1, "x"});

    EXPECT_EQ(result.status, HostCallResult::Status::Refused);
    EXPECT_TRUE(host_->calls().empty());
    EXPECT_EQ(log_.countContaining("malformed"), 1u);
    EXPECT_EQ(hostEvents().at(0)["found"], false);
}

TEST_F(HostBridgeTest, InstanceMethodOnTheObjectAStaticCallReturned) {
    // The handler's answer is what the static call returns: an object of the class kGetter names,
    // with handle 42 to recognise it by later.
    host_->addStatic(kActivity, "getAd", kGetter, [](const HostCall&) { return HostValue(HostObject{kActivity, 42}); });
    host_->addInstance(kActivity, "adshow", "()V");

    auto activity = bridge().callStatic(kActivity, "getAd", kGetter);
    // object() gives null when there is no object, so this must stop the test before the
    // dereference below.
    ASSERT_NE(activity.object(), nullptr);
    auto shown = bridge().callInstance(*activity.object(), "adshow", "()V");

    EXPECT_TRUE(shown.found());
    // callsTo keeps only the calls with this name, so index 0 is adshow although getAd was called
    // first. The event list is not filtered by name, hence at(1) below.
    auto calls = host_->callsTo("adshow");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, HostMethodKind::Instance);
    EXPECT_EQ(calls[0].instance.handle, 42u);
    EXPECT_EQ(hostEvents().at(1)["class"], kActivity);
    EXPECT_EQ(hostEvents().at(1)["method"], "adshow");
}

TEST_F(HostBridgeTest, InstanceCallOnANullObjectIsSkipped) {
    host_->addStatic(kActivity, "getAd", kGetter);  // answers nothing: a null activity
    host_->addInstance(kActivity, "adshow", "()V");

    auto activity = bridge().callStatic(kActivity, "getAd", kGetter);
    // Found and null are separate answers: the method ran, yet it gave no object. Callers have to
    // check object() as well as found().
    EXPECT_TRUE(activity.found());
    EXPECT_EQ(activity.object(), nullptr);
    // A default HostObject stands for null. The instance method is listed, so NotFound here comes
    // from the object and not from the lookup.
    EXPECT_EQ(bridge().callInstance(HostObject{}, "adshow", "()V").status, HostCallResult::Status::NotFound);
    EXPECT_TRUE(host_->callsTo("adshow").empty());
}

// kGetter promises an object but the handler answers the integer 7. The call has already happened,
// so it still counts as found; only the value is dropped, with one warning.
TEST_F(HostBridgeTest, ReturnValueThatDoesNotFitTheSignatureIsDropped) {
    host_->addStatic(kActivity, "getInstance", kGetter, [](const HostCall&) { return HostValue(7); });
    auto result = bridge().callStatic(kActivity, "getInstance", kGetter);
    EXPECT_TRUE(result.found());
    EXPECT_TRUE(result.value.isNone());
    EXPECT_EQ(log_.warnings().size(), 1u);
}

TEST_F(HostBridgeTest, NativeCallsRunOnPumpInOrderWithTheirArguments) {
    std::vector<std::string> seen;
    // Handlers get their arguments as text. The bridge does not check that they are numbers, so
    // "not a number" arrives here as it was sent.
    bridge().registerNative("ScaleMyView", [&](const NativeCall& call) { seen.push_back("scale " + call.arg(0)); });
    bridge().registerNative("saveShareCallback", [&](const NativeCall& call) {
        // Reading argument 3 of a call that has none gives an empty string, which is why the
        // expected text is "share 0 []".
        seen.push_back("share " + std::to_string(call.args.size()) + " [" + call.arg(3) + "]");
    });

    EXPECT_TRUE(host_->callNative("ScaleMyView", {"89"}));
    host_->callNative("saveShareCallback");
    host_->callNative("ScaleMyView", {"not a number"});
    EXPECT_TRUE(seen.empty());  // nothing runs before the pump
    EXPECT_EQ(bridge().pendingNativeCalls(), 3u);

    // The pump returns how many calls it ran. They run in the order they were queued, across
    // different names, and leave the queue empty, so the second pump returns 0.
    EXPECT_EQ(bridge().pumpNativeCalls(), 3u);
    EXPECT_EQ(seen, (std::vector<std::string>{"scale 89", "share 0 []", "scale not a number"}));
    EXPECT_EQ(bridge().pumpNativeCalls(), 0u);
}

// Names are looked up when the queue is pumped, not when a call is queued, so queuing an unknown
// name does no harm until then.
TEST_F(HostBridgeTest, UnregisteredNativeNameIsDroppedWithOneWarning) {
    int ran = 0;
    bridge().registerNative("AdColonyVideoShown", [&](const NativeCall&) { ++ran; });
    bridge().queueNativeCall("NoSuchNative");
    bridge().queueNativeCall("NoSuchNative", {"x"});
    bridge().queueNativeCall("AdColonyVideoShown");

    // Three calls were queued but only one has a handler, and dropped calls are not counted. The
    // two dropped ones share one warning, though their arguments differ.
    EXPECT_EQ(bridge().pumpNativeCalls(), 1u);
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(log_.warnings().size(), 1u);
    EXPECT_NE(log_.warnings()[0].find("\"NoSuchNative\""), std::string::npos);

    bridge().unregisterNative("AdColonyVideoShown");
    bridge().queueNativeCall("AdColonyVideoShown");
    EXPECT_EQ(bridge().pumpNativeCalls(), 0u);
    EXPECT_EQ(ran, 1);
}

TEST_F(HostBridgeTest, CallsQueuedDuringAPumpWaitForTheNextOne) {
    int runs = 0;
    // This handler changes the queue and the set of handlers while the pump is running, so the
    // pump must not hold a lock or an iterator that either change would break.
    bridge().registerNative("again", [&](const NativeCall&) {
        ++runs;
        bridge().queueNativeCall("again");  // would loop for ever if it ran in the same pump
        bridge().unregisterNative("other");
    });
    bridge().registerNative("other", [&](const NativeCall&) { ++runs; });
    bridge().queueNativeCall("again");

    // Only the call present when the pump began is run. The one queued by the handler stays behind
    // and is the single pending call checked below.
    EXPECT_EQ(bridge().pumpNativeCalls(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bridge().pendingNativeCalls(), 1u);
    EXPECT_FALSE(bridge().hasNative("other"));
}

// Queuing must work from any thread, while handlers run on the thread that pumps. That is why the
// plain int counter needs no lock.
TEST_F(HostBridgeTest, HostThreadsMayQueueWhileTheMainThreadRuns) {
    int runs = 0;
    bridge().registerNative("isAdColonyAdAvailable", [&](const NativeCall&) { ++runs; });
    std::vector<std::thread> hostThreads;
    for (int t = 0; t < 4; ++t)
        hostThreads.emplace_back([] {
            for (int i = 0; i < 250; ++i) HostBridge::shared().queueNativeCall("isAdColonyAdAvailable");
        });
    // Joining first makes the total exact: 4 threads with 250 calls each give 1000, and a lost or
    // doubled entry would show in the count.
    for (auto& thread : hostThreads) thread.join();

    EXPECT_EQ(bridge().pumpNativeCalls(), 1000u);
    EXPECT_EQ(runs, 1000);
}

TEST_F(HostBridgeTest, HostOutsideABridgeCannotCallNatives) {
    // This host was never given to the bridge, so it has nowhere to send the call: it answers
    // false and the shared queue stays empty.
    RecordingHost loose;
    EXPECT_FALSE(loose.callNative("ScaleMyView", {"1"}));
    EXPECT_EQ(bridge().pendingNativeCalls(), 0u);
}

TEST(NativeCallTest, NumberArgumentsParseStrictly) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // An empty optional marks text that must be refused. Blanks around the number, a leading plus
    // and an exponent are fine. std::strtod alone would be too lenient: it reads 89 from "89px"
    // and accepts hexadecimal, nan and inf. "1e999" is beyond the range of a double.
    const Case cases[] = {
        {"89", 89.0},   {" 89 ", 89.0}, {"-2.5", -2.5}, {"+7", 7.0},         {"1e2", 100.0},
        {"", {}},       {"  ", {}},     {"89px", {}},   {"0x10", {}},        {"nan", {}},
        {"inf", {}},    {"1e999", {}},  {"+-1", {}},    {"--1", {}},         {"8 9", {}},
    };
    for (const Case& c : cases) {
        NativeCall call{"ScaleMyView", {c.text}};
        EXPECT_EQ(call.numberArg(0), c.number) << '"' << c.text << '"';
    }
    // An index past the end gives an empty string or no number and never reads outside the
    // argument list.
    NativeCall none{"ScaleMyView", {}};
    EXPECT_EQ(none.arg(0), "");
    EXPECT_EQ(none.numberArg(5), std::nullopt);
}

} // namespace

namespace {

// Appends "step" on each update, so its place in the list shows when the scene was stepped
// relative to the host's calls. The list is borrowed and must outlive the last update.
class StepRecorder : public Node {
public:
    bool init(std::vector<std::string>* seen) {
        seen_ = seen;
        return Node::init();
    }
    void update(float) override { seen_->push_back("step"); }

private:
    std::vector<std::string>* seen_ = nullptr;
};

} // namespace

// The host sits above the director, so the frame reaches it only through the hook the stage (and
// the program's runner) installs: the queued calls run once, first in the frame, before any step.
TEST(HostCallsInTheFrame, AFrameRunsTheHostsQueuedCallsOnceBeforeTheSteps) {
    platform::testing::Stage stage;
    std::vector<std::string> seen;
    HostBridge::shared().registerNative("ScaleMyView", [&](const NativeCall&) { seen.push_back("host call"); });
    Scene* scene = Scene::create();
    auto* recorder = createAutoreleased<StepRecorder>(&seen);
    scene->addChild(recorder);
    // Without this the node gets no updates and the list would never hold a step.
    recorder->scheduleUpdate();
    stage.run(scene);
    // Drops whatever was recorded while the scene was starting, so the lists below hold only the
    // two frames that follow.
    seen.clear();

    HostBridge::shared().queueNativeCall("ScaleMyView", {"89"});
    stage.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"host call", "step"}));
    stage.frame();
    // The list is not cleared between the frames. One more "step" and no second "host call" shows
    // that the queued call ran once.
    EXPECT_EQ(seen, (std::vector<std::string>{"host call", "step", "step"}));
}
