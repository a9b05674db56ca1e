#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ImageProbe.h"

struct SDL_Surface;

namespace platform {

// What decoding one picture file gave: its pixels, or why there are none.
struct DecodedPicture {
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, SurfaceFree> surface;  // RGBA32, or null
    std::optional<ImageDimensions> headerSize;          // what the file's header claims, when it has one
    std::string failure;                                // why there is no surface, for the warning
    std::string path;                                   // the file it was decoded from

    std::size_t bytes() const;
};

// Decodes picture files into RGBA32 surfaces, at once on the calling thread or ahead of time on
// worker threads. Workers touch nothing but the file and SDL's surfaces: no log, no asset locator,
// no counted object, so a scene's pictures can be decoded while another scene runs. The caller
// logs the failures, and only when a picture is asked for, so that what a run reports does not
// depend on how fast its workers were.
class PictureDecoder {
public:
    // Reads and decodes the file at `path`; never logs. Refuses files over maxFileBytes and
    // pictures over maxSide pixels a side (before allocating for them when the header says so).
    static DecodedPicture decode(const std::string& path, std::size_t maxFileBytes, int maxSide);

    PictureDecoder(int threads, std::size_t maxFileBytes, int maxSide);
    // Queued decodes are dropped; those under way finish (one picture each) before the workers stop.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the file at `path` under `key`, unless that key is already pending.
    void submit(const std::string& key, const std::string& path);
    bool isPending(const std::string& key) const;
    std::size_t pendingCount() const;
    // The result for `key` (which is no longer pending then): decoded here at once when no worker
    // has started it yet, else waiting for the worker. Nothing when the key is not pending.
    std::optional<DecodedPicture> take(const std::string& key);
    // The keys whose decode has finished with a picture, and its bytes.
    std::vector<std::pair<std::string, std::size_t>> finishedPictures() const;
    // Waits until no decode is queued or under way.
    void waitUntilIdle();
    void discard(const std::string& key);
    void discardAll();

private:
    struct Job {
        enum class State { Queued, Running, Done } state = State::Queued;
        std::string path;
        DecodedPicture result;
    };
    using JobPtr = std::shared_ptr<Job>;

    void work();
    void decodeUntilStopped();
    DecodedPicture decode(const std::string& path) const;

    const std::size_t maxFileBytes_;
    const int maxSide_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;    // a job was queued, or the workers are to stop
    std::condition_variable finished_;  // a job is done
    std::map<std::string, JobPtr> jobs_;  // pending by key: queued, under way or done
    std::deque<JobPtr> queue_;            // may hold jobs since taken or discarded: workers skip them
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace platform
