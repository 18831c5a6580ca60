#include "platform/desktop/Panels.h"

#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Orvane::Platform {
namespace {

/// The root of a panel. Its first answer, from a button or the back key, is the one that counts.
class PlatformPanel : public Component {
public:
    Completion<bool> answer;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override {
        GetNode().KeepAcrossScenes();
        for (const auto& button : _btnAccept) button->onClick.Connect(this, [this] { answer.TrySetResult(true); });
        for (const auto& button : _btnCancel) button->onClick.Connect(this, [this] { answer.TrySetResult(false); });
        // The keys are read in this step of the frame, by whoever asked for them first; the game looks in a later one.
        Input::BackPressed();
        if (!_btnCancel.empty()) FrameLoop::On(Phase::Input).Connect(this, &PlatformPanel::TakeBackKey);
    }

private:
    void TakeBackKey() {
        if (!Input::BackPressed()) return;
        Input::ConsumeBack();
        answer.TrySetResult(false);
    }

    std::vector<Handle<Button>> _btnAccept;
    std::vector<Handle<Button>> _btnCancel;
};
ORVANE_COMPONENT(PlatformPanel, Component, _btnAccept, _btnCancel)

class AdPanel : public PlatformPanel {
public:
    Handle<Button> creative;
    /// What a banner moves to its place.
    OptionalHandle<Node> strip;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override {
        if (_closesOnClick) creative->onClick.Connect(this, [this] { answer.TrySetResult(true); });
    }

private:
    bool _closesOnClick = false;
};
ORVANE_COMPONENT(AdPanel, PlatformPanel, creative, strip, _closesOnClick)

/// Accepts itself once it has been watched for long enough. Time spent minimised does not count.
class RewardedAdPanel : public AdPanel {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override {
        const float watched = static_cast<float>(++_frames) / Time::FrameRate;
        _progress->SetNormalizedValue(watched / _seconds);
        _textSeconds->SetText(std::to_string(static_cast<int>(std::ceil(_seconds - watched))));
        if (watched >= _seconds) answer.TrySetResult(true);
    }

    Handle<Slider> _progress;
    Handle<Text> _textSeconds;
    float _seconds = 3;
    int _frames = 0;
};
ORVANE_COMPONENT(RewardedAdPanel, AdPanel, _progress, _textSeconds, _seconds)

class StoreSheet : public PlatformPanel {
public:
    Handle<Text> textProduct;
    Handle<Text> textPrice;

    void Describe(Fields& fields) override;
};
ORVANE_COMPONENT(StoreSheet, PlatformPanel, textProduct, textPrice)

/// Waits for the panel's answer, and removes it however the wait ends.
Task<bool> Run(Handle<PlatformPanel> panel) {
    const ScopeExit remove([&] {
        if (panel) panel->GetNode().Destroy();
    });
    co_return co_await panel->answer.Wait();
}

AdPanel& OpenAd(std::string_view path, std::function<void()> onClick) {
    auto& panel = Template::Load(path).Instantiate<AdPanel>();
    panel.creative->onClick.Connect(&panel, std::move(onClick));
    return panel;
}

}  // namespace

Task<bool> Panels::ShowAd(AdFormat format, std::function<void()> onClick) {
    const auto path = format == AdFormat::Rewarded ? "Platform/RewardedAd" : "Platform/FullScreenAd";
    return Run(&OpenAd(path, std::move(onClick)));
}

Task<> Panels::ShowBanner(Vec2 place, std::function<void()> onClick) {
    AdPanel& panel = OpenAd("Platform/BannerAd", std::move(onClick));
    panel.strip->SetAnchors({0, place.y}, {1, place.y});
    panel.strip->SetPivot(place);
    return IgnoreResult(Run(&panel));
}

Task<bool> Panels::OfferPurchase(std::string_view title, std::string_view price) {
    auto& sheet = Template::Load("Platform/StoreSheet").Instantiate<StoreSheet>();
    sheet.textProduct->SetText(title);
    sheet.textPrice->SetText(price);
    return Run(&sheet);
}

Task<bool> Panels::AskForConsent() {
    return Run(&Template::Load("Platform/AdConsent").Instantiate<PlatformPanel>());
}

Task<> Panels::AskForReview() {
    return IgnoreResult(Run(&Template::Load("Platform/ReviewPrompt").Instantiate<PlatformPanel>()));
}

}  // namespace Orvane::Platform
