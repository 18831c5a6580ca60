#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "gameplay/board/rows/StagePlanner.h"

namespace Orvane {

class Element;

/// The grid: it knows every element on the board, turns rows into elements and moves the board.
class ElementManager : public Component {
public:
    /// Set while the share blocks pass a change among themselves.
    bool IsSharing = false;

    /// Plans the stage, or prepares the endless generator and restores the saved run.
    void Init();
    /// The stage's difficulty: 0 normal, 1 hard, 2 challenge.
    int Diff() const { return _plan.difficulty; }
    /// The balls that a new game starts with.
    int CheckBallCount() const;

    /// Every block and help item, oldest first. A copy, since damage adds and removes elements.
    std::vector<Element*> Elements() const { return _elements; }
    /// The list itself, for walks that change nothing.
    const std::vector<Element*>& lElement() const { return _elements; }
    /// The elements that are a `T`.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (Element* element : _elements)
            if (T* found = dynamic_cast<T*>(element)) all.push_back(found);
        return all;
    }
    /// The free cells of rows 1 to 5, column by column.
    std::vector<Cell> SerchEmptyPos() const;

    void AddElement(Element& element);
    /// Forgets an element that has been destroyed.
    void DestroyElement(Element& element);
    /// Takes every element off the board, silently.
    void Clear();

    /// Puts an element on the board. With a `MaxHp` of -1 it is a fresh one, whose maximum is its `Hp`.
    /// Null for an unknown kind.
    Element* Spawn(const ElementSaveData& record);
    /// The same, but leaves the hit points to the caller.
    Element* Place(const ElementSaveData& record);

    /// Brings in the row of the current line, if it has one, and moves the board down.
    void NextLine();
    /// The guardian angel's lift; the stage then waits for as many lines.
    void MoveUp(int count);

private:
    void PlanStage();
    bool StageRowEnters();
    void SpawnRow(const Row& row);
    void AnnounceNewKinds() const;
    void MoveBlocksDown();

    std::vector<Element*> _elements;  ///< Pooled, so they live as long as the scene.
    StagePlan _plan;
    std::vector<int> _bigBlockQ;  ///< The columns of the next row that big blocks reach into.
    int _disAppearCount = 0;      ///< Lines still to pass without a row.
    bool _isSkip = false;         ///< Early stages: the next turn brings no row.
};

}  // namespace Orvane
