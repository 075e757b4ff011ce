#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The pop-up in which examined props show a note (text mode) or a picture (image mode). It fades
// on game time and holds nothing still: the corridor runs on behind it.
class PopupUI : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // falls back to the group on this object
    float fadeDuration = 0.2f;                     // game time
    engine::Ref<engine::GameObject> textPanel;     // required
    engine::Ref<engine::Text> contentText;         // required by ShowText
    engine::Ref<engine::GameObject> imagePanel;    // required
    engine::Ref<engine::Image> contentImage;       // required by ShowImage
    engine::Ref<engine::Button> closeButton;

    static engine::Ref<PopupUI> Instance() { return instance_; }

    // An absent font keeps the text's current one.
    void ShowText(const std::string& text, std::shared_ptr<engine::Font> font, engine::Color color);
    void ShowImage(std::shared_ptr<engine::Sprite> sprite, bool grayscale, bool flip);
    void Hide();

    void Awake() override;
    void Start() override;

private:
    void FadeTo(float target);
    void SetCanvasGroup(float alpha);
    engine::Routine FadeRoutine(float target);

    engine::RoutineHandle fadeRoutine;

    static inline engine::Ref<PopupUI> instance_;
};

}  // namespace game
