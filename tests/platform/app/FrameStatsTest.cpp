// Frame statistics: nearest-rank percentiles per scene class, the frames that drew nothing, the line
// over the whole run, and the process's peak memory.

#include "platform/app/FrameStats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

using platform::FrameStats;
using nlohmann::json;

namespace {

// Writes the statistics to a string and parses each line by itself, so a line that is not a
// complete JSON value throws and fails the test. The line over the whole run comes last in the
// result.
std::vector<json> lines(const FrameStats& stats, double peakRssMb = 1) {
    std::ostringstream out;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not compile
    // in a function that returns one.
    EXPECT_TRUE(stats.write(out, peakRssMb));
    std::istringstream in(out.str());
    std::vector<json> parsed;
    for (std::string line; std::getline(in, line);) parsed.push_back(json::parse(line));
    return parsed;
}

// The last member marks the frame as one that drew. Frames with false there leave their draw and
// present times out of the percentiles.
FrameStats::Frame drawnFrame(double update, double draw, double present) { return {update, draw, present, true}; }

struct Percentiles {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<double> updates;
    double p50, p99, max;
};

class FrameStatsPercentiles : public ::testing::TestWithParam<Percentiles> {};

TEST_P(FrameStatsPercentiles, NearestRank) {
    FrameStats stats;
    FrameStats::Series& series = stats.series("Game");
    for (double update : GetParam().updates) series.add({update, 0, 0, false});
    // The front line is the one for the class, ahead of the whole run. The value is copied, since
    // the vector returned by the helper is gone after this statement.
    const json update = lines(stats).front()["update"];
    EXPECT_DOUBLE_EQ(update["p50"].get<double>(), GetParam().p50);
    EXPECT_DOUBLE_EQ(update["p99"].get<double>(), GetParam().p99);
    EXPECT_DOUBLE_EQ(update["max"].get<double>(), GetParam().max);
}

// Gives a hundred values whatever the tail: a tail of one yields 1 to 99 and then the tail, so the
// ranks stay the same and only the largest values differ.
std::vector<double> oneToHundred(std::vector<double> tail = {}) {
    std::vector<double> values;
    for (int i = 1; i <= 100 - static_cast<int>(tail.size()); ++i) values.push_back(i);
    values.insert(values.end(), tail.begin(), tail.end());
    return values;
}

// The nearest rank is p * n / 100 rounded up, counted in the sorted times. Six frames sort to 1,
// 2, 3, 50, 99, 100: p50 is rank 3, value 3, and p99 is 5.94 rounded up to rank 6, value 100.
// Among a hundred frames p99 is rank 99, so a single spike shows only in the maximum, while two
// spikes put the smaller one, 400, into p99.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameStatsPercentiles,
    ::testing::Values(Percentiles{"OneFrame", {4.5}, 4.5, 4.5, 4.5},
                    Percentiles{"SixUnsorted", {100, 3, 50, 99, 1, 2}, 3, 100, 100},
                    Percentiles{"Hundred", oneToHundred(), 50, 99, 100},
                    // One spike in a hundred frames is the worst frame, not the 99th percentile.
                    Percentiles{"OneSpikeInAHundred", oneToHundred({500}), 50, 99, 500},
                    Percentiles{"TwoSpikesInAHundred", oneToHundred({400, 500}), 50, 400, 500},
                    // Kept to the microsecond.
                    Percentiles{"Rounded", {0.0123456}, 0.012, 0.012, 0.012}),
    [](const ::testing::TestParamInfo<Percentiles>& info) { return std::string(info.param.name); });

