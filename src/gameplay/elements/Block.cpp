/*
 * Turns changes of a block's points into its number, its colour and its breaking. SetHp, the
 * damage operations and Heal meet in ChangeHp, which repaints through ShowHp and HpColor while
 * points are left and calls Destroy when none are. _isDestroyed lets the breaking run once, and
 * OnEnable clears it for the next use.
 */
#include "gameplay/elements/Block.h"

#include <algorithm>
#include <string>

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/DangerWarning.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/Utils.h"
#include "gameplay/effects/Particles.h"

namespace Orvane {
namespace {

/// Darker and richer: the tone of a slab's lip and of the outline of its number.
Color LipOf(Color color) {
    constexpr Color Shade{0.62f, 0.6f, 0.68f};
    // Squaring lowers weak channels more than strong ones, which deepens the hue: a red of 0.5
    // becomes 0.325 and, shaded, about 0.2, while a red of 1 ends at 0.62.
    return Lerp(color, color * color, 0.7f) * Shade;
}

/// The spark of a ball that strikes a protected side, turned to that side.
void BlockParticle(Vec2 normal, Vec2 ball, Vec2 block) {
    constexpr float Facing = 0.1f, Seconds = 0.3f;
    // The vertical part is asked first, so a corner normal such as (0.9, 0.4) counts as a hit on
    // the top.
    if (std::abs(normal.y) >= Facing)
        PoolParticle::Show("FX_Tile_Blocked", {ball.x, block.y}, Seconds, normal.y < 0 ? 180 : 0);
    else
        PoolParticle::Show("FX_Tile_Blocked", {block.x, ball.y}, Seconds, normal.x < 0 ? 90 : 270);
}

/// Draws nothing, and only gives all the parts of a block their place in the drawing order.
class SortingGroup : public Visual {};

}  // namespace

ORVANE_REGISTER(SortingGroup)
ORVANE_COMPONENT(Block, Element, _hpText, _body, _hitParticle, _tinted, _shaded, _objHealParticle)

void Block::OnEnable() {
    Element::OnEnable();
    _animator = &GetNode().Get<Animator>();
    _isDestroyed = false;
    _colorMaxHp = 0;
    if (_objHealParticle) _objHealParticle->SetActive(false);
}

void Block::SetHp(int hp, int maxHp) {
    // The maximum comes before ChangeHp, because the colour is worked out from it.
    Data.MaxHp = maxHp == Fresh ? hp : maxHp;
    _hpText->fontSize = static_cast<float>(BoardValue(Define::BlockFontSize_Index));
    ChangeHp(hp);
}

void Block::SetColorMaxHp(int colorHp) {
    _colorMaxHp = colorHp;
    ShowHp();
}

void Block::ChangeHp(int hp) {
    // Shown and saved points become equal here. A hit of 5 on 3 points stores -2 and breaks the
    // block.
    Data.Hp = _hp = hp;
    if (hp > 0) return ShowHp();
    IsUse = true;
    Destroy(false, true, false);
}

void Block::DisplayHp(int hp) {
    // Data.Hp keeps its value, but Damage subtracts from the points shown here.
    _hp = hp;
    ShowHp();
}

void Block::ShowHp() {
    Paint(HpColor());
}

void Block::ShowAs(int hp, Color color) {
    _hp = hp;
    Paint(color);
}

void Block::Paint(Color color) {
    _color = color;
    const Color lip = LipOf(_color);
    for (const auto& part : _tinted) part->color = Extension::ChangeRGB(part->color, _color);
    for (const auto& part : _shaded) part->color = Extension::ChangeRGB(part->color, lip);
    _hpText->outline = lip;
    _hpText->SetText(std::to_string(_hp));
}

Color Block::HpColor() const {
    // The larger maximum counts, so SetColorMaxHp can only widen the scale: 10 points of 10 with a
    // colour maximum of 40 are coloured as 10 of 40.
    return ScaleColor(GM::Inst().Colors(), _hp, std::max(MaxHp(), _colorMaxHp));
}

Color Block::ScaleColor(std::span<const Color> colors, int hp, int range, int fullHp) {
    constexpr int MostWithoutBlending = 6;
    const int last = static_cast<int>(colors.size()) - 1;
    // fullHp only decides between the two cases; the blend below still spans range, and needs at
    // least two colours.
    if ((fullHp > 0 ? fullHp : range) <= MostWithoutBlending) return colors[std::clamp(hp - 1, 0, last)];
    const float step = static_cast<float>(range) / static_cast<float>(last);
    // With 6 colours and a range of 20 a step is 4 points: 10 points give index 2 and a blend of
    // 0.5. The -1 keeps a full step in the lower pair, so 20 points give index 4 and a blend of 1,
    // the last colour.
    const int index = std::clamp(static_cast<int>(static_cast<float>(hp - 1) / step), 0, last - 1);
    return Lerp(colors[index], colors[index + 1],
                Clamp01((static_cast<float>(hp) - step * static_cast<float>(index)) / step));
}

void Block::Damage(int value, Vec2, Ball*) {
    HitSound();
    PlayHitParticle();
    ChangeHp(_hp - value);
}

void Block::TrueDamage(int value) {
    GM::PlaySound("a_hit_block");
    PlayHitParticle();
    // Goes past Damage, whose overrides may turn a hit away.
    ChangeHp(_hp - value);
}

void Block::HitSound() {
    if (GM::Inst().CanSound()) GM::PlaySound("a_hit_block");
}

void Block::PlayHitParticle() {
    _hitParticle->Play();
}

void Block::Repel(Vec2 contactNormal, const Ball* ball, bool sound) {
    if (ball) BlockParticle(contactNormal, ball->GetNode().WorldPosition(), Position());
    if (sound && GM::Inst().CanInvincibleSound()) GM::PlaySound("a_hit_invincible");
}

void Block::Swallow(Ball& ball) {
    ball.SetNodeActive(false);
    ball.IsMoving = false;
}

int Block::MovesBeforeActing(int maxHp) {
    // A restored block has made its entrance: a run is saved once its rows are in, when no more than the next move is
    // left to wait, and that move is the one the block acts at either way. So it acts as in the run that was left.
    return maxHp == Fresh ? GM::Inst().GeneratingLine + 2 : 0;
}

void Block::Heal() {
    ChangeHp(MaxHp());
    if (_objHealParticle)
        StartRoutine(HealParticle());
    else
        PoolParticle::Show("Tile_Heal", Position(), 1);
}

Task<> Block::HealParticle() {
    _objHealParticle->SetActive(true);
    co_await Delay(1);
    _objHealParticle->SetActive(false);
}

void Block::Destroy(bool sound, bool fx, bool item) {
    // BeginBreak sets the mark as it tests it, so another Destroy that arrives during Break ends
    // here.
    if (BeginBreak()) Break(sound, fx, item);
}

void Block::Break(bool sound, bool fx, bool item) {
    // The block leaves the grid first, so that DestroyBlock and CheckLine run on a board without
    // it.
    Element::Destroy(sound, fx, item);
    if (sound) GM::PlaySound("a_block_break");
    if (fx) {
        PlayHitFlash();
        DestroyParticle();
    }
    GM& gm = GM::Inst();
    gm.DestroyBlock(item);
    gm.CheckLine();
    if (Data.PosY >= Define::WarningRow) gm.Warning().SetpenultimateBlockCount();
}

void Block::DestroyParticle() {
    // Some ball skins break blocks in a way of their own.
    switch (GM::Inst().BallId) {
        case 60: PoolParticle::Show("ExplosionParticle_60", Position(), 1); break;
        case 62: ObjectPooler::SpawnFromPool<Particle>("EnemyDie", Position()).PlayAnimation(); break;
        case 63: PoolParticle::Show("ExplosionParticle_63", Position(), 1); break;
        case 64: PoolParticle::Show("ExplosionParticle_64", Position(), 1); break;
        default: PlayDestroyParticle();
    }
}

void Block::PlayHitFlash() {
    PoolParticle::Show("FX_Tile_Hit", Position(), 0.3f);
}

void Block::PlayDestroyParticle() {
    ObjectPooler::SpawnFromPool<FX_Tile_Destroyed>("FX_Tile_Destroyed", Position()).Init(1, _color, Pos.size() > 1);
}

void Block::SetDrain(bool start) {
    // While the block is being eaten, the mark makes Destroy do nothing. The end has to clear it
    // again, or the Destroy below would be refused. Rotation and scale are put back because the
    // pooled node is used again.
    _isDestroyed = start;
    _animator->SetEnabled(!start);
    GetNode().Get<SortingGroup>().sortingOrder = start ? 2 : 1;
    if (start) return;
    GetNode().SetRotation(0);
    GetNode().SetScale(1);
    Destroy(false, false, true);
}

void Block::SetAnimTrigger(std::string_view trigger) {
    _animator->SetTrigger(trigger);
}

}  // namespace Orvane
