/*
 * Decodes picture files to RGBA32, either directly or through jobs shared with worker threads.
 * submit puts a job in both jobs_ and queue_; whoever moves it from Queued to Running under
 * mutex_, a worker or take, does the decoding with the lock released. A finished job stays in
 * jobs_, holding its pixels, until it is taken or discarded. The static decode touches no member,
 * so it can run on several threads at once.
 */
#include "PictureDecoder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <pthread.h>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets/AssetLocator.h"
#include "platform/assets/PictureMemo.h"

namespace platform {

namespace {

std::string sizeText(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

std::string tooLarge(long long width, long long height, int maxSide) {
    return sizeText(width, height) + "; at most " + std::to_string(maxSide) + " a side";
}

} // namespace

void DecodedPicture::SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

std::size_t DecodedPicture::bytes() const {
    // The pitch is the length of a row in bytes including padding, so this is the memory held
    // rather than width times four.
    return surface ? static_cast<std::size_t>(surface->pitch) * surface->h : 0;
}

DecodedPicture PictureDecoder::decode(const std::string& path, std::size_t maxFileBytes, int maxSide) {
    DecodedPicture picture;
    picture.path = path;
    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(path, error);
    // Tested ahead of readPath, which makes the same test but cannot say why it gave nothing.
    if (error || fileBytes > maxFileBytes) {
        picture.failure = error ? "cannot read " + path : "file larger than " + std::to_string(maxFileBytes) + " bytes";
        return picture;
    }
    const auto bytes = AssetLocator::readPath(path, maxFileBytes);
    if (!bytes) {
        picture.failure = "cannot read " + path;
        return picture;
    }
    picture.headerSize = ImageProbe::dimensions(*bytes);
    if (picture.headerSize && (picture.headerSize->width > maxSide || picture.headerSize->height > maxSide)) {
        picture.failure = tooLarge(picture.headerSize->width, picture.headerSize->height, maxSide);
        picture.headerSize.reset();  // a placeholder that large is no use either
        return picture;
    }
    // Looked up only after the size check above, so a header over this call's maxSide is refused
    // even when the picture is kept.
    if (SDL_Surface* kept = PictureMemo::copyOf(path, *bytes)) {
        picture.surface.reset(kept);
        return picture;
    }
    // The stream reads from bytes without copying, so bytes must outlive the load. The 1 passed to
    // IMG_Load_RW makes it close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        picture.failure = std::string("cannot decode (") + IMG_GetError() + ")";
        return picture;
    }
    // Checked again on the real surface, since ImageProbe gives no size for formats it does not
    // know.
    if (surface->w > maxSide || surface->h > maxSide) {
        picture.failure = tooLarge(surface->w, surface->h, maxSide);
        SDL_FreeSurface(surface);
        return picture;
    }
    // Converting also unpacks run-length encoded surfaces, whose pixels cannot be read directly.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(surface)) {
        // The conversion makes a separate surface, so the source is freed whether or not it
        // succeeded.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            picture.failure = std::string("cannot convert to RGBA (") + SDL_GetError() + ")";
            return picture;
        }
        surface = converted;
    }
    // keep makes its own copy; this surface still belongs to the picture.
    PictureMemo::keep(path, *bytes, *surface);
    picture.surface.reset(surface);
    return picture;
}

DecodedPicture PictureDecoder::decode(const std::string& path) const { return decode(path, maxFileBytes_, maxSide_); }

