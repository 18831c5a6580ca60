/*
 * Tests the pointer against a collider in world space, and breaks text by turning spaces into
 * newlines, which keeps its length.
 */
#include "gameplay/board/Utils.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"

namespace Orvane {

bool Utils::IsMouseInArea(const Collider& area) {
    return area.IsActiveAndEnabled() && area.Contains(Camera::ScreenToWorld(Input::PointerPosition()));
}

std::string Extension::InsertLineBreaks(std::string_view text, int unit) {
    const int words = static_cast<int>(std::ranges::count(text, ' ')) + 1;
    // Rounded up: 7 words on 3 lines give 3 a line, so the lines hold 3, 3 and 1.
    const int perLine = unit <= 0 ? 1 : (words + unit - 1) / unit;
    std::string broken(text);
    int word = 0;
    for (char& character : broken)
        if (character == ' ' && ++word % perLine == 0) character = '\n';
    return broken;
}

}  // namespace Orvane
