// The real decode and playback path (SDL_mixer, FFmpeg for m4a) on sound files made at test time by
// ffmpeg. The device is SDL's "dummy" driver: no sound hardware is needed, nothing is heard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <unistd.h>

#include "LogCapture.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SoundDecoder.h"

using platform::AudioEngine;
using platform::EffectId;
using platform::SdlAudioBackend;
using platform::SoundDecoder;
namespace fs = std::filesystem;

namespace {

constexpr int kSourceRate = 22050;

struct Format {
    const char* extension;
    const char* codec;
    double seconds;   // each format its own length, so a decoder returning a fixed size shows
    int slackFrames;  // at the source rate: encoder priming and padding of lossy codecs
};
// Tests pick rows by index (0 for wav, 1 for ogg, 3 for m4a), so a new format belongs at the end.
const Format kFormats[] = {
    {"wav", "pcm_s16le", 0.25, 1},
    {"ogg", "libvorbis", 0.5, 1024},
    {"mp3", "libmp3lame", 0.75, 1024},
    {"m4a", "aac", 1.0, 1024},
};

// Only the exit status counts; the output is thrown away.
bool haveFfmpeg() { return std::system("ffmpeg -version > /dev/null 2>&1") == 0; }

// A temporary folder of sine tones, one per format, plus a garbage file.
class SoundFolder {
public:
    SoundFolder() : path_(fs::temp_directory_path() / ("tamboree-sounds-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~SoundFolder() { fs::remove_all(path_); }

    std::string tone(const Format& format) const {
        fs::path file = path_ / (std::string("tone.") + format.extension);
        // Made on first request and reused within the test. Each test has its own fixture and so
        // its own SoundFolder, whose destructor deletes the files.
        if (!fs::exists(file)) {
            std::string command = "ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=" +
                                  std::to_string(kSourceRate) + ":duration=" + std::to_string(format.seconds) +
                                  " -ac 1 -c:a " + format.codec + " '" + file.string() + "'";
            // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
        return file.string();
    }
    std::string garbage(const std::string& name) const {
        fs::path file = path_ / name;
        // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
        std::mt19937 bytes(7);
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(bytes()));
        return file.string();
    }
    // The first share of the bytes of `whole`, under a new name in the folder.
    std::string cut(const std::string& whole, const std::string& name, double share) const {
        std::ifstream in(whole, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::path file = path_ / name;
        // Setting the lowest bit makes the length odd: half of 1000 bytes is 500, which becomes
        // 501. A mono 16-bit frame takes 2 bytes and the WAV header has an even size, so the cut
        // lands inside a frame.
        std::ofstream(file, std::ios::binary) << bytes.substr(0, static_cast<std::size_t>(bytes.size() * share) | 1);
        return file.string();
    }
    std::string missing() const { return (path_ / "nothing here.ogg").string(); }

private:
    fs::path path_;
};

// Opens a real SDL back end on the dummy driver for each test. Tests either call backend_ directly
// with ids of their own choosing, or hand it to the engine with installInEngine, after which
// backend_ is null.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed (package ffmpeg): no test sounds can be made";
        // Read and copied before setenv, which may invalidate the pointer that getenv returned.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        previousDriver_ = driver ? driver : "";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        // The driver variable must already be set here, since SDL reads it when audio is opened.
        backend_ = SdlAudioBackend::open(&error);
        ASSERT_NE(backend_, nullptr) << "SDL's dummy audio driver did not open: " << error;
    }
    void TearDown() override {
        // The device may be held by the engine or still by backend_, depending on the test, so
        // both are let go. Only one can be open at a time, and the next SetUp needs it free.
        AudioEngine::shared().reset();
        backend_.reset();
        if (previousDriver_.empty())
            ::unsetenv("SDL_AUDIODRIVER");
        else
            ::setenv("SDL_AUDIODRIVER", previousDriver_.c_str(), 1);
    }

    // Hands the open device to the engine, with names resolved in the sound folder.
    SdlAudioBackend& installInEngine() {
        // The reference is taken before the move empties backend_. It stays usable while the
        // engine keeps this back end.
        SdlAudioBackend& backend = *backend_;
        AudioEngine::shared().install(std::move(backend_));
        AudioEngine::shared().setPathResolver([this](const std::string& file) {
            // garbage() returns a path inside the sound folder, and its parent is the folder
            // itself. The probe file is rewritten at each lookup; only its location matters.
            fs::path path = fs::path(sounds_.garbage("probe")).parent_path() / file;
            return fs::exists(path) ? path.string() : std::string();
        });
        return backend;
    }

    SoundFolder sounds_;
    std::unique_ptr<SdlAudioBackend> backend_;
    std::string previousDriver_;
};

TEST_F(SdlAudioBackendTest, FfmpegDecodesEveryFormatToPcmOfTheRightLength) {
    for (const Format& format : kFormats) {
        std::string error;
        auto sound = SoundDecoder::decodeFile(sounds_.tone(format), &error);
        ASSERT_TRUE(sound) << format.extension << ": " << error;
        // The decoder keeps the rate and channel count of the source; conversion to the device's
        // rate is checked separately below.
        EXPECT_EQ(sound->sampleRate, kSourceRate) << format.extension;
        EXPECT_EQ(sound->channels, 1) << format.extension;
        // For mp3 that is 0.75 × 22050 = 16537.5 frames, give or take 1024. The lengths of the
        // formats lie further apart than this slack, so a result of one fixed size cannot pass for
        // them all.
        EXPECT_NEAR(static_cast<double>(sound->frames()), format.seconds * kSourceRate, format.slackFrames)
            << format.extension;
    }
}

TEST_F(SdlAudioBackendTest, EffectsDecodeToTheDeviceRateWithTheRightLength) {
    // Slack is counted in source frames and has to grow with the device rate. At 44100 the scale
    // is 2, so the ogg tone should give 22050 frames within 1024 × 2 + 2 = 2050.
    const double scale = static_cast<double>(backend_->deviceRate()) / kSourceRate;
    for (const Format& format : kFormats) {
        std::size_t frames = backend_->effectFrames(sounds_.tone(format));
        EXPECT_NEAR(static_cast<double>(frames), format.seconds * backend_->deviceRate(), format.slackFrames * scale + 2)
            << format.extension;
    }
}

TEST_F(SdlAudioBackendTest, MusicLoadsEveryFormatWithTheRightLength) {
    for (const Format& format : kFormats) {
        ASSERT_TRUE(backend_->preloadMusic(sounds_.tone(format))) << format.extension;
        // The slack in seconds: 1024 / 22050 is about 0.046, so the lossy formats may be off by
        // about 0.056 with the extra hundredth.
        EXPECT_NEAR(backend_->musicSeconds(), format.seconds, static_cast<double>(format.slackFrames) / kSourceRate + 0.01)
            << format.extension;
    }
}

TEST_F(SdlAudioBackendTest, GarbageAndMissingFilesAreUndecodable) {
    // The same kind of noise under two extensions, as ogg goes through SDL_mixer and m4a through
    // FFmpeg. The third path names a file that was never made.
    for (const std::string& path : {sounds_.garbage("noise.ogg"), sounds_.garbage("noise.m4a"), sounds_.missing()}) {
        EXPECT_FALSE(SoundDecoder::decodeFile(path)) << path;
        EXPECT_EQ(backend_->effectFrames(path), 0u) << path;
        // Called on the back end itself, a failure is reported as false. Turning that into an id
        // and a warning is the engine's part, tested next.
        EXPECT_FALSE(backend_->playEffect(1, path, false)) << path;
        EXPECT_FALSE(backend_->playMusic(path, true)) << path;
        EXPECT_FALSE(backend_->isMusicPlaying()) << path;
    }
}

TEST_F(SdlAudioBackendTest, GarbageFileThroughTheEngineGivesAnIdSilenceAndOneWarning) {
    sounds_.garbage("noise.mp3");
    installInEngine();
    // Starts after the back end is installed, so the counts cover just the plays below.
    LogCapture log;

    EffectId first = AudioEngine::shared().playEffect("noise.mp3");
    EffectId second = AudioEngine::shared().playEffect("noise.mp3", true);
    // Fails earlier than the noise does: the resolver finds no such file, so there is nothing to
    // decode.
    EffectId missing = AudioEngine::shared().playEffect("absent.ogg");
    AudioEngine::shared().playMusic("noise.mp3", true);

    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
    EXPECT_GT(missing, second);
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(second));
    EXPECT_FALSE(AudioEngine::shared().isMusicPlaying());
    auto warnings = log.warnings();
    // Two effects and one music call on noise.mp3 share a single warning; the absent file has its
    // own.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"noise.mp3\""), std::string::npos);
    EXPECT_NE(warnings[1].find("\"absent.ogg\""), std::string::npos);
}

// A sound file cut short: the WAV ends inside a sample frame, the Ogg file loses its last pages, which
// SDL_mixer reads as a sound of no samples. Neither is a lack of channels.
TEST_F(SdlAudioBackendTest, ACutSoundPlaysItsWholeFramesOrIsNamedAsUndecodable) {
    struct Case {
        const char* name;
        // A reference is enough because kFormats lives as long as the program.
        const Format& format;
        double keptShare;
        bool plays;
    };
    const Case cases[] = {
        {"cut.wav", kFormats[0], 0.5, true},
        {"cut.ogg", kFormats[1], 0.5, false},
    };
    installInEngine();
    for (const Case& c : cases) {
        sounds_.cut(sounds_.tone(c.format), c.name, c.keptShare);
        // A new capture for each case clears the warn-once keys and starts with no lines.
        LogCapture log;
        // Looped so that it is still playing when checked: half of the wav tone lasts only about
        // 0.125 seconds.
        EffectId id = AudioEngine::shared().playEffect(c.name, true);
        EXPECT_EQ(AudioEngine::shared().isEffectPlaying(id), c.plays) << c.name;
        auto warnings = log.at(platform::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), c.plays ? 0u : 1u) << c.name;
        if (!c.plays) {
            EXPECT_NE(warnings[0].find(std::string("\"") + c.name + "\""), std::string::npos) << warnings[0];
        }
        AudioEngine::shared().stopAllEffects();
    }
}

