#pragma once

#include "engine/scene/Node.h"

namespace Orvane {
class Image;
}

namespace Orvane::UI {

/// One cell of the ball list: the ball, a black silhouette with a lock while the player lacks it.
class BallSelectItem : public Component {
public:
    /// The side of a cell's picture for a sprite of that width, so that very large balls still fit.
    static float MapRange(float spriteWidth);

    int Id() const { return _id; }
    void SetImage(int id, bool isHave);
    void SetUse(bool active) { _objUse->SetActive(active); }
    void SetSelect(bool active) { _objSelect->SetActive(active); }

    void Describe(Fields& fields) override;

private:
    Handle<Image> _img;
    Handle<Node> _objUse, _objSelect, _objLock;
    int _id = 0;
};

/// Shows a ball. One that is not `owned` is its black silhouette, and `lock` shows beside it.
void ShowBall(Image& image, int ballId, bool owned, Node* lock = nullptr);

}  // namespace Orvane::UI
