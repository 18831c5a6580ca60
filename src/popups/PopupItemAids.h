#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "services/Identifiers.h"

// Components that show, hide and send off the item icons of the popups' templates.
namespace Orvane::UI {

/// Shows `objLoseItem` if any child of its node is active, and otherwise `objReally`.
class GameOverCheck : public Component {
public:
    Handle<Node> objLoseItem, objReally;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

/// Shows `objIcon` in place of `objTxt` while a buff makes the item unlimited.
class HeartStat : public Component {
public:
    Handle<Node> objTxt, objIcon;
    int itemId = EItem::Heart;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

/// When its node is switched off with a single item icon in it, a copy of the icon flies off to the world's origin.
class ItemAnim : public Component {
public:
    /// How far the icon strays before it flies, in world units.
    float power = 1;
    float spreadTime = 1, flyingTime = 1, delayTime = 1;
    Ease ease = Ease::OutCirc;

    void Move(Node& image, Vec2 startPos, Vec2 endPos, float delay) const;
    void Describe(Fields& fields) override;

private:
    void OnDisable() override;
};

/// Zeroes the counts of the item icons below it, each time it comes into play.
class RemoveCountText : public Component {
    void OnEnable() override;
};

}  // namespace Orvane::UI