// Every channel busy is said once; a later, different fault is still said.
TEST_F(SdlAudioBackendTest, TheBusyChannelsWarningHidesNoOtherWarning) {
    sounds_.tone(kFormats[0]);
    sounds_.cut(sounds_.tone(kFormats[1]), "cut.ogg", 0.5);
    installInEngine();
    LogCapture log;
    // The first kChannels loops occupy the channels and do not end, so the last three plays find
    // none free. Those three failures must yield one warning between them.
    for (int i = 0; i < SdlAudioBackend::kChannels + 3; ++i) AudioEngine::shared().playEffect("tone.wav", true);
    // Played while the channels are still full, so two faults are present at once. The warning has
    // to name the undecodable file and not blame busy channels.
    AudioEngine::shared().playEffect("cut.ogg");

    auto warnings = log.at(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("busy"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"cut.ogg\""), std::string::npos) << warnings[1];
    EXPECT_EQ(warnings[1].find("busy"), std::string::npos) << warnings[1];
}

TEST_F(SdlAudioBackendTest, EffectsPlayPauseResumeAndStopById) {
    std::string loop = sounds_.tone(kFormats[1]);
    std::string aac = sounds_.tone(kFormats[3]);
    ASSERT_TRUE(backend_->playEffect(10, loop, true));
    ASSERT_TRUE(backend_->playEffect(11, aac, true));
    EXPECT_TRUE(backend_->isEffectPlaying(10));
    EXPECT_TRUE(backend_->isEffectPlaying(11));

    backend_->pauseEffect(10);
    EXPECT_FALSE(backend_->isEffectPlaying(10));
    EXPECT_TRUE(backend_->isEffectPlaying(11));
    backend_->resumeEffect(10);
    EXPECT_TRUE(backend_->isEffectPlaying(10));

    backend_->stopEffect(10);
    backend_->stopEffect(10);  // again, and with an id never played: harmless
    backend_->stopEffect(999);
    EXPECT_FALSE(backend_->isEffectPlaying(10));
    EXPECT_TRUE(backend_->isEffectPlaying(11));

    backend_->pauseAllEffects();
    EXPECT_FALSE(backend_->isEffectPlaying(11));
    // Pausing everything acts on the effects present at that moment; it is not a mode that later
    // effects inherit.
    ASSERT_TRUE(backend_->playEffect(12, loop, true));  // a new effect plays although the others are paused
    EXPECT_TRUE(backend_->isEffectPlaying(12));
    backend_->resumeAllEffects();
    EXPECT_TRUE(backend_->isEffectPlaying(11));

    // Id 11 plays the unloaded file and must end with it. Id 12 plays the ogg tone and goes on.
    backend_->unloadEffect(aac);
    EXPECT_FALSE(backend_->isEffectPlaying(11));
    EXPECT_TRUE(backend_->isEffectPlaying(12));
    backend_->stopAllEffects();
    EXPECT_FALSE(backend_->isEffectPlaying(12));
}

