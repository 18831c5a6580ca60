#pragma once

#include <span>

#include "gameplay/elements/Element.h"

namespace Orvane {

class Animator;
class Ball;
class Graphic;
class PlayParticle;
class Text;

/// An element with hit points, which it shows as a number and as a colour. This is the plain block too; every other
/// kind overrides a few of its operations.
class Block : public Element {
public:
    /// As `maxHp`: the block is new, and its maximum is what it starts with.
    static constexpr int Fresh = -1;

    int HP() const { return _hp; }
    int MaxHp() const { return Data.MaxHp; }
    /// Broken, or being eaten.
    bool IsDestroyed() const { return _isDestroyed; }
    Color GetColor() const { return _color; }

    virtual void SetHp(int hp, int maxHp);
    /// Colours it as if its maximum were `colorHp`.
    void SetColorMaxHp(int colorHp);
    /// A hit. That of a board effect has a zero normal and no ball.
    virtual void Damage(int value, Vec2 contactNormal, Ball* ball);
    /// Damage that no defence stops.
    virtual void TrueDamage(int value);
    /// Back to full points.
    virtual void Heal();
    /// Does nothing to a block that is broken or being eaten.
    void Destroy(bool sound, bool fx, bool item) final;
    /// The start of being eaten, and its end, which breaks the block.
    void SetDrain(bool start);
    void SetAnimTrigger(std::string_view trigger) override;

    /// Shows `hp` points in `color`, whatever it has; for a picture of the block.
    void ShowAs(int hp, Color color);

    /// The colour of `hp` points on a scale whose `colors` span `range` points. A block of no more points than there
    /// are colours to tell them apart (`range` up to 6, or `fullHp` when given) takes one colour per point; any other
    /// lies on the straight blend, channel by channel, between the two colours that its points fall between.
    static Color ScaleColor(std::span<const Color> colors, int hp, int range, int fullHp = 0);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

    /// Marks it as broken; false when it already is, or is being eaten.
    bool BeginBreak() { return !std::exchange(_isDestroyed, true); }
    /// The breaking itself, which runs once.
    virtual void Break(bool sound, bool fx, bool item);
    /// The flash in its outline and the burst in its colour.
    virtual void PlayHitFlash();
    virtual void PlayDestroyParticle();
    /// The colour that its points call for.
    virtual Color HpColor() const;

    /// Takes new points: it breaks, or shows and saves them.
    void ChangeHp(int hp);
    virtual void ShowHp();
    void Paint(Color color);
    /// Shows other points than those that are saved.
    void DisplayHp(int hp);
    void HitSound();
    void PlayHitParticle();
    /// The spark, if a ball struck, and the dull sound of a hit that does nothing.
    void Repel(Vec2 contactNormal, const Ball* ball, bool sound = true);
    /// Takes a ball out of the volley.
    static void Swallow(Ball& ball);
    /// How many moves a kind lets pass before it acts, so that those which bring it onto the board do not count.
    static int MovesBeforeActing(int maxHp);

    Handle<Text> _hpText;
    Handle<Node> _body;  ///< The slab, without number or emblem.
    Handle<Animator> _animator;
    Handle<PlayParticle> _hitParticle;

private:
    void DestroyParticle();
    Task<> HealParticle();

    std::vector<Handle<Graphic>> _tinted;  ///< The parts that take the block's colour.
    std::vector<Handle<Graphic>> _shaded;  ///< Those that take its darker tone.
    OptionalHandle<Node> _objHealParticle;
    Color _color;
    int _hp = 0;
    int _colorMaxHp = 0;
    bool _isDestroyed = false;
};

}  // namespace Orvane
