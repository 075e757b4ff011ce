#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/app/OffscreenRenderer.h"

// The binary's one GL context, while its tests run; null outside them.
inline engine::OffscreenRenderer* gRenderer = nullptr;

// The brightness (0..1) of one RGBA8 pixel.
inline float Luma(const uint8_t* rgba) {
    return (0.2126f * rgba[0] + 0.7152f * rgba[1] + 0.0722f * rgba[2]) / 255.0f;
}

// Makes gRenderer once per test binary: after static initialisation, since the context must not
// be made before main, and gone before the binary's leak check.
class OffscreenEnvironment : public ::testing::Environment {
public:
    OffscreenEnvironment(int width, int height) : width_(width), height_(height) {}

    // Registers the binary's environment; call it from one namespace-scope initialiser.
    static ::testing::Environment* Add(int width, int height) {
        return ::testing::AddGlobalTestEnvironment(new OffscreenEnvironment(width, height));
    }

    void SetUp() override {
        renderer_ = std::make_unique<engine::OffscreenRenderer>(width_, height_);
        gRenderer = renderer_.get();
    }
    void TearDown() override {
        gRenderer = nullptr;
        renderer_.reset();
    }

private:
    int width_;
    int height_;
    std::unique_ptr<engine::OffscreenRenderer> renderer_;
};