// Channels are reused while ids are not, so the back end must check that a channel still belongs
// to the id before acting on it.
TEST_F(SdlAudioBackendTest, AReusedChannelDoesNotAnswerForTheOldId) {
    std::string tone = sounds_.tone(kFormats[0]);
    ASSERT_TRUE(backend_->playEffect(1, tone, true));
    backend_->stopEffect(1);
    // Ids 2 to kChannels + 1 fill the whole set of channels, so one of them is certain to sit on
    // the channel that id 1 had.
    for (EffectId id = 2; id < 2 + SdlAudioBackend::kChannels; ++id) ASSERT_TRUE(backend_->playEffect(id, tone, true));

    backend_->pauseEffect(1);  // its channel now belongs to a later effect
    backend_->stopEffect(1);

    for (EffectId id = 2; id < 2 + SdlAudioBackend::kChannels; ++id) EXPECT_TRUE(backend_->isEffectPlaying(id)) << id;
    EXPECT_FALSE(backend_->isEffectPlaying(1));
}

TEST_F(SdlAudioBackendTest, MusicPlaysPausesResumesRewindsAndStops) {
    for (const Format& format : {kFormats[1], kFormats[3]}) {  // through SDL_mixer and through FFmpeg
        std::string track = sounds_.tone(format);
        ASSERT_TRUE(backend_->playMusic(track, true)) << format.extension;
        EXPECT_TRUE(backend_->isMusicPlaying());
        backend_->pauseMusic();
        EXPECT_FALSE(backend_->isMusicPlaying());
        backend_->rewindMusic();
        EXPECT_FALSE(backend_->isMusicPlaying());  // rewinding does not resume
        backend_->resumeMusic();
        EXPECT_TRUE(backend_->isMusicPlaying());
        backend_->rewindMusic();
        EXPECT_TRUE(backend_->isMusicPlaying());
        backend_->stopMusic(false);
        EXPECT_FALSE(backend_->isMusicPlaying());
        EXPECT_GT(backend_->musicSeconds(), 0.0);  // kept
        // Pausing with nothing playing must leave no pause behind, or the play below would start
        // silent.
        backend_->pauseMusic();
        ASSERT_TRUE(backend_->playMusic(track, true));  // a pause before play does not hold the new track
        EXPECT_TRUE(backend_->isMusicPlaying());
        backend_->stopMusic(true);
        EXPECT_LT(backend_->musicSeconds(), 0.0);  // released
    }
}

