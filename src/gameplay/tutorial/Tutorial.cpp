/*
 * Finds the stage's lesson in the table and runs it as a coroutine, from OnStart through Teach to
 * Say, which holds the text up until _clicked is raised. The backdrop, the back key and the copied
 * item slot all raise that one signal, so Say need not know where the answer came from. Teach
 * keeps the game's IsTutorial flag set from before the first text until its branch is done.
 */
#include "gameplay/tutorial/Tutorial.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Element.h"
#include "gameplay/items/ActiveItem.h"
#include "gameplay/shell/Managers.h"
#include "gameplay/tutorial/Portrait.h"
#include "platform/Preferences.h"
#include "services/items/ItemModel.h"

namespace Orvane {

using Define::ActionItem;
using Define::SpecialBlock;

namespace {

// The keys of the Tutorial table; the last three are those of kind 0.
constexpr int ShootLesson = 1, AllClearLesson = 20, ItemLessons = 2, HelpLessons = 10, SpecialLessons = 100;

// The key less its base is the kind, and a key equal to its base is refused, so 10 gives nothing.
// The help range is tried first: 103 is special kind 3 only while 93 is not below HelpBlock::Max.
std::optional<BlockInfo> SubjectOf(int key) {
    if (const Define::HelpBlock kind{key - HelpLessons}; key > HelpLessons && kind < Define::HelpBlock::Max)
        return kind;
    if (const SpecialBlock kind{key - SpecialLessons}; key > SpecialLessons && kind < SpecialBlock::Max) return kind;
    return std::nullopt;
}

// The item's value is an index into the slots in the order the search finds them, so the slots
// must stand in the order of the enum.
ActiveItem& SlotOf(ActionItem item) {
    return *Scenes::Find("itemSlots")->FindAllInChildren<ActiveItem>().at(static_cast<int>(item));
}

}  // namespace

ORVANE_COMPONENT(Tutorial, Component, _panel, _frames, _finger, _shootTutorial, _bgBtn, _text, _touchText, _frame)

void Tutorial::OnStart() {
    _bgBtn->onClick.Connect(this, [this] { _clicked.Raise(); });
    if (Managers::Data().IsInfinity) return _shootTutorial->SetActive(true);
    for (const TutorialData& lesson : BoardTables().Tutorial.Values()) {
        if (lesson.Stage != Managers::Data().Stage || lesson.Position != 1) continue;
        RunTask(Teach(lesson));
        return;
    }
}

void Tutorial::Update() {
    // While no text is up, the press is left unconsumed for others.
    if (!_panel->IsActive() || !Input::BackPressed()) return;
    Input::ConsumeBack();
    _clicked.Raise();
}

Task<> Tutorial::Teach(TutorialData lesson) {
    GM& gm = GM::Inst();
    gm.IsTutorial = true;
    // The lesson is there as soon as the opening rows have come; the board may still be settling under it.
    if (lesson.Key == AllClearLesson) {
        const TimeStop stop;
        co_await Say(lesson.Local, true);
    }

    if (lesson.Key == ShootLesson) {
        const bool slingshot = Prefs::GetInt("LaunchType", 1) == static_cast<int>(Define::LaunchType::Slingshot);
        co_await Say(slingshot ? "Tutorial_GameRule_ExistingUser" : lesson.Local, true);
        _shootTutorial->SetActive(true);
    } else if (const ActionItem item{lesson.Key - ItemLessons};
               item >= ActionItem::BouncePad && item <= ActionItem::InvincibleBall) {
        // These two stay armed until the volley has been fired.
        if (item == ActionItem::BouncePad || item == ActionItem::InvincibleBall)
            Prefs::SetInt("itemTutorial", lesson.Key);
        co_await TeachItem(item, lesson.Local);
    } else if (const auto subject = SubjectOf(lesson.Key); subject && ShowBlockPunch(*subject)) {
        // ShowBlockPunch has already drawn the frames by now; when it finds no such block, the
        // lesson ends without a text.
        co_await Say(lesson.Local, true);
    }
    gm.IsTutorial = false;
}

Task<> Tutorial::TeachItem(ActionItem item, std::string textKey) {
    ItemModelFactory::CreateOrGet(Define::ItemIdOf(item))->Add(1);
    Node& slot = SlotOf(item).GetNode();
    // The copy stands above the backdrop. It outlives the lesson, unseen, since the item's effect runs on it.
    Node& holder = Node::Create("lessonSlot", &GetNode());
    Node& copy = slot.Clone(&holder);
    copy.SetWorldPosition(slot.WorldPosition());
    copy.Get<ActiveItem>().IsTutorial = true;
    // With the backdrop off, this press or the back key is what ends Say.
    copy.Get<Button>().onClick.Connect(this, [this] { _clicked.Raise(); });
    _finger->SetWorldPosition(slot.WorldPosition());
    _finger->SetActive(true);
    GM::Inst().OnUseItem.Raise();

    co_await Say(textKey, false);
    // Transparency alone would not do: the unseen copy would still catch presses meant for the
    // slot beneath it.
    CanvasGroup& group = holder.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
}

Task<> Tutorial::Say(std::string textKey, bool tapAnywhere) {
    _text->SetKey(textKey);
    _touchText->SetNodeActive(tapAnywhere);
    _bgBtn->SetInteractable(tapAnywhere);
    _panel->SetActive(true);
    co_await NextRaise(_clicked);
    _panel->SetActive(false);
}

bool Tutorial::ShowBlockPunch(BlockInfo kind) {
    // Of a Share kind each element gets a frame, of other kinds only the first.
    const auto frameKind = [this](BlockInfo kind) {
        for (const Element* element : GM::Inst().Grid().lElement()) {
            if (element->Data.BlockType != kind.Type || element->Data.Id != kind.Id) continue;
            Frame(*element);
            if (kind != SpecialBlock::Share) return;
        }
    };
    frameKind(kind);
    // The number of frames is the result, so _frames must be empty on entry. A missing key cannot
    // fail the lesson, as it is looked for only after this test.
    if (_frames->ChildCount() == 0) {
        Log::Info("튜토리얼 블록이 없어요");
        return false;
    }
    if (kind == SpecialBlock::LockKey) frameKind(SpecialBlock::Key);
    return true;
}

// Dividing by the world length of one local unit of _frames undoes its scale: where that length is
// 0.01, the frame is scaled by 100.
void Tutorial::Frame(const Element& element) {
    Node& frame = _frame.Instantiate(_frames.Get());
    // Over the cell that the block is moving into.
    frame.SetWorldPosition(GetPosition(element.Data.Anchor(), element.Pos.size() > 1));
    // The frame is laid out in world units.
    frame.SetScale(1 / Distance(_frames->ToWorld({1, 0}), _frames->WorldPosition()));
    Node& outline = *frame.Find("outline");
    // The full size has to be read before the outline is set to nothing, as the growth ends there.
    // For a big block, 100 becomes 185.
    const Vec2 size = outline.Size() * (element.Data.Is(SpecialBlock::Big) ? 1.85f : 1);
    outline.SetSize({});
    Tweens::Resize(outline, size, 0.5f).Unscaled();
    MakePortrait(element, frame);
}

}  // namespace Orvane