PictureDecoder::PictureDecoder(int threads, std::size_t maxFileBytes, int maxSide)
    : maxFileBytes_(maxFileBytes), maxSide_(maxSide) {
    // SDL_image sets its decoders up on first use without a lock: done here, before any worker runs.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Threads start using the mutex, queue and conditions at once. workers_ is declared last in
    // the class, so those members are already built.
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        // The flag is set under the lock so that a worker cannot test it, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        jobs_.clear();
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void PictureDecoder::work() {
    // Named for profilers and debuggers, which otherwise show it as one more main thread.
    pthread_setname_np(pthread_self(), "picture-decode");
    decodeUntilStopped();
    // SDL keeps each thread's error text in storage of its own, which a thread it did not start has
    // to free itself.
    SDL_TLSCleanup();
}

void PictureDecoder::decodeUntilStopped() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested again on each wake-up, as another worker may have emptied the
        // queue first.
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        JobPtr job = std::move(queue_.front());
        queue_.pop_front();
        if (job->state != Job::State::Queued) continue;  // taken by the caller, or discarded
        job->state = Job::State::Running;
        // Counted apart from jobs_ because a job discarded while running is no longer there, yet
        // waitUntilIdle must still wait for it.
        ++running_;
        lock.unlock();
        // The path is read without the lock: it is not written after submit queues the job.
        DecodedPicture result = decode(job->path);
        lock.lock();
        job->result = std::move(result);
        job->state = Job::State::Done;
        --running_;
        lock.unlock();
        // Callers of take for different keys and waitUntilIdle share this condition, so waking
        // just one could wake the wrong one.
        finished_.notify_all();
        // A discarded job's pixels go with the last reference, outside the lock.
        job.reset();
        lock.lock();
    }
}

void PictureDecoder::submit(const std::string& key, const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        // A finished job that nobody has taken also counts, so its file is not decoded again.
        if (jobs_.count(key)) return;
        auto job = std::make_shared<Job>();
        job->path = path;
        jobs_.emplace(key, job);
        queue_.push_back(std::move(job));
    }
    queued_.notify_one();
}

bool PictureDecoder::isPending(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return jobs_.count(key) != 0;
}

std::size_t PictureDecoder::pendingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

std::optional<DecodedPicture> PictureDecoder::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    auto found = jobs_.find(key);
    if (found == jobs_.end()) return std::nullopt;
    // This reference keeps the job alive after the erase. From then on discard cannot find it, and
    // a Running job reaches Done only through its worker.
    JobPtr job = found->second;
    jobs_.erase(found);
    if (job->state == Job::State::Queued) {
        // Nobody has started it: waiting behind the queue would be slower than decoding it here.
        job->state = Job::State::Running;
        const std::string path = job->path;
        lock.unlock();
        // The worker that later pops this job sees that it is not Queued and skips it.
        return decode(path);
    }
    finished_.wait(lock, [&job] { return job->state == Job::State::Done; });
    return std::move(job->result);
}

std::vector<std::pair<std::string, std::size_t>> PictureDecoder::finishedPictures() const {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::size_t>> finished;
    for (const auto& [key, job] : jobs_)
        if (job->state == Job::State::Done && job->result.surface) finished.emplace_back(key, job->result.bytes());
    return finished;
}

void PictureDecoder::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] {
        // Looks for queued jobs in jobs_ rather than queue_, which may still hold jobs already
        // taken or discarded.
        return running_ == 0 && std::none_of(jobs_.begin(), jobs_.end(), [](const auto& entry) {
                   return entry.second->state == Job::State::Queued;
               });
    });
}

void PictureDecoder::discard(const std::string& key) {
    JobPtr job;  // freed outside the lock
    // Declared after job, so the lock is released before job lets go of the pixels.
    std::lock_guard lock(mutex_);
    auto found = jobs_.find(key);
    if (found == jobs_.end()) return;
    job = std::move(found->second);
    jobs_.erase(found);
    // A queued job stays in the queue until a worker skips it.
    if (job->state == Job::State::Queued) job->state = Job::State::Done;
}

void PictureDecoder::discardAll() {
    std::map<std::string, JobPtr> dropped;  // freed outside the lock
    std::lock_guard lock(mutex_);
    dropped.swap(jobs_);
    for (auto& [key, job] : dropped)
        if (job->state == Job::State::Queued) job->state = Job::State::Done;
    // Jobs still in the queue were either dropped just now or taken earlier, so no worker needs
    // them.
    queue_.clear();
}

} // namespace platform
