#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Orvane {

struct Vertex {
    /// Pixels from the top left corner.
    Vec2 position;
    /// Premultiplied, so that no opacity at all means adding light, and a glow needs no batch of its own.
    Pixel color;
    Vec2 uv;
};

/// Triangles that a device draws with one call.
struct Batch {
    enum class Kind : std::uint8_t {
        /// Textured by the atlas page `texture`.
        Atlas,
        /// Textured by the frame's copy `texture`.
        FrameCopy,
        /// No triangles: the picture so far becomes the copy `texture`.
        TakeCopy,
    };

    Kind kind = Kind::Atlas;
    int texture = 0;
    PixelRect clip;
    /// Indices count from the batch's first vertex.
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
};

/// One picture, ready for a device.
struct Frame {
    int width = 0;
    int height = 0;
    Pixel background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<std::string> copyNames;
};

}  // namespace Orvane
