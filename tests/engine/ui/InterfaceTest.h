/*
 * Builds a canvas from markup and finds its nodes by name; Show has to run before Named or Get.
 */
#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Finger.h"

namespace Orvane {

/// A canvas on which one unit is one pixel.
class InterfaceTest : public EngineTest {
protected:
    void Show(const std::string& elements) {
        _canvas = Template::Parse("<Canvas>" + elements + "</Canvas>").Instantiate();
        // Lets a frame pass so that layout has placed the elements.
        StepFrames();
    }
    Node& Named(std::string_view name) const { return *Handle(_canvas->Find(name)); }
    template <class T>
    T& Get(std::string_view name) const {
        return Named(name).Get<T>();
    }

private:
    Handle<Node> _canvas;
};

}  // namespace Orvane
