#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "StandIns.h"
#include "TestFiles.h"
#include "engine/ads/AdService.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/consent/ConsentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

// Fast stand-ins (1 ms latency), a fresh consent store per test and a captured log, with an
// engine of the test's own. Each test builds its scene with LoadFixture.
class AdFixture : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    AdFixture() : log(std::make_shared<engine::MemoryLogSink>()) {
        engine::Log::AddSink(log);
        engine::Random::InitState(12345);
        dir = testfiles::FreshDirectory("corridor-admob");
        standins::UseFast(dir);
    }
    ~AdFixture() override {
        engine::Log::RemoveSink(log);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void LoadFixture(std::function<void()> build, const std::string& name = "Fixture") {
        engine::SceneManager::RegisterScene(name, std::move(build));
        ASSERT_TRUE(driver->LoadScene(name));
    }
    void Step(int frames = 1) { driver->Step(frames); }
    // A new run of the game within one test: the engine goes before the next one exists, and the
    // new one starts from the default settings.
    void NewEngine() {
        driver.reset();
        driver = std::make_unique<engine::HeadlessDriver>();
        standins::UseFast(dir);
    }
    void RunSeconds(double seconds) { driver->RunSeconds(seconds); }

    void Settle() { ASSERT_TRUE(standins::Settle(*driver)) << "the stand-ins did not settle"; }

    // The game's lines (the stand-ins' own "Consent:" lines are left out).
    Lines GameLines() const {
        Lines out;
        for (const auto& m : log->Messages())
            if (m.rfind("Consent:", 0) != 0) out.push_back(m);
        return out;
    }
    Lines LinesSince(size_t mark) const {
        Lines all = GameLines();
        return Lines(all.begin() + static_cast<long>(std::min(mark, all.size())), all.end());
    }
    // Stores a consent status for the stand-in to find when it starts.
    void StoreConsent(engine::ConsentStatus status) { engine::ConsentStore(dir).Save(status); }
    size_t Loads(engine::AdFormat format) const {
        size_t n = 0;
        for (const auto& l : engine::AdService::loads())
            if (l.format == format) ++n;
        return n;
    }

    std::shared_ptr<engine::MemoryLogSink> log;
    std::filesystem::path dir;
    std::unique_ptr<engine::HeadlessDriver> driver = std::make_unique<engine::HeadlessDriver>();
};
