/*
 * Shows a text or a picture in one fading panel. ShowText and ShowImage switch the sub-panels,
 * fill in the content and fade in through FadeTo; Hide takes the same way to 0. Hide leaves the
 * content in place, so it remains visible while the panel fades out.
 */
#include "Resource/Scripts/System/PopupUI.h"

#include "Resource/Scripts/UI/PanelFade.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void PopupUI::Awake() {
    instance_ = this;
    // Has to come before SetCanvasGroup, which dereferences the group.
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    SetCanvasGroup(0);
}

void PopupUI::Start() {
    if (closeButton)
        closeButton->onClick.AddListener([self = engine::Ref<PopupUI>(this)] { self->Hide(); });
}

void PopupUI::ShowText(const std::string& text, std::shared_ptr<engine::Font> font,
                       engine::Color color) {
    textPanel->SetActive(true);
    imagePanel->SetActive(false);
    contentText->text = text;
    if (font) contentText->font = std::move(font);
    contentText->color = color;
    FadeTo(1);
}

void PopupUI::ShowImage(std::shared_ptr<engine::Sprite> sprite, bool grayscale, bool flip) {
    textPanel->SetActive(false);
    imagePanel->SetActive(true);
    contentImage->sprite = std::move(sprite);
    contentImage->color = grayscale ? engine::Color::gray() : engine::Color::white();
    // Written in both cases, since the scale outlasts the call: a picture after a flipped one
    // would otherwise stay upside down.
    contentImage->transform()->SetLocalScale(flip ? engine::Vector3{1, -1, 1}
                                                  : engine::Vector3{1, 1, 1});
    FadeTo(1);
}

void PopupUI::Hide() {
    FadeTo(0);
}

void PopupUI::FadeTo(float target) {
    // Lets a call made in mid-fade take over instead of competing for the alpha.
    StopRoutine(fadeRoutine);
    fadeRoutine = StartRoutine(FadeRoutine(target));
}

engine::Routine PopupUI::FadeRoutine(float target) {
    return FadePanel(canvasGroup, target, fadeDuration, FadeClock::Game);
}

void PopupUI::SetCanvasGroup(float alpha) {
    SetPanel(*canvasGroup, alpha);
}

}  // namespace game
