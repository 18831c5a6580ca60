/*
 * Ties the block to its scene: the next scene load releases it.
 */
#include "services/screens/TouchBlock.h"

#include "engine/scene/Scenes.h"

namespace Orvane {

TouchBlock::TouchBlock() : _sceneLoaded(Scenes::OnLoaded().Connect([this] { Release(); })) {}

}  // namespace Orvane
