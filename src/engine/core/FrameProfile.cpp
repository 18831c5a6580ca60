/*
 * Gathers, one frame at a time, the main thread's processor time and what happened in it.
 * BeginFrame clears the counters and starts the clock, the engine's parts then report through the
 * note and count functions, and EndFrame turns it all into one Frame. They share the one static
 * `profile`, and while it is disabled those reports change nothing.
 */
#include "engine/core/FrameProfile.h"

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Orvane {
namespace {

struct Profile {
    bool enabled = false;
    // Holds from one SetCovered call to the next, across frames, so BeginFrame leaves it alone.
    // `sceneLoad` belongs to a single frame and is cleared there.
    bool overlay = false;
    bool sceneLoad = false;
    double started = 0;
    int pictures = 0;
    int glyphs = 0;
    double pictureMilliseconds = 0;
    double glyphMilliseconds = 0;
    /// What was named, in order, with how often.
    std::vector<std::pair<std::string, int>> notes;
};

// Read only by the main thread, and off in the shipped game: a plain static, not a Global that a shutdown resets.
Profile profile;

/// Shorter steps are left out of a frame's report.
constexpr double NotableStep = 2;

}  // namespace

// Time spent waiting is not counted. The clock belongs to the calling thread, so a difference
// means something only when both readings come from the same thread.
double FrameProfile::ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void FrameProfile::NoteStep(std::string_view step, double milliseconds) {
    // The time is part of the text, so Note merges two runs of a step only if they print the same
    // tenth of a millisecond.
    if (profile.enabled && milliseconds >= NotableStep) Note(fmt::format("{} {:.1f} ms", step, milliseconds));
}

void FrameProfile::SetEnabled(bool enabled) {
    profile.enabled = enabled;
}

bool FrameProfile::IsEnabled() {
    return profile.enabled;
}

void FrameProfile::BeginFrame() {
    if (!profile.enabled) return;
    profile.sceneLoad = false;
    profile.pictures = profile.glyphs = 0;
    profile.pictureMilliseconds = profile.glyphMilliseconds = 0;
    profile.notes.clear();
    profile.started = ThreadMilliseconds();
}

FrameProfile::Frame FrameProfile::EndFrame() {
    if (!profile.enabled) return {};
    // The clock is read before the report is built, so the formatting is not charged to the frame.
    // Two notes of Popup_Pause and a scene load give "Popup_Pause x2; scene load".
    Frame frame{ThreadMilliseconds() - profile.started, profile.sceneLoad || profile.overlay, {}};
    const auto add = [&frame](const std::string& part) { frame.events += frame.events.empty() ? part : "; " + part; };
    for (const auto& [what, count] : profile.notes) add(count > 1 ? fmt::format("{} x{}", what, count) : what);
    if (profile.sceneLoad) add("scene load");
    if (profile.pictures > 0) add(fmt::format("{} pictures {:.1f} ms", profile.pictures, profile.pictureMilliseconds));
    if (profile.glyphs > 0) add(fmt::format("{} glyphs {:.1f} ms", profile.glyphs, profile.glyphMilliseconds));
    return frame;
}

void FrameProfile::Note(std::string_view what) {
    if (!profile.enabled) return;
    const auto known = std::ranges::find(profile.notes, what, &std::pair<std::string, int>::first);
    if (known != profile.notes.end())
        ++known->second;
    else
        profile.notes.emplace_back(what, 1);
}

void FrameProfile::CountPicture(double started) {
    if (!profile.enabled) return;
    ++profile.pictures;
    profile.pictureMilliseconds += ThreadMilliseconds() - started;
}

void FrameProfile::CountGlyph(double started) {
    if (!profile.enabled) return;
    ++profile.glyphs;
    profile.glyphMilliseconds += ThreadMilliseconds() - started;
}

void FrameProfile::MarkSceneLoad() {
    if (profile.enabled) profile.sceneLoad = true;
}

void FrameProfile::SetCovered(bool covered) {
    profile.overlay = covered;
}

}  // namespace Orvane
