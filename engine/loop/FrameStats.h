#pragma once
// What a run cost, for `--stats`: how long the program took to show its first frame and its
// first scene that takes input, the work of every frame (logic, drawing, presenting) without the
// wait for the frame-rate cap, how long each level took to load, and the peak resident memory.
// The loop feeds it; the program writes the summary as one JSON object when the run ends, with
// the same figures for each scene visited (a level's frames apart from the menus around them).
//
// Frames are only recorded once `Enable` is called, so a normal run keeps no samples.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
  public:
    using Clock = std::chrono::steady_clock;

    // Median, 95th percentile (nearest rank) and maximum of a set of samples; all zero when empty.
    struct Summary {
        double median = 0, p95 = 0, max = 0;
    };
    static Summary Summarize(std::vector<float> samples);

    // A stretch of frames spent in one scene, in the order the run visited them.
    struct SceneVisit {
        std::string name;
        size_t firstSample = 0, endSample = 0;  // its frames' samples: [first, end)
    };

    struct LevelLoad {
        std::string mode;
        int index = 0;
        double ms = 0;
    };

    // The moment the program started (its static initialisation, before main).
    static Clock::time_point processStart();
    // The process's peak resident memory (VmHWM) in MB, when the system says.
    static std::optional<double> PeakResidentMB();

    void Enable() { enabled_ = true; }
    bool enabled() const { return enabled_; }
    // Forgets every frame, mark and load (the process start stays).
    void Reset();

    // One frame's work in milliseconds. The first frame (and the first after `MarkInputReady`)
    // also stamps its end as the time to the first frame (to the first frame that takes input).
    void AddFrame(float logicMs, float drawMs, float presentMs, Clock::time_point end);
    // The scene loaded in the frame under way is the first that accepts input.
    void MarkInputReady();
    void AddLevelLoad(std::string mode, int index, double ms);
    // The frames from now on belong to `scene` (the same scene again changes nothing).
    void EnterScene(const std::string& scene);
    // The frames from now on are a visit of their own named `name`, until the scene changes: a
    // part of a scene measured apart (a level's play without the loading screen over its start).
    void BeginSection(const std::string& name);

    int64_t frames() const { return frames_; }
    std::optional<double> firstFrameMs() const { return firstFrameMs_; }
    std::optional<double> firstInputFrameMs() const { return firstInputFrameMs_; }
    const std::vector<LevelLoad>& levelLoads() const { return loads_; }
    Summary logic() const { return Summarize(logic_); }
    Summary draw() const { return Summarize(draw_); }
    Summary present() const { return Summarize(present_); }
    Summary total() const { return Summarize(total_); }
    const std::vector<SceneVisit>& sceneVisits() const { return visits_; }
    // The total work of one visit's frames.
    Summary total(const SceneVisit& visit) const;

    // The summary as one JSON object (peak memory read now).
    std::string ToJson() const;
    // Writes ToJson() to `path`; false (and one line on stderr) when it cannot.
    bool WriteJson(const std::string& path) const;

  private:
    bool enabled_ = false;
    int64_t frames_ = 0;
    bool inputReadyPending_ = false;
    std::optional<double> firstFrameMs_, firstInputFrameMs_;
    // Kept as float milliseconds: four a frame stay small over a long run.
    std::vector<float> logic_, draw_, present_, total_;
    std::vector<LevelLoad> loads_;
    std::vector<SceneVisit> visits_;
    std::string scene_;  // the scene the frames are in (the last visit may be a section of it)
};

}  // namespace engine
