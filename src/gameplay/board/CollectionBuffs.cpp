/*
 * Turns the player's ball collections into the buffs of a run, each held by an icon that both
 * shows it and stores its values. CheckCollectionBuff builds the icons, and Find and ValueOf
 * answer from them, so it has to run before they are asked.
 */
#include "gameplay/board/CollectionBuffs.h"

#include <map>

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"

namespace Orvane {

ORVANE_COMPONENT(BallCollectionIcon, Component, _img, _highlight)
ORVANE_COMPONENT(CollectionBuffs, Component, _icon, _buffIcons)

void BallCollectionIcon::Init(const BallCollectionData& collection) {
    Type = CollectionBuffType{collection.BuffType};
    StringId = collection.StringId;
    Level = collection.BuffLevel;
    Value = collection.BuffValue;
    _img->sprite = Sprite::Get(collection.BuffIcon);
    _highlight->SetActive(false);
}

void BallCollectionIcon::SetColorGray() {
    _img->color = {0.5f, 0.5f, 0.5f, 1};
}

void BallCollectionIcon::PlayAnim() {
    _highlight->SetActive(true);
}

void CollectionBuffs::CheckCollectionBuff() {
    // Two passes are needed, because the highest level of a type is known only after all
    // collections have been seen.
    std::vector<const BallCollectionData*> active;
    std::map<int, int> topLevel;
    for (const int id : Managers::Data().CollectionReward) {
        const BallCollectionData* collection = BoardTables().BallCollection.GetData(id);
        // Ids missing from the table and collections that are not switched on are skipped.
        if (!collection || !Managers::Data().OnCollection(id)) continue;
        active.push_back(collection);
        topLevel[collection->BuffType] = std::max(topLevel[collection->BuffType], collection->BuffLevel);
    }

    const bool goldenAim = Prefs::GetInt("GoldenaimInfinity", 1) != 0;
    for (const BallCollectionData* collection : active) {
        // With levels 1 and 3 of one type only level 3 gets an icon. Equal top levels each get
        // one.
        if (collection->BuffLevel < topLevel[collection->BuffType]) continue;
        if (CollectionBuffType{collection->BuffType} == CollectionBuffType::GoldenAim && !goldenAim) continue;
        _icons.emplace_back(_icon.Instantiate<BallCollectionIcon>(_buffIcons.Get()))->Init(*collection);
    }
}

BallCollectionIcon* CollectionBuffs::Find(CollectionBuffType type) const {
    // The first icon of the type wins; null means that the buff is not active.
    for (const auto& icon : _icons)
        if (icon->Type == type) return icon.Get();
    return nullptr;
}

int CollectionBuffs::ValueOf(CollectionBuffType type, int otherwise) const {
    const BallCollectionIcon* icon = Find(type);
    // `otherwise` covers a missing buff only. An icon with an empty Value makes at() throw.
    return icon ? icon->Value.at(0) : otherwise;
}

}  // namespace Orvane
