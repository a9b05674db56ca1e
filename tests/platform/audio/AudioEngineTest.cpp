// The audio front over the recording back end: ids, voices, music state, volumes and the event log.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "LogCapture.h"
#include "platform/assets/AssetLocator.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/base/EventLog.h"

using platform::AudioEngine;
using platform::EffectId;
using platform::EventLog;
using platform::RecordingAudioBackend;
using State = RecordingAudioBackend::State;
using nlohmann::json;

namespace {

// The engine and the event log are process-wide singletons, so state would leak from one test into
// the next. SetUp therefore resets the engine before putting in a fresh recording back end, and
// TearDown resets it again. Tests drive engine() and check the outcome twice: through the engine's
// own answers and through what recording_ saw arrive.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine().reset();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The plain pointer must be taken before the move, because install takes over ownership.
        // It is good only while this back end stays installed.
        recording_ = backend.get();
        engine().install(std::move(backend));
        // Every name is a file in /sounds except the ones that say they are missing.
        engine().setPathResolver([](const std::string& file) {
            // An empty string is how a resolver says that a file was not found. So "tick.ogg"
            // becomes "/sounds/tick.ogg", while "missing voice.mp3" resolves to nothing.
            return file.find("missing") == std::string::npos ? "/sounds/" + file : std::string();
        });
        // Tests compare exact event counts, so they depend on no events being left over from an
        // earlier test.
        EventLog::shared().setKeeping(true);
    }
    void TearDown() override {
        engine().reset();
        EventLog::shared().setKeeping(false);
    }

    static AudioEngine& engine() { return AudioEngine::shared(); }
    static std::vector<json> events(const std::string& type) { return EventLog::shared().eventsOfType(type); }

    // Built with the fixture, before SetUp, and destroyed after TearDown, so it captures the whole
    // test. Its reset of the warn-once keys lets a warning given in one test appear again in the
    // next.
    LogCapture log_;
    // Not owned: the engine holds the back end. Installing another one or resetting the engine
    // ends its use.
    RecordingAudioBackend* recording_ = nullptr;
};

TEST_F(AudioEngineTest, EffectIdsAreNonZeroUniqueAndIncreasing) {
    EffectId previous = 0;
    for (int i = 0; i < 5; ++i) {
        // Loops for i = 0, 2 and 4 and one-shots for 1 and 3, so both kinds draw ids from the same
        // rising sequence.
        EffectId id = engine().playEffect("Main_play button.mp3", i % 2 == 0);
        EXPECT_GT(id, previous);
        previous = id;
    }
    // The one-shots are still counted because the recording back end does not end them by the
    // clock; a test ends one with finishEffect.
    ASSERT_EQ(recording_->voices().size(), 5u);
    for (const auto& [id, voice] : recording_->voices()) {
        EXPECT_NE(id, 0u);
        EXPECT_EQ(voice.path, "/sounds/Main_play button.mp3");
    }
}

TEST_F(AudioEngineTest, PlayEffectKeepsLoopFlagAndLogsAssetName) {
    EffectId once = engine().playEffect("tick.ogg");
    EffectId looping = engine().playEffect("engine.ogg", true);

    EXPECT_FALSE(recording_->voices().at(once).loop);
    EXPECT_TRUE(recording_->voices().at(looping).loop);
    auto logged = events("effect");
    ASSERT_EQ(logged.size(), 2u);
    // The event carries the name the caller asked for, not the resolved "/sounds/tick.ogg" that
    // the voice holds.
    EXPECT_EQ(logged[0]["file"], "tick.ogg");
    EXPECT_EQ(logged[0]["loop"], false);
    EXPECT_EQ(logged[0]["id"], once);
    EXPECT_EQ(logged[1]["file"], "engine.ogg");
    EXPECT_EQ(logged[1]["loop"], true);
    EXPECT_EQ(logged[1]["id"], looping);
}

TEST_F(AudioEngineTest, StopEffectStopsOnlyThatVoice) {
    EffectId first = engine().playEffect("a.ogg", true);
    EffectId second = engine().playEffect("b.ogg", true);

    engine().stopEffect(first);

    // A stopped voice leaves voices(), yet effectState still answers for its id with Stopped, so
    // it can be asked about an id that is gone.
    EXPECT_EQ(recording_->effectState(first), State::Stopped);
    EXPECT_FALSE(engine().isEffectPlaying(first));
    EXPECT_TRUE(engine().isEffectPlaying(second));
    auto logged = events("effect-stop");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["id"], first);
}