TEST(FrameStatsTest, OneLinePerClassInOrderOfFirstRunThenTheWholeRun) {
    FrameStats stats;
    // The title, a headless stretch of the hub that draws nothing, the title again, the hub drawn.
    FrameStats::Series& title = stats.series("mainscreen");
    title.add(drawnFrame(1, 10, 2));
    // Adding a second class must not move the first series, because the reference to it is kept
    // and its address compared below.
    FrameStats::Series& hub = stats.series("HelloWorld");
    for (int i = 0; i < 3; ++i) hub.add({0.5, 0, 0, false});
    EXPECT_EQ(&stats.series("mainscreen"), &title) << "a class keeps one series";
    stats.series("mainscreen").add(drawnFrame(3, 30, 4));
    hub.add(drawnFrame(0.5, 20, 6));

    const std::vector<json> written = lines(stats, 123.45);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0]["class"], "mainscreen");
    EXPECT_EQ(written[0]["frames"], 2);
    EXPECT_EQ(written[0]["drawn"], 2);
    // With two values p50 is rank 1, the smaller one, and p99 is rank 2; nothing is averaged
    // between them.
    EXPECT_EQ(written[0]["draw"], json({{"p50", 10.0}, {"p99", 30.0}, {"max", 30.0}}));
    EXPECT_EQ(written[0]["present"], json({{"p50", 2.0}, {"p99", 4.0}, {"max", 4.0}}));
    // The sums are made frame by frame before ranking: 1 + 10 + 2 = 13 and 3 + 30 + 4 = 37.
    EXPECT_EQ(written[0]["frame"], json({{"p50", 13.0}, {"p99", 37.0}, {"max", 37.0}})) << "the three together";
    EXPECT_EQ(written[1]["class"], "HelloWorld");
    EXPECT_EQ(written[1]["frames"], 4);
    EXPECT_EQ(written[1]["drawn"], 1) << "frames that drew nothing count only their update";
    // The single drawn frame decides all three. If the zeros of the other three frames were
    // counted, p50 would be 0.
    EXPECT_EQ(written[1]["draw"], json({{"p50", 20.0}, {"p99", 20.0}, {"max", 20.0}}));
    EXPECT_EQ(written[1]["update"]["max"], 0.5);
    EXPECT_FALSE(written[0].contains("peak_rss_mb"));

    const json& whole = written[2];
    EXPECT_EQ(whole["class"], "*");
    EXPECT_EQ(whole["frames"], 6);
    EXPECT_EQ(whole["drawn"], 3);
    // Ranked over the drawn frames of both classes together, 10, 20 and 30, and not worked out
    // from the percentiles of the classes.
    EXPECT_EQ(whole["draw"], json({{"p50", 20.0}, {"p99", 30.0}, {"max", 30.0}}));
    EXPECT_EQ(whole["update"]["max"], 3.0);
    EXPECT_EQ(whole["frame"]["max"], 37.0);
    // Memory is written with one decimal, so the 123.45 passed in comes out as 123.5.
    EXPECT_DOUBLE_EQ(whole["peak_rss_mb"].get<double>(), 123.5);
}

TEST(FrameStatsTest, ClassesThatNeverDrewHaveNoDrawingTimes) {
    FrameStats stats;
    stats.series("SplashActivity").add({0.2, 0, 0, false});
    // Covers the line of the class and the one over the whole run. Null says that nothing was
    // measured, which a 0 would not.
    for (const json& line : lines(stats)) {
        EXPECT_EQ(line["drawn"], 0);
        EXPECT_TRUE(line["draw"].is_null()) << line.dump();
        EXPECT_TRUE(line["present"].is_null()) << line.dump();
        EXPECT_FALSE(line["update"].is_null());
    }
}

TEST(FrameStatsTest, ARunWithoutFramesStillWritesTheWholeRun) {
    const std::vector<json> written = lines(FrameStats(), 50);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0]["class"], "*");
    EXPECT_EQ(written[0]["frames"], 0);
    EXPECT_TRUE(written[0]["update"].is_null());
}

TEST(FrameStatsTest, AFailedStreamIsReported) {
    FrameStats stats;
    stats.series("Game").add({1, 0, 0, false});
    std::ostringstream out;
    // With the bad bit set beforehand, output to the stream fails, and the return value is how the
    // caller learns of it.
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(stats.write(out, 1));
}

TEST(FrameStatsTest, PeakMemoryFollowsWhatTheProcessTouched) {
    const double before = FrameStats::peakRssMb();
    EXPECT_GT(before, 1.0);
    constexpr std::size_t kBytes = 256u << 20;  // more than a test program holds otherwise
    auto block = std::make_unique<char[]>(kBytes);
    // Memory counts as resident once its pages have been touched, so the whole block is written
    // and not merely allocated.
    std::memset(block.get(), 1, kBytes);
    EXPECT_GE(FrameStats::peakRssMb(), 256.0 - 1.0) << "before: " << before;
    // Reading a byte back keeps the block in use up to here, so the fill cannot be dropped as
    // having no effect.
    EXPECT_EQ(block[kBytes - 1], 1);
}

} // namespace
