/*
 * Turns the pointer's state in each frame into presses, clicks, drags and wheel turns for nodes.
 * One global Dispatcher holds the touch under way: the node that was hit, the one that is pressed
 * and the one that is dragged. A hit is looked up in the draw list, and from there the handlers
 * are sought upward through the parents. The Pointer functions and InputBlock work on that same
 * Dispatcher, so a block takes effect on a running touch at the next step.
 */
#include "engine/ui/Pointer.h"

#include <ranges>

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"

namespace Orvane {
namespace {

/// How far the finger may wander in a tap, as a share of the screen's height.
constexpr float DragThreshold = 0.01f;

/// Asks the handlers on `node` that are in play, until one answers true. They may change the node's components.
template <class Handler, class Question>
bool AnyHandler(const Node& node, Question question) {
    // Goes by index and reads the size anew each turn, because a handler that adds or removes
    // components would spoil an iterator.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled() && question(*handler)) return true;
    }
    return false;
}

/// The nearest node, from `node` upward, on which a handler answers true.
template <class Handler, class Question>
Node* Bubble(Node* node, Question question) {
    while (node && !AnyHandler<Handler>(*node, question)) node = node->Parent();
    return node;
}

template <class Handler>
void Tell(const Handle<Node>& node, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
    // An empty handle means there is nobody to tell, so callers need not check. The message stays
    // on this node, and answering false lets each of its handlers hear it.
    if (!node) return;
    AnyHandler<Handler>(*node, [&](Handler& handler) {
        Guarded([&] { (handler.*message)(event); });
        return false;
    });
}

/// Follows one touch from its press to its end.
class Dispatcher : public Object {
public:
    Dispatcher() {
        FrameLoop::On(Phase::Pointer).Connect(this, &Dispatcher::Step);
        FrameLoop::OnPause().Connect(this, &Dispatcher::EndTouch);
    }

    DrawList scene;
    int blocks = 0;
    Signal<Node*> onAnyPress;

private:
    void Step() {
        // The delta needs the old position, so it is taken before that is overwritten.
        _event.delta = Input::PointerPosition() - _event.position;
        _event.position = Input::PointerPosition();
        _event.wheel = Input::Wheel();
        // A touch lives only as long as the node that holds it, the dragged one once there is one.
        // With no touch under way EndTouch has nobody to tell.
        if (const Node* holder = _dragged ? _dragged.Get() : _hit.Get(); !holder || Pointer::IsBlocked(*holder))
            EndTouch();

        if (Input::PointerPressed()) {
            Press();
        } else if (_hit || _dragged) {
            Move();
            if (Input::PointerReleased()) Release();
        }
        if (_event.wheel != 0)
            Bubble<IWheelHandler>(UnblockedHit(), [this](IWheelHandler& handler) { return handler.OnWheel(_event); });
    }

    Node* UnblockedHit() const {
        Node* hit = Pointer::HitTest(_event.position);
        return hit && !Pointer::IsBlocked(*hit) ? hit : nullptr;
    }

    void Press() {
        _event.pressPosition = _event.position;
        // The way from where the pointer was last seen is not part of this touch.
        _event.delta = {};
        _dragOffered = false;
        _hit = UnblockedHit();
        onAnyPress.RaiseGuarded(_hit.Get());

        bool caught = false;
        Bubble<IDragHandler>(_hit.Get(), [&](IDragHandler& handler) {
            // The handler is called before `caught` is read; the other way round, one that
            // answered true would keep its ancestors from hearing of the press. For the same
            // reason the question itself answers false.
            caught = handler.OnPotentialDrag(_event) || caught;
            return false;
        });
        // No node gets down or click then, but the touch keeps its hit and can still become a
        // drag.
        if (caught) return;
        _pressed = Pointer::ReceiverOf(_hit.Get());
        Tell(_pressed, &IPressHandler::OnPointerDown, _event);
    }

