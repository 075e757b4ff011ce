#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

// A fresh engine on a fixed 1/60 s frame, a seeded generator and a captured log, per test.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : log(std::make_shared<engine::MemoryLogSink>()) {
        engine::Log::AddSink(log);
        engine::Random::InitState(12345);
    }
    ~EngineFixture() override { engine::Log::RemoveSink(log); }

    // Registers build as a scene and loads it at once: Awake and OnEnable run after build returns.
    void LoadFixture(std::function<void()> build, const std::string& name = "Fixture") {
        engine::SceneManager::RegisterScene(name, std::move(build));
        ASSERT_TRUE(driver.LoadScene(name));
    }
    void Step(int frames = 1) { driver.Step(frames); }

    engine::HeadlessDriver driver;
    std::shared_ptr<engine::MemoryLogSink> log;
};
