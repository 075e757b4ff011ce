#pragma once

#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

// Small worlds of boxes and one character controller, built in the test.
class PhysicsFixture : public EngineFixture {
protected:
    static engine::BoxCollider* Box(const std::string& name, engine::Vector3 position,
                                    engine::Vector3 size, bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    // A floor whose top is at y = 0.
    static engine::BoxCollider* Floor(engine::Vector3 size = {40, 1, 40}) {
        return Box("Floor", {0, -0.5f, 0}, size);
    }
    // A controller of height 2 standing with its feet at feet.
    static engine::CharacterController* Controller(engine::Vector3 feet) {
        auto* go = engine::GameObject::Create("Player");
        go->SetTag("Player");
        go->transform()->SetPosition(feet + engine::Vector3{0, 1, 0});
        return go->AddComponent<engine::CharacterController>();
    }
    static float Feet(const engine::CharacterController* c) {
        return c->transform()->position().y - c->height / 2;
    }
};
