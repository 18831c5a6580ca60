#pragma once

#include <functional>

namespace Orvane {

class Element;
class Node;

/// A lifeless copy of `element` as it looks now, for showing under a canvas. It is in world units, centred on `parent`.
/// `dress` may change the copy's looks before it is reduced to them.
Node& MakePortrait(const Element& element, Node& parent, const std::function<void(Element&)>& dress = {});

}  // namespace Orvane