TEST_F(AudioEngineTest, CallsWithFinishedOrUnknownIdsAreHarmless) {
    EffectId finished = engine().playEffect("a.ogg");
    EffectId playing = engine().playEffect("b.ogg", true);
    // Stands for a one-shot reaching its natural end.
    recording_->finishEffect(finished);

    // Three kinds of dead id: one whose voice has ended, zero, which playEffect does not hand out,
    // and a number far above the ids given so far.
    for (EffectId id : {finished, EffectId{0}, EffectId{987654}}) {
        engine().pauseEffect(id);
        engine().resumeEffect(id);
        engine().stopEffect(id);
    }

    EXPECT_EQ(recording_->effectState(finished), State::Stopped);
    EXPECT_TRUE(engine().isEffectPlaying(playing));
    // Two voices were started and one finished. A count of 1 shows that the calls with dead ids
    // neither created a voice nor touched the one still playing.
    EXPECT_EQ(recording_->voices().size(), 1u);
}

// Pausing by id must leave the neighbour playing, while the calls for all effects reach both. Both
// effects loop, so neither is expected to end by itself between the checks.
TEST_F(AudioEngineTest, PauseAndResumeOneOrAllEffects) {
    EffectId first = engine().playEffect("a.ogg", true);
    EffectId second = engine().playEffect("b.ogg", true);

    engine().pauseEffect(first);
    EXPECT_EQ(recording_->effectState(first), State::Paused);
    EXPECT_EQ(recording_->effectState(second), State::Playing);
    engine().resumeEffect(first);
    EXPECT_EQ(recording_->effectState(first), State::Playing);

    engine().pauseAllEffects();
    EXPECT_EQ(recording_->effectState(first), State::Paused);
    EXPECT_EQ(recording_->effectState(second), State::Paused);
    engine().resumeAllEffects();
    EXPECT_TRUE(engine().isEffectPlaying(first));
    EXPECT_TRUE(engine().isEffectPlaying(second));
}

TEST_F(AudioEngineTest, StopAllEffectsStopsPlayingAndPausedVoices) {
    EffectId paused = engine().playEffect("a.ogg", true);
    engine().playEffect("b.ogg", true);
    engine().playEffect("c.ogg");
    engine().pauseEffect(paused);

    engine().stopAllEffects();

    EXPECT_TRUE(recording_->voices().empty());
    // Stopping everything is logged as a single event, not as one event per voice.
    EXPECT_EQ(events("effects-stop-all").size(), 1u);
    EffectId later = engine().playEffect("d.ogg");
    // Ids go on rising after a full stop. If counting began again, an old id kept by a caller
    // could come to control a new sound.
    EXPECT_GT(later, paused);
    EXPECT_TRUE(engine().isEffectPlaying(later));
}

