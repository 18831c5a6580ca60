/*
 * Fills a cell of the ball list and draws a ball as owned or locked wherever an image is given.
 * SetImage clears the in-use and selected marks, so they have to be set after it.
 */
#include "lobby/balls/BallSelectItem.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "gameplay/shell/DataManager.h"

namespace Orvane::UI {

ORVANE_COMPONENT(BallSelectItem, Component, _img, _objUse, _objSelect, _objLock)

float BallSelectItem::MapRange(float spriteWidth) {
    // Two straight lines through these points, as (width, side).
    constexpr Vec2 Smallest{10, 10}, Middle{500, 150}, Largest{1800, 250};
    // The lines meet at width 500. A width of 255 is halfway to the small end and gives 80; 1150
    // is halfway to the large end and gives 200.
    const Vec2 end = spriteWidth <= Middle.x ? Smallest : Largest;
    return std::lerp(Middle.y, end.y, (spriteWidth - Middle.x) / (end.x - Middle.x));
}

void BallSelectItem::SetImage(int id, bool isHave) {
    _id = id;
    GetNode().SetName(Format("ball{0}", id));
    ShowBall(*_img, id, isHave, &*_objLock);
    // Read after ShowBall, which puts the ball's sprite in place.
    const float side = MapRange(_img->sprite.Size().x);
    _img->GetNode().SetSize({side, side});
    SetUse(false);
    SetSelect(false);
}

void ShowBall(Image& image, int ballId, bool owned, Node* lock) {
    image.sprite = DataManager::BallImage(ballId);
    image.color = owned ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
    if (lock) lock->SetActive(!owned);
}

}  // namespace Orvane::UI
