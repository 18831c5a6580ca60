/*
 * Switches the scene's decoration on and off: the ball's background, the cheers, the angel and the
 * tutorial. Everything works through node activity, and the order of the child nodes decides which
 * one is meant.
 */
#include "gameplay/board/BoardScenery.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/GM.h"

namespace Orvane {

namespace {

int BackgroundOf(int ballId) {
    switch (ballId) {
        case 60: return 0;
        case 62: return 1;
        case 63: return 2;
        case 64: return 3;
        case 67:
        case 83: return 4;
        // No child has index -1, so a ball without a background hides them all.
        default: return -1;
    }
}

/// Switching a node on starts its animation afresh.
void Replay(Node& node) {
    node.SetActive(false);
    node.SetActive(true);
}

}  // namespace

ORVANE_COMPONENT(BoardScenery, Component, _backgrounds, _clearAnimations, _angel, _tutorial)

void BoardScenery::ShowBackgroundOf(int ballId) {
    for (int i = 0; i < _backgrounds->ChildCount(); ++i) _backgrounds->Child(i).SetActive(i == BackgroundOf(ballId));
}

void BoardScenery::PlayAllClearAnim(bool final) {
    GM::PlaySound("a_allclear");
    const int last = _clearAnimations->ChildCount() - 1;
    // The last child is kept for the final cheer. The upper bound of the draw is exclusive: with 4
    // children, 0 to 2 are drawn and 3 is the final one.
    Replay(_clearAnimations->Child(final ? last : Random::Range(0, last)));
}

void BoardScenery::ShowAngel() {
    GM::PlaySound("a_buff_angel");
    Replay(*_angel);
}

void BoardScenery::ShowTutorial() {
    _tutorial->SetActive(true);
}

}  // namespace Orvane
