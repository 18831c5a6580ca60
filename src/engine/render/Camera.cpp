/*
 * Keeps enabled cameras in a shared list and derives the visible rectangle from the last of them.
 * Both conversions between screen and world go through that rectangle, so they undo each other.
 * Changes are stored before the shared signal is raised, so listeners read the new view.
 */
#include "engine/render/Camera.h"

#include "engine/core/Global.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"

namespace Orvane {
namespace {

struct Cameras {
    std::vector<Camera*> enabled;
    Signal<> changed;
};

}  // namespace

ORVANE_COMPONENT(Camera, Component, background, _orthographicSize)

void Camera::SetOrthographicSize(float size) {
    _orthographicSize = size;
    OnChanged().Raise();
}

void Camera::SetPosition(Vec2 worldPosition) {
    GetNode().SetWorldPosition(worldPosition);
    OnChanged().Raise();
}

Camera* Camera::Main() {
    const auto& enabled = Global<Cameras>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

Rect Camera::View() {
    const Camera* camera = Main();
    const float size = camera ? camera->_orthographicSize : DefaultSize;
    const Vec2 center = camera ? camera->GetNode().WorldPosition() : Vec2{};
    const Vec2 screen = Screen::Size();
    // The width follows the screen's shape: size 960 on 1600 by 800 pixels gives a half width of
    // 1920.
    const Vec2 half{size * screen.x / screen.y, size};
    return {center - half, center + half};
}

Vec2 Camera::ScreenToWorld(Vec2 screenPosition) {
    const Rect view = View();
    return view.min + screenPosition * (view.Height() / Screen::Size().y);
}

Vec2 Camera::WorldToScreen(Vec2 worldPosition) {
    const Rect view = View();
    return (worldPosition - view.min) * (Screen::Size().y / view.Height());
}

Signal<>& Camera::OnChanged() {
    return Global<Cameras>().changed;
}

void Camera::OnEnable() {
    Global<Cameras>().enabled.push_back(this);
    OnChanged().Raise();
}

void Camera::OnDisable() {
    // Removes it wherever it stands, so disabling the last one hands the view back to the camera
    // enabled before it.
    std::erase(Global<Cameras>().enabled, this);
    OnChanged().Raise();
}

}  // namespace Orvane
