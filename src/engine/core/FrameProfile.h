#pragma once

#include <string>
#include <string_view>

namespace Orvane {

/// What each frame costs the main thread, for measuring how smooth the game runs (tools/measure frames). It is off
/// unless a host turns it on; then the parts of the engine say what happened in the frame (a template made, a scene
/// loaded, pictures or glyphs rasterised), and the host reads the frame once it is on the screen.
namespace FrameProfile {

/// One frame, from the start of its step to the end of its drawing.
struct Frame {
    /// Processor time of the main thread.
    double milliseconds = 0;
    /// A scene was loaded in it, or the loading overlay covered the screen: no player sees such a frame stutter.
    bool covered = false;
    /// What happened, for the slowest frames' report: "Popup_Pause; 12 pictures; 40 glyphs".
    std::string events;
};

void SetEnabled(bool enabled);
bool IsEnabled();

/// The host calls these round each frame it steps and draws.
void BeginFrame();
Frame EndFrame();

/// Names something that happened in this frame, such as a template that was made.
void Note(std::string_view what);
/// Processor time of the calling thread.
double ThreadMilliseconds();
/// Names a step of the frame that took long enough to matter, with its time.
void NoteStep(std::string_view step, double milliseconds);
/// A picture or a glyph rasterised on the main thread, begun at `started` (ThreadMilliseconds).
void CountPicture(double started);
void CountGlyph(double started);
/// A scene load; and the loading overlay, while it hides the screen.
void MarkSceneLoad();
void SetCovered(bool covered);

}  // namespace FrameProfile
}  // namespace Orvane
