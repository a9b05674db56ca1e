/*
 * Collects frame times per scene class and writes them as JSON lines, one per class and a last one
 * for the whole run. series finds or creates the collector for a class, add appends one frame to
 * it, and write sorts copies of the samples to get the median, the 99th percentile and the
 * maximum. All samples are kept, so memory grows with the number of frames.
 */
#include "platform/app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Milliseconds to the microsecond: finer digits are noise of the clock.
double rounded(double ms) { return std::round(ms * 1000.0) / 1000.0; }

// Nearest rank: the smallest sample with at least q of all samples at or below it.
double quantile(const std::vector<float>& sorted, double q) {
    // With 150 samples and q = 0.99 the rank is ceil(148.5) = 149, which is index 148. The list
    // must be sorted and must not be empty, because the clamp needs an upper bound of at least 1.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Takes its own copy, because sorting would otherwise destroy the recorded order. Without samples
// the JSON value is null, not a row of zeros.
nlohmann::json summary(std::vector<float> samples) {
    if (samples.empty()) return nullptr;
    std::sort(samples.begin(), samples.end());
    return {{"p50", rounded(quantile(samples, 0.50))},
            {"p99", rounded(quantile(samples, 0.99))},
            {"max", rounded(samples.back())}};
}

struct Samples {
    std::vector<float> update, draw, present, frame;
};

nlohmann::json line(const std::string& sceneClass, const Samples& samples) {
    return {{"class", sceneClass},
            {"frames", samples.update.size()},
            {"drawn", samples.draw.size()},
            {"update", summary(samples.update)},
            {"draw", summary(samples.draw)},
            {"present", summary(samples.present)},
            {"frame", summary(samples.frame)}};
}

void append(std::vector<float>& to, const std::vector<float>& from) { to.insert(to.end(), from.begin(), from.end()); }

} // namespace

void FrameStats::Series::add(const Frame& frame) {
    // An undrawn frame counts here and in frame_ but adds nothing to draw_ and present_. Zeros for
    // skipped draws would pull those quantiles down, so the vectors may differ in length.
    update_.push_back(static_cast<float>(frame.updateMs));
    frame_.push_back(static_cast<float>(frame.updateMs + frame.drawMs + frame.presentMs));
    if (!frame.drawn) return;
    draw_.push_back(static_cast<float>(frame.drawMs));
    present_.push_back(static_cast<float>(frame.presentMs));
}

FrameStats::Series& FrameStats::series(const std::string& sceneClass) {
    for (auto& known : series_)
        if (known->sceneClass_ == sceneClass) return *known;
    // Each Series has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    series_.push_back(std::make_unique<Series>(sceneClass));
    return *series_.back();
}

bool FrameStats::write(std::ostream& out, double peakRssMb) const {
    Samples all;
    for (const auto& known : series_) {
        // The braces fill Samples by position, so the order must remain update, draw, present,
        // frame.
        out << line(known->sceneClass_, {known->update_, known->draw_, known->present_, known->frame_}).dump() << '\n';
        // The total needs the raw samples, since quantiles of the classes cannot be combined into
        // a quantile of the run.
        append(all.update, known->update_);
        append(all.draw, known->draw_);
        append(all.present, known->present_);
        append(all.frame, known->frame_);
    }
    nlohmann::json whole = line("*", all);
    whole["peak_rss_mb"] = std::round(peakRssMb * 10.0) / 10.0;
    out << whole.dump() << '\n';
    // Flushing first lets a failed write, such as on a full disk, show in the stream state that is
    // returned.
    out.flush();
    return static_cast<bool>(out);
}

double FrameStats::peakRssMb() {
    rusage usage{};
    // A failed call is reported as 0, the same type of value as a real reading.
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts kilobytes
}

} // namespace platform