TEST_F(AudioEngineTest, VolumesApplyToWhatPlaysNowAndLater) {
    engine().setEffectsVolume(0.0f);
    EffectId muted = engine().playEffect("a.ogg", true);  // still plays, at volume 0
    EXPECT_NE(muted, 0u);
    EXPECT_TRUE(engine().isEffectPlaying(muted));
    EXPECT_EQ(recording_->effectsVolume(), 0.0f);

    engine().playMusic("theme.mp3", true);
    engine().setMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(recording_->musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(engine().musicVolume(), 0.2f);
    EXPECT_TRUE(engine().isMusicPlaying());

    // Raising the volume brings the muted loop back without a new playEffect call: volume 0 is a
    // level, not a stop.
    engine().setEffectsVolume(1.0f);
    EXPECT_EQ(recording_->effectsVolume(), 1.0f);
    EXPECT_TRUE(engine().isEffectPlaying(muted));
}

// Both channels keep volumes within 0 to 1: -1 becomes 0 and 1.5 becomes 1. NaN needs its own row
// because comparisons with it are false, so a clamp made only of less-than tests could let it
// through; the expected result is 0.
TEST_F(AudioEngineTest, VolumesAreClampedAndLogged) {
    struct Case {
        float asked;
        float kept;
        // Compared exactly as a double. Widened directly, 0.2f would read about 0.200000003, so
        // the log has to hold the tidied value 0.2 for this row to pass.
        double logged;  // as the event log shows it
    };
    for (Case c : {Case{0.2f, 0.2f, 0.2}, Case{-1.0f, 0.0f, 0.0}, Case{1.5f, 1.0f, 1.0}, Case{std::nanf(""), 0.0f, 0.0}}) {
        // Leaves just the two events of this case, so indexes 0 and 1 mean effects and music in
        // the order of the calls below.
        EventLog::shared().clear();
        engine().setEffectsVolume(c.asked);
        engine().setMusicVolume(c.asked);
        // One channel is read from the engine and the other from the back end, so the clamped
        // value is checked on both sides of the hand-over.
        EXPECT_FLOAT_EQ(engine().effectsVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(recording_->musicVolume(), c.kept) << c.asked;
        auto logged = events("volume");
        ASSERT_EQ(logged.size(), 2u);
        EXPECT_EQ(logged[0]["channel"], "effects");
        EXPECT_EQ(logged[1]["channel"], "music");
        EXPECT_EQ(logged[0]["value"].get<double>(), c.logged);
        EXPECT_EQ(logged[1]["value"].get<double>(), c.logged);
    }
}

// Volumes belong to the engine and outlive a back end. install must pass them on, or a device put
// in later would start at its own defaults.
TEST_F(AudioEngineTest, NewBackendReceivesTheCurrentVolumes) {
    engine().setEffectsVolume(0.0f);
    engine().setMusicVolume(0.2f);
    auto next = std::make_unique<RecordingAudioBackend>();
    // Kept for the checks below, since next is empty once it has been moved into install.
    RecordingAudioBackend* nextBackend = next.get();

    engine().install(std::move(next));

    EXPECT_EQ(nextBackend->effectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(nextBackend->musicVolume(), 0.2f);
    EXPECT_EQ(&engine().backend(), nextBackend);
    recording_ = nullptr;  // destroyed by install
}

TEST_F(AudioEngineTest, MusicStateThroughPlayPauseResumeRewindStop) {
    engine().playMusic("theme.mp3", true);
    EXPECT_EQ(recording_->musicState(), State::Playing);
    EXPECT_EQ(recording_->musicPath(), "/sounds/theme.mp3");
    EXPECT_TRUE(recording_->musicLoops());
    EXPECT_TRUE(engine().isMusicPlaying());

    engine().pauseMusic();
    EXPECT_FALSE(engine().isMusicPlaying());
    EXPECT_EQ(recording_->musicState(), State::Paused);
    engine().pauseMusic();  // twice: still paused, resume brings it back
    engine().resumeMusic();
    EXPECT_TRUE(engine().isMusicPlaying());

    engine().rewindMusic();
    EXPECT_EQ(recording_->musicRewinds(), 1);
    EXPECT_TRUE(engine().isMusicPlaying());

    engine().stopMusic();
    EXPECT_FALSE(engine().isMusicPlaying());
    EXPECT_EQ(recording_->musicPath(), "/sounds/theme.mp3");  // data kept
    engine().resumeMusic();
    // After a stop, neither resume nor rewind may restart the track. The rewind is not even passed
    // on as one: the count stays at the 1 reached while the music was playing.
    engine().rewindMusic();
    EXPECT_FALSE(engine().isMusicPlaying());  // a stopped track stays stopped
    EXPECT_EQ(recording_->musicRewinds(), 1);

    // With true the track's data is released as well, which shows as an empty path; the plain stop
    // above kept it.
    engine().stopMusic(true);
    EXPECT_EQ(recording_->musicPath(), "");
    // Holds although no track is loaded at this point, so the answer does not depend on the music
    // state.
    EXPECT_TRUE(engine().willPlayMusic());
}

TEST_F(AudioEngineTest, MusicEventsNameOperationFileAndLoop) {
    engine().playMusic("theme.mp3", true);
    engine().pauseMusic();
    engine().resumeMusic();
    engine().rewindMusic();
    engine().stopMusic();
    engine().playMusic("other.ogg");

    auto logged = events("music");
    ASSERT_EQ(logged.size(), 6u);
    const char* ops[] = {"play", "pause", "resume", "rewind", "stop", "play"};
    // Events 0 to 4 belong to the looping theme, and event 5 to a play call that leaves the loop
    // flag at its default of false. Pause, resume, rewind and stop take no file argument, so the
    // engine must remember the current name and flag to log them.
    for (std::size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i]["op"], ops[i]);
        EXPECT_EQ(logged[i]["file"], i < 5 ? "theme.mp3" : "other.ogg");
        EXPECT_EQ(logged[i]["loop"], i < 5);
    }
}

// A sound that cannot be found must not disturb the caller: it still gets a fresh, usable id. The
// failure shows only as silence and a warning.
TEST_F(AudioEngineTest, MissingEffectGivesAnIdSilenceAndOneWarning) {
    EffectId first = engine().playEffect("missing voice.mp3");
    EffectId second = engine().playEffect("missing voice.mp3", true);
    engine().preloadEffect("missing voice.mp3");

    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
    EXPECT_TRUE(recording_->voices().empty());
    EXPECT_FALSE(engine().isEffectPlaying(first));
    engine().stopEffect(first);
    // Two plays and a preload of the same name share one warning, and stopping the silent id adds
    // none.
    ASSERT_EQ(log_.warnings().size(), 1u);
    EXPECT_NE(log_.warnings()[0].find("\"missing voice.mp3\""), std::string::npos);
    // Both failed plays are logged as effects; the preload is not.
    EXPECT_EQ(events("effect").size(), 2u);
}

TEST_F(AudioEngineTest, MissingMusicStopsTheOldTrack) {
    engine().playMusic("theme.mp3", true);
    // The old track has to end even though its replacement cannot start, or the theme of the
    // previous scene would keep sounding.
    engine().playMusic("missing theme.mp3", true);

    EXPECT_FALSE(engine().isMusicPlaying());
    EXPECT_EQ(recording_->musicPath(), "");
    EXPECT_EQ(log_.countContaining("\"missing theme.mp3\""), 1u);
    // The request is logged under the name asked for, even though nothing plays.
    EXPECT_EQ(events("music").back()["file"], "missing theme.mp3");
}

TEST_F(AudioEngineTest, PreloadAndUnloadEffects) {
    engine().preloadEffect("pop.wav");
    EXPECT_EQ(recording_->preloadedEffects().count("/sounds/pop.wav"), 1u);
    EffectId pop = engine().playEffect("pop.wav", true);
    EffectId other = engine().playEffect("other.wav", true);

    // Unloading takes the asset name, finds the same resolved path as the preload, and also stops
    // voices using that file. Voices of other files go on.
    engine().unloadEffect("pop.wav");

    EXPECT_TRUE(recording_->preloadedEffects().empty());
    EXPECT_FALSE(engine().isEffectPlaying(pop));
    EXPECT_TRUE(engine().isEffectPlaying(other));
}

// One loop, the oldest tick and kVoiceLimit further ticks make kVoiceLimit + 2 requests. At least
// two voices must therefore be dropped, and they have to come from the one-shots: a loop has no
// natural end and its caller still expects to control it.
TEST_F(AudioEngineTest, SilentBackendRetiresOldOneShotsButKeepsLoops) {
    EffectId looping = engine().playEffect("engine.ogg", true);
    EffectId oldest = engine().playEffect("tick.ogg");
    for (std::size_t i = 0; i < RecordingAudioBackend::kVoiceLimit; ++i) engine().playEffect("tick.ogg");

    EXPECT_LE(recording_->voices().size(), RecordingAudioBackend::kVoiceLimit);
    EXPECT_TRUE(engine().isEffectPlaying(looping));
    EXPECT_FALSE(engine().isEffectPlaying(oldest));
}

TEST_F(AudioEngineTest, DefaultResolverLooksInTheAssetFolders) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    auto folder = std::filesystem::temp_directory_path() / ("tamboree-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is looked up.
    std::ofstream(folder / "beep.wav") << "not really a sound; the silent back end does not read it";
    platform::AssetLocator::shared().setSearchPaths({folder.string()});
    // An empty function puts back the default resolver, which searches the folders of the
    // AssetLocator.
    engine().setPathResolver({});

    EffectId found = engine().playEffect("beep.wav");
    EffectId missing = engine().playEffect("absent.wav");

    EXPECT_EQ(recording_->voices().at(found).path, (folder / "beep.wav").string());
    EXPECT_FALSE(engine().isEffectPlaying(missing));
    EXPECT_EQ(log_.countContaining("\"absent.wav\""), 1u);
    // The search path is shared by the process and must not go on pointing at a folder that is
    // about to be deleted.
    platform::AssetLocator::shared().reset();
    std::filesystem::remove_all(folder);
}

} // namespace
