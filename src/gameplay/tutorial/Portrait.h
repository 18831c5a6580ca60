#pragma once

namespace Orvane {

class Element;
class Node;

/// A lifeless copy of `element` as it looks now, for showing under a canvas. It is in world units, centred on `parent`.
Node& MakePortrait(const Element& element, Node& parent);

}  // namespace Orvane