    void Move() {
        // Drags are offered once in a touch, whether or not anyone accepts. On a screen 2000
        // pixels high this happens 20 pixels from the press. OnDrag can follow OnBeginDrag in the
        // same frame.
        if (!_dragOffered && !IsStill()) OfferDrag();
        if (_event.delta != Vec2{}) Tell(_dragged, &IDragHandler::OnDrag, _event);
    }

    bool IsStill() const { return Distance(_event.position, _event.pressPosition) < Screen::Size().y * DragThreshold; }

    void OfferDrag() {
        _dragOffered = true;
        _dragged = Bubble<IDragHandler>(_hit.Get(), [this](IDragHandler& each) { return each.AcceptsDrag(_event); });
        // A drag taken by another node ends the press at once. If the pressed node drags itself,
        // its OnPointerUp waits for EndTouch, and Release gives no click.
        if (_dragged && _dragged != _pressed) Tell(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _event);
        Tell(_dragged, &IDragHandler::OnBeginDrag, _event);
    }

    void Release() {
        // Decided before EndTouch clears the fields. The first test matters when nothing was
        // pressed, as two empty nodes would otherwise match. The click comes last, after
        // OnPointerUp.
        const bool clicked = _pressed && !_dragged && _pressed == Pointer::ReceiverOf(UnblockedHit());
        const Handle<Node> pressed = _pressed;
        EndTouch();
        if (clicked) Tell(pressed, &IPressHandler::OnPointerClick, _event);
    }

    void EndTouch() {
        _hit = nullptr;
        // The fields are emptied before the handlers run, so one that leads back here is not told
        // twice.
        Tell(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _event);
        Tell(std::exchange(_dragged, {}), &IDragHandler::OnEndDrag, _event);
    }

    PointerEvent _event;
    Handle<Node> _hit;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
    bool _dragOffered = false;
};

}  // namespace

ORVANE_REGISTER(InputBlockExemption)
ORVANE_REGISTER(PointerTrigger)

Vec2 PointerEvent::LocalPosition(const Node& node) const {
    return node.ToLocal(Camera::ScreenToWorld(position));
}

bool PointerEvent::IsHorizontal() const {
    const Vec2 way = position - pressPosition;
    // A tie counts as vertical: 30 across and 20 down is horizontal, 20 and 20 is not.
    return std::abs(way.x) > std::abs(way.y);
}

void Pointer::Start() {
    Global<Dispatcher>();
}

Node* Pointer::HitTest(Vec2 screenPosition) {
    const Vec2 point = Camera::ScreenToWorld(screenPosition);
    // What is drawn last lies on top, so the search runs backward.
    for (const DrawItem& item : std::views::reverse(Global<Dispatcher>().scene.Collect()))
        if (item.blocksRaycasts && item.visual->CatchesPointer() && item.Contains(point))
            return &item.visual->GetNode();
    return nullptr;
}

Rect Pointer::ScreenRectOf(const Node& node) {
    const Rect world = node.WorldRect();
    return {Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)};
}

Node* Pointer::ReceiverOf(Node* hit) {
    return Bubble<IPressHandler>(hit, [](IPressHandler& handler) { return handler.AcceptsPress(); });
}

bool Pointer::IsOverInterface() {
    return HitTest(Input::PointerPosition()) != nullptr;
}

bool Pointer::IsBlocked() {
    return Global<Dispatcher>().blocks > 0;
}

bool Pointer::IsBlocked(const Node& node) {
    return IsBlocked() && !node.FindInParents<InputBlockExemption>();
}

Signal<Node*>& Pointer::OnAnyPress() {
    return Global<Dispatcher>().onAnyPress;
}

// Blocks are counted, so where several overlap input returns only when the last one goes.
InputBlock::InputBlock() {
    ++Global<Dispatcher>().blocks;
}

InputBlock::~InputBlock() {
    --Global<Dispatcher>().blocks;
}

bool PointerTrigger::AcceptsDrag(const PointerEvent&) const {
    // Without such handlers the search for a dragger climbs on, so a scrolling ancestor can still
    // take the drag.
    return onBeginDrag.HasHandlers() || onDrag.HasHandlers() || onEndDrag.HasHandlers();
}

}  // namespace Orvane
