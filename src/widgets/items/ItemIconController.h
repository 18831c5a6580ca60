#pragma once

#include "engine/scene/Template.h"
#include "services/items/ItemData.h"
#include "services/screens/ControllerFactory.h"
#include "widgets/items/ItemIconView.h"

namespace Orvane::UI {

enum class ItemIconVisibleType { Default, BuffType, DoubleType };

/// An item's picture; the weekly points have the week's. No picture for an unknown item.
Sprite ItemSprite(int itemId);

/// Fills an ItemIconView from the tables. One controller may serve several views in turn.
class ItemIconController : public Controller {
public:
    /// Marks an icon that a reveal will turn into what its item converts to.
    bool isChange = false;

    /// A new icon from `source` under `parent`, showing `item`.
    static std::shared_ptr<ItemIconController> Create(const Template& source, Node& parent, const ItemData& item,
                                                      std::string_view format = {});

    void Initialize(ItemIconView& view);
    ItemIconView& View() const { return *_view; }
    /// -1 until an item is set.
    int ItemId() const { return _itemId; }

    void SetItem(int itemId);
    /// For a buff the value is seconds, written in its largest whole unit, and `format` is not used.
    void SetValue(std::int64_t value, std::string_view format = {});
    void SetItem(const ItemData& data, std::string_view format = {});

    void SetVisibleContent(bool visible) { _view->SetVisibleContent(visible); }
    void SetTag(int index) { _view->SetTag(index); }
    void SetVisibleZeroValue(bool visible) { _view->isVisibleZeroValue = visible; }
    void SetActive(bool active) { _view->SetNodeActive(active); }
    void DestroyView();
    /// Shows the lock of an item that the player's level has not opened yet, and answers whether it is locked.
    bool RefreshLock();

private:
    Handle<ItemIconView> _view;
    int _itemId = -1;
    ItemIconVisibleType _visibleType = ItemIconVisibleType::Default;
};

}  // namespace Orvane::UI
