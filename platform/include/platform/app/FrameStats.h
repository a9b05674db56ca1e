#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Wall time of every frame, kept per scene class, for `--stats`: at the end of a run one JSON object a
// line per class in the order they first ran, {"class", "frames", "drawn", "update", "draw",
// "present", "frame"} (frame: the three together), each time as {"p50", "p99", "max"} in milliseconds, then one line {"class": "*", ...}
// over the whole run with "peak_rss_mb". Draw and present count only the frames that were drawn (a
// headless frame draws nothing); with none they are null.
class FrameStats {
public:
    // One frame, in milliseconds. Update is everything of the frame but drawing and showing it.
    struct Frame {
        double updateMs = 0;
        double drawMs = 0;
        double presentMs = 0;
        bool drawn = false;
    };

    // The frames of one scene class; held by reference while the class runs, so adding a frame looks
    // nothing up.
    class Series {
    public:
        explicit Series(std::string sceneClass) : sceneClass_(std::move(sceneClass)) {}
        void add(const Frame& frame);
        const std::string& sceneClass() const { return sceneClass_; }
        std::size_t frames() const { return update_.size(); }

    private:
        friend class FrameStats;
        std::string sceneClass_;
        std::vector<float> update_, draw_, present_, frame_;
    };

    // The series of a class, made on first use; the reference stays valid as long as the stats.
    Series& series(const std::string& sceneClass);

    // Writes the lines; false when the stream failed.
    bool write(std::ostream& out, double peakRssMb) const;

    // The largest resident set of this process so far, in MiB.
    static double peakRssMb();

private:
    std::vector<std::unique_ptr<Series>> series_;
};

} // namespace platform
