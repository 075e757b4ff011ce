#pragma once

#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

// Builds small screen trees on the 1280 x 720 reference screen.
class UiFixture : public EngineFixture {
protected:
    ~UiFixture() override {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
    }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* go = engine::GameObject::Create(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        go->AddComponent<engine::RectTransform>()->StretchToParent();
        return canvas;
    }
    // A centred rectangle of the given size at an offset from the parent's centre.
    engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent,
                                 engine::Vector2 size, engine::Vector2 offset = {0, 0}) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = offset;
        return go;
    }
    engine::Image* MakePanel(const std::string& name, engine::Transform* parent,
                             engine::Vector2 size, engine::Vector2 offset = {0, 0}) {
        return MakeRect(name, parent, size, offset)->AddComponent<engine::Image>();
    }
    // An image with a button on it; counts its clicks in clicks.
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent, int& clicks,
                               engine::Vector2 size = {200, 80}, engine::Vector2 offset = {0, 0}) {
        auto* button =
            MakePanel(name, parent, size, offset)->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    // Screen pixel (top-left origin) at the centre of the 1280 x 720 screen, plus an offset
    // given in reference pixels with y up.
    static engine::Vector2 ScreenAt(engine::Vector2 offsetFromCentre = {0, 0}) {
        return {640 + offsetFromCentre.x, 360 - offsetFromCentre.y};
    }
};
