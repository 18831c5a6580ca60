#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace Orvane {

class Image;
struct BallCollectionData;

/// The `BuffType` column of the BallCollection table.
enum class CollectionBuffType { StartLine = 1, Booster, GoldenAim, FreeContinues, Boost };

/// A collection buff that is in force, and its picture on the board.
class BallCollectionIcon : public Component {
public:
    CollectionBuffType Type{};
    /// The collection's key, and the strength of its buff among those of its type.
    std::string StringId;
    int Level = 0;
    std::vector<int> Value;

    void Init(const BallCollectionData& collection);
    /// Shows that it has been used up.
    void SetColorGray();
    /// Shows that it has acted.
    void PlayAnim();

    void Describe(Fields& fields) override;

private:
    Handle<Image> _img;
    Handle<Node> _highlight;
};

/// The rewards of the ball collection that act on an endless run. Reached as `GM::Inst().Buffs()`.
class CollectionBuffs : public Component {
public:
    /// Puts into force the strongest of each type among those that the player has claimed and switched on.
    void CheckCollectionBuff();

    const std::vector<Handle<BallCollectionIcon>>& All() const { return _icons; }
    /// The first of that type, or null.
    BallCollectionIcon* Find(CollectionBuffType type) const;
    /// Its first value, or `otherwise`.
    int ValueOf(CollectionBuffType type, int otherwise) const;

    void Describe(Fields& fields) override;

private:
    Template _icon;
    Handle<Node> _buffIcons;
    std::vector<Handle<BallCollectionIcon>> _icons;
};

}  // namespace Orvane
