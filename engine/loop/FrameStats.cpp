/*
 * Collects the timing of a run and turns it into a JSON summary. AddFrame appends each recorded
 * frame to four parallel sample vectors, so one index means the same frame in all of them. Scene
 * visits hold no samples, only an index range into those vectors: EnterScene and BeginSection open
 * a range at the current end, and each recorded frame then stretches the last one. Summaries are
 * computed on demand from sorted copies, so reading them leaves the recorded order alone.
 */
#include "engine/loop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Read during static initialisation, the closest the program itself gets to its start.
const FrameStats::Clock::time_point kProcessStart = FrameStats::Clock::now();

double MsBetween(FrameStats::Clock::time_point from, FrameStats::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

using Json = nlohmann::ordered_json;

// To the microsecond: the clock's noise below that is no figure.
double Rounded(double ms) {
    return std::round(ms * 1000) / 1000;
}

Json SummaryJson(const FrameStats::Summary& s) {
    return {{"median", Rounded(s.median)}, {"p95", Rounded(s.p95)}, {"max", Rounded(s.max)}};
}

Json OrNull(const std::optional<double>& v) {
    return v ? Json(Rounded(*v)) : Json();
}

}  // namespace

// Takes the samples by value because it sorts them. With 10 samples the median is the mean of the
// 5th and 6th, and the rank is ceil(9.5) = 10, so p95 equals the maximum; with 30 the rank is
// ceil(28.5) = 29, which is index 28.
FrameStats::Summary FrameStats::Summarize(std::vector<float> samples) {
    Summary s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    s.median = n % 2 ? samples[n / 2] : (static_cast<double>(samples[n / 2 - 1]) + samples[n / 2]) / 2;
    // Nearest rank: the smallest sample that at least 95% of the samples do not exceed.
    const size_t rank = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(n)));
    s.p95 = samples[std::clamp<size_t>(rank, 1, n) - 1];
    s.max = samples.back();
    return s;
}

FrameStats::Clock::time_point FrameStats::processStart() {
    return kProcessStart;
}

std::optional<double> FrameStats::PeakResidentMB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        // rfind from position 0 can only match at the start of the line, so this is a prefix test.
        // The figure after the six-character label is in kB.
        if (line.rfind("VmHWM:", 0) != 0) continue;
        long long kb = 0;
        if (std::sscanf(line.c_str() + 6, "%lld", &kb) == 1) return static_cast<double>(kb) / 1024.0;
    }
    return std::nullopt;
}

void FrameStats::Reset() {
    // Saved across the assignment, which would otherwise switch recording off along with the data.
    const bool enabled = enabled_;
    *this = FrameStats();
    enabled_ = enabled;
}

void FrameStats::AddFrame(float logicMs, float drawMs, float presentMs, Clock::time_point end) {
    ++frames_;
    // Both stamps come before the enabled check, so a run that keeps no samples still has them.
    if (!firstFrameMs_) firstFrameMs_ = MsBetween(kProcessStart, end);
    if (inputReadyPending_) {
        inputReadyPending_ = false;
        firstInputFrameMs_ = MsBetween(kProcessStart, end);
    }
    if (!enabled_) return;
    logic_.push_back(logicMs);
    draw_.push_back(drawMs);
    present_.push_back(presentMs);
    total_.push_back(logicMs + drawMs + presentMs);
    // Frames recorded before the first visit count in the run's totals but belong to no visit.
    if (!visits_.empty()) visits_.back().endSample = total_.size();
}

void FrameStats::EnterScene(const std::string& scene) {
    // scene_ keeps the scene's name while a section is the last visit, so entering the same scene
    // again does not end the section.
    if (!enabled_ || (!visits_.empty() && scene_ == scene)) return;
    scene_ = scene;
    visits_.push_back({scene, total_.size(), total_.size()});
}

void FrameStats::BeginSection(const std::string& name) {
    if (!enabled_) return;
    visits_.push_back({name, total_.size(), total_.size()});
}

namespace {
std::vector<float> Part(const std::vector<float>& samples, const FrameStats::SceneVisit& visit) {
    // Clamping the end first, then the start against it, keeps the range valid (possibly empty)
    // even for a visit whose indices lie past the samples.
    const size_t end = std::min(visit.endSample, samples.size());
    const size_t first = std::min(visit.firstSample, end);
    return {samples.begin() + static_cast<std::ptrdiff_t>(first),
            samples.begin() + static_cast<std::ptrdiff_t>(end)};
}
}  // namespace

FrameStats::Summary FrameStats::total(const SceneVisit& visit) const {
    return Summarize(Part(total_, visit));
}

void FrameStats::MarkInputReady() {
    // Only sets a flag: AddFrame takes the time when the frame under way ends. Once a time exists,
    // later calls change nothing.
    if (!firstInputFrameMs_) inputReadyPending_ = true;
}

void FrameStats::AddLevelLoad(std::string mode, int index, double ms) {
    loads_.push_back({std::move(mode), index, ms});
}

std::string FrameStats::ToJson() const {
    Json loads = Json::array();
    for (const LevelLoad& l : loads_)
        loads.push_back({{"mode", l.mode}, {"index", l.index}, {"ms", Rounded(l.ms)}});
    Json scenes = Json::array();
    for (const SceneVisit& v : visits_) {
        scenes.push_back({{"name", v.name},
                          {"frames", v.endSample - v.firstSample},
                          {"frame_work_ms",
                           {{"logic", SummaryJson(Summarize(Part(logic_, v)))},
                            {"draw", SummaryJson(Summarize(Part(draw_, v)))},
                            {"present", SummaryJson(Summarize(Part(present_, v)))},
                            {"total", SummaryJson(total(v))}}}});
    }
    Json j = {
        {"frames", frames_},
        {"first_frame_ms", OrNull(firstFrameMs_)},
        {"first_input_frame_ms", OrNull(firstInputFrameMs_)},
        {"frame_work_ms",
         {{"logic", SummaryJson(logic())},
          {"draw", SummaryJson(draw())},
          {"present", SummaryJson(present())},
          {"total", SummaryJson(total())}}},
        {"scenes", scenes},
        {"level_loads", loads},
        {"peak_rss_mb", OrNull(PeakResidentMB())},
    };
    return j.dump(2) + "\n";
}

bool FrameStats::WriteJson(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToJson();
    // Closed before the check, so a failed flush of buffered data is reported too.
    out.close();
    if (!out) {
        Log::Error("stats", "cannot write {}", path);
        return false;
    }
    return true;
}

}  // namespace engine