// Sets SDL_AUDIODRIVER for one test and puts back what was there.
class AudioDriverSetting {
public:
    // The old value is copied into a string before setenv, since getenv's pointer may not survive
    // the change.
    explicit AudioDriverSetting(const char* driver) {
        const char* now = std::getenv("SDL_AUDIODRIVER");
        if (now) saved_ = now;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverSetting() {
        if (saved_)
            ::setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty when the variable was not set at all, which is different from being set to an empty
    // text; the destructor unsets it only in the first case.
    std::optional<std::string> saved_;
};

// A plain TEST outside the fixture: it makes no sound files, so it runs without ffmpeg too, and no
// device is already open.
TEST(AudioDeviceTest, NoDeviceMeansTheSilentBackendAndOneInfoLine) {
    AudioDriverSetting driver("no-such-driver");
    LogCapture log;

    // SDL knows no driver of this name, so opening fails and the engine has to fall back instead
    // of passing the failure on.
    AudioEngine::shared().openDevice(false);

    EXPECT_STREQ(AudioEngine::shared().backend().name(), "silent");
    auto lines = log.at(platform::LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no sound device"), std::string::npos);
    // Callers still get a usable id without a device, so game code needs no special case.
    EXPECT_NE(AudioEngine::shared().playEffect("anything.ogg"), 0u);
    AudioEngine::shared().reset();
}

TEST(AudioDeviceTest, MutedOpensNoDevice) {
    AudioDriverSetting driver("dummy");
    LogCapture log;

    AudioEngine::shared().openDevice(true);

    EXPECT_STREQ(AudioEngine::shared().backend().name(), "silent");
    EXPECT_EQ(log.countContaining("no sound device opened"), 1u);
    // The returned pointer is a temporary, destroyed at the end of this statement. The device is
    // closed again before openDevice needs it below.
    EXPECT_NE(SdlAudioBackend::open(), nullptr);  // the device is free: muting did not take it
    AudioEngine::shared().openDevice(false);
    EXPECT_STREQ(AudioEngine::shared().backend().name(), "sdl");
    AudioEngine::shared().reset();
}

TEST_F(SdlAudioBackendTest, OnlyOneDeviceOpensAtATime) {
    std::string error;
    // SetUp already holds the one open device in backend_. The second attempt must return null
    // with a reason and not disturb the first.
    EXPECT_EQ(SdlAudioBackend::open(&error), nullptr);
    EXPECT_NE(error.find("already open"), std::string::npos);
}

} // namespace
