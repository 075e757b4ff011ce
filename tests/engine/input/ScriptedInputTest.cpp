/*
 * Plays input scripts in a running scene and compares what a component saw with expected text
 * lines. InputRecorder polls Input in its Update and writes through the journal pointer, which the
 * fixture or RunScriptText aims at a vector before any frame runs. The scene is loaded first, then
 * the scripted backend is set, then frames are stepped, so script time 0 falls on frame 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptParser.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

// Update writes through this without a check, so it must point to a living vector in any frame
// that has input.
std::vector<std::string>* journal = nullptr;

// Writes what Update sees of the input in every frame that has any.
class InputRecorder : public Behaviour {
public:
    void Update() override {
        std::string line;
        // The fixed order of the axes keeps the lines comparable as plain text.
        for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
            if (float v = Input::GetAxis(axis); v != 0)
                line += " " + std::string(axis) + "=" + std::to_string(v);
        if (Input::GetKeyDown(KeyCode::E)) line += " E down";
        if (Input::GetKey(KeyCode::E)) line += " E held";
        if (Input::GetKeyDown(KeyCode::Escape)) line += " Escape down";
        for (Vector2 p : Input::pointerPresses())
            line += " click " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
        if (!line.empty()) journal->push_back(std::to_string(Time::frameCount) + ":" + line);
    }
};

// The recorder in a scene whose cursor the game has locked, as the corridor's controller does,
// so the pointer is captured and the script's mouse reaches the look axes.
void BuildRecorderScene() {
    GameObject::Create("Recorder")->AddComponent<InputRecorder>();
    Cursor::lockState = CursorLockMode::Locked;
}

class ScriptedInputTest : public EngineFixture {
protected:
    ScriptedInputTest() { journal = &seen; }
    ~ScriptedInputTest() override { journal = nullptr; }

    void Play(InputScript script, int frames) {
        LoadFixture(BuildRecorderScene);
        Input::SetBackend(std::make_unique<ScriptedInput>(std::move(script)));
        Step(frames);
    }

    std::vector<std::string> seen;
};

TEST_F(ScriptedInputTest, WithoutABackendEverythingIsZero) {
    // Loads its scene directly instead of through Play, which would install a backend.
    LoadFixture([] { GameObject::Create("Recorder")->AddComponent<InputRecorder>(); });
    Step(10);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_TRUE(Input::pointerPresses().empty());
}

TEST_F(ScriptedInputTest, PlaysHoldsPressesAndClicksAtTheirFrames) {
    // Time 0 is the first frame the script is read in; 1/60 s frames.
    Play(InputScript()
             .Hold("Vertical", 1, 0)
             .Hold("Mouse X", 0.5f, 1.0 / 60)
             .Hold("Mouse X", 0, 2.0 / 60)
             .Press(KeyCode::E, 3.0 / 60)
             .Click({640, 360}, 3.0 / 60)
             .Hold("Vertical", 0, 5.0 / 60),
         8);
    // Time n/60 lands on frame n + 1, so the press at 3/60 shows in frame 4. A press lasts one
    // frame, while a hold stays until the same axis is set again. Frames 6 to 8 have no input and
    // so no line.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1: Vertical=1.000000",
                        "2: Vertical=1.000000 Mouse X=0.500000",
                        "3: Vertical=1.000000",
                        "4: Vertical=1.000000 E down E held click 640,360",
                        "5: Vertical=1.000000",
                    }));
}

TEST_F(ScriptedInputTest, AWholeSecondLandsOnFrameSixty) {
    Play(InputScript().Press(KeyCode::Escape, 1.0), 100);
    EXPECT_EQ(seen, (std::vector<std::string>{"61: Escape down"}));
}

std::vector<std::string> RunScriptText(const char* text) {
    std::vector<std::string> out;
    journal = &out;
    // A new driver for each call makes the frame count start over, which lets two runs be compared
    // line by line.
    HeadlessDriver driver;
    SceneManager::RegisterScene("Replay", BuildRecorderScene);
    EXPECT_TRUE(driver.LoadScene("Replay"));
    auto parsed = ParseInputScript(text, "replay.txt");
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    Input::SetBackend(std::make_unique<ScriptedInput>(std::move(parsed.script)));
    driver.Step(90);
    // Cleared before the local vector goes away, so that no dangling pointer is left.
    journal = nullptr;
    return out;
}

TEST(ScriptedInputReplayTest, AScriptFromTextPlaysTheSameOnEveryRun) {
    const char* text =
        "# walk in, look around, use the door\n"
        "0     hold Vertical 1\n"
        "0.25  hold Mouse X -0.5\n"
        "0.5   hold Mouse X 0\n"
        "0.5   press E\n"
        "0.75  click 100 200\n"
        "1     hold Vertical 0\n";
    std::vector<std::string> first = RunScriptText(text);
    EXPECT_EQ(RunScriptText(text), first);
    ASSERT_EQ(first.size(), 60u);  // the walk of frames 1 to 60
    // Each frame of the walk has a line, so index i is frame i + 1: 0.25 s is 15 frames in, hence
    // frame 16 at index 15.
    EXPECT_EQ(first[15], "16: Vertical=1.000000 Mouse X=-0.500000");
    EXPECT_EQ(first[30], "31: Vertical=1.000000 E down E held");
    // The script clicks at 100 200, but the locked cursor puts the press at the middle of the
    // 1280x720 screen.
    EXPECT_EQ(first[45], "46: Vertical=1.000000 click 640,360") << "captured: at the centre";
}

}  // namespace
