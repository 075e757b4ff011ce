#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "EngineFixture.h"
#include "StandIns.h"
#include "TestFiles.h"
#include "engine/consent/ConsentForm.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/consent/ConsentStore.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using testfiles::ReadFile;
using testfiles::WriteFile;

// The base fixture supplies the driver and the log. Latency and directory are set before anything
// asks for the status, so the first read already goes to the test's own directory.
class ConsentTest : public EngineFixture {
protected:
    ConsentTest() : dir(testfiles::FreshDirectory("corridor-consent")) {
        ConsentInformation::settings.latency = 1ms;
        ConsentInformation::settings.storeDirectory = dir;
        LoadFixture([] {});
    }
    ~ConsentTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Frames until the worker is idle and what it handed to the main loop has run: a frame that
    // starts idle and hands in no new report leaves nothing behind.
    void Settle() { ASSERT_TRUE(standins::Settle(driver)) << "the stand-in did not settle"; }

    // Updates and returns the error its report carried.
    std::optional<ConsentError> UpdateNow(const ConsentRequestParameters& parameters = {}) {
        // The callback and the job it posts hold references to these locals, so Settle has to run
        // the job before the function returns. The reported flag tells a report without an error
        // from no report at all.
        std::optional<ConsentError> result;
        bool reported = false;
        ConsentInformation::Update(parameters, [&](std::optional<ConsentError> e) {
            MainThread::Post([&, e] { result = e, reported = true; });
        });
        Settle();
        EXPECT_TRUE(reported);
        return result;
    }

    fs::path file() const { return dir / ConsentStore::fileName; }

    fs::path dir;
};

// The second query repeats the answer without a second warning, so the missing file is noted once
// per run. Merely asking must not create the file either.
TEST_F(ConsentTest, MissingStoreCountsAsUnknownWithOneWarning) {
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Unknown);
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Unknown);
    EXPECT_EQ(log->Messages(LogLevel::Warning).size(), 1u);
    EXPECT_FALSE(fs::exists(file()));
}

// The rows build on each other within one engine. UpdateFailure expects Required and an available
// form only because the row before it left them so; directly after NotRequired it would have to
// expect NotRequired and false.
TEST_F(ConsentTest, UpdateOutcomes) {
    struct Case {
        ConsentOutcome outcome;
        bool failed;
        ConsentStatus status;
        bool formAvailable;
    } cases[] = {
        {ConsentOutcome::NotRequired, false, ConsentStatus::NotRequired, false},
        {ConsentOutcome::Required, false, ConsentStatus::Required, true},
        {ConsentOutcome::FormFailure, false, ConsentStatus::Required, true},
        {ConsentOutcome::UpdateFailure, true, ConsentStatus::Required, true},  // keeps what it had
    };
    for (const Case& c : cases) {
        ConsentInformation::settings.outcome = c.outcome;
        std::optional<ConsentError> error = UpdateNow();
        EXPECT_EQ(error.has_value(), c.failed);
        EXPECT_EQ(ConsentInformation::status(), c.status);
        EXPECT_EQ(ConsentInformation::IsFormAvailable(), c.formAvailable);
    }
    // The failed update is recorded as well: four rows, four entries.
    EXPECT_EQ(ConsentInformation::updates().size(), 4u);
}

TEST_F(ConsentTest, DismissedFormStoresObtainedConsentForTheNextRun) {
    ConsentInformation::settings.outcome = ConsentOutcome::Required;
    UpdateNow();
    bool dismissed = false;
    ConsentForm::LoadAndShowIfRequired(
        [&](std::optional<ConsentError> e) { MainThread::Post([&, e] { dismissed = !e; }); });
    Settle();
    EXPECT_EQ(ConsentInformation::screensOpen(), 1u);
    EXPECT_FALSE(dismissed);
    // No button is pressed here. The form ends by itself within these 3.05 seconds, which is why
    // the stored file has a status line but no choice line.
    driver.RunSeconds(3.05);
    Settle();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
    EXPECT_EQ(ReadFile(file()), "corridor-consent 1\nstatus=Obtained\n");

    // The consent asked for once stays obtained: the next update finds it.
    UpdateNow();
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
    bool again = false;
    // With consent obtained, the callback still arrives but no screen opens, so a caller waiting
    // for it is not left hanging.
    ConsentForm::LoadAndShowIfRequired([&](auto) { MainThread::Post([&] { again = true; }); });
    Settle();
    EXPECT_TRUE(again);
    EXPECT_EQ(ConsentInformation::screensOpen(), 0u);
}

TEST_F(ConsentTest, FormFailureAndUnavailableForm) {
    ConsentInformation::settings.outcome = ConsentOutcome::NotRequired;
    UpdateNow();
    std::optional<ConsentError> loadError;
    // The callback reduces the form to a bool before posting, so the form itself is not carried
    // over to the main thread.
    ConsentForm::Load([&](auto form, std::optional<ConsentError> e) {
        MainThread::Post([&, e, ok = form != nullptr] {
            loadError = e;
            EXPECT_FALSE(ok);
        });
    });
    Settle();
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->code, ConsentError::formUnavailableCode);

    // Under FormFailure the update itself succeeds and leaves the status at Required; the error
    // appears only when the form is asked for. The status must then stay Required, with no screen
    // left open.
    ConsentInformation::settings.outcome = ConsentOutcome::FormFailure;
    UpdateNow();
    std::optional<ConsentError> showError;
    ConsentForm::LoadAndShowIfRequired(
        [&](std::optional<ConsentError> e) { MainThread::Post([&, e] { showError = e; }); });
    Settle();
    ASSERT_TRUE(showError);
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Required);
    EXPECT_EQ(ConsentInformation::screensOpen(), 0u);
}

// The outcome says NotRequired throughout, so only the EEA debug setting can turn the status into
// Required, and it does so just for the request that lists this device's identifier. The unlisted
// request goes first, while nothing has raised the status yet.
TEST_F(ConsentTest, DebugGeographyAppliesOnlyToListedDevices) {
    ConsentInformation::settings.outcome = ConsentOutcome::NotRequired;
    ConsentRequestParameters listed{
        ConsentDebugSettings{DebugGeography::EEA, {SystemInfo::deviceUniqueIdentifier()}}};
    ConsentRequestParameters other{ConsentDebugSettings{DebugGeography::EEA, {""}}};
    UpdateNow(other);
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::NotRequired);
    UpdateNow(listed);
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Required);
    ASSERT_EQ(ConsentInformation::updates().size(), 2u);
    EXPECT_EQ(ConsentInformation::updates()[1].debugSettings->testDeviceIds,
              std::vector<std::string>{SystemInfo::deviceUniqueIdentifier()});
}

TEST_F(ConsentTest, ResetForgetsTheStoredConsent) {
    UpdateNow();
    // The update has to leave a file behind, or the check after the reset would pass without
    // anything having been removed.
    ASSERT_TRUE(fs::exists(file()));
    ConsentInformation::Reset();
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Unknown);
}

// No update comes first: the privacy options form opens without one. The vector collects one entry
// per report in order, so a missing or doubled report fails the comparison too.
TEST_F(ConsentTest, PrivacyOptionsFormShowsAndReports) {
    std::vector<bool> errors;
    ConsentForm::ShowPrivacyOptions([&](std::optional<ConsentError> e) {
        MainThread::Post([&, e] { errors.push_back(bool(e)); });
    });
    driver.RunSeconds(3.05);
    Settle();
    ConsentInformation::settings.outcome = ConsentOutcome::FormFailure;
    ConsentForm::ShowPrivacyOptions([&](std::optional<ConsentError> e) {
        MainThread::Post([&, e] { errors.push_back(bool(e)); });
    });
    Settle();
    EXPECT_EQ(errors, (std::vector<bool>{false, true}));
}

// The drawn form's buttons, found by their captions.
Button* FormButton(const std::string& caption) {
    // A button may have no caption, hence the null test. The text is compared whole because one
    // caption, "동의", is also the beginning of another, "동의 안 함".
    for (Button* b : FindObjectsOfType<Button>())
        if (b->caption() && b->caption()->text == caption) return b;
    return nullptr;
}

TEST_F(ConsentTest, EitherChoiceOnTheFormEndsItAsObtainedAndIsStoredWithIt) {
    struct Case {
        const char* caption;
        ConsentChoice choice;
        const char* file;
    } cases[] = {
        {"동의", ConsentChoice::Agreed, "corridor-consent 1\nstatus=Obtained\nchoice=agreed\n"},
        {"동의 안 함", ConsentChoice::Declined,
         "corridor-consent 1\nstatus=Obtained\nchoice=declined\n"},
    };
    // The form's buttons are looked up in the scene, so the panels have to be drawn for this test.
    ConsentInformation::settings.drawPanels = true;
    ConsentInformation::settings.outcome = ConsentOutcome::Required;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The round before ended as Obtained, and a form is not shown again in that state. The
        // reset brings the status back to Unknown and the update then raises it to Required.
        ConsentInformation::Reset();
        UpdateNow();
        bool dismissed = false;
        ConsentForm::LoadAndShowIfRequired(
            [&](std::optional<ConsentError> e) { MainThread::Post([&, e] { dismissed = !e; }); });
        Settle();
        Button* choice = FormButton(c.caption);
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(FormButton("닫기"), nullptr);
        // Only Settle follows, not the three seconds other tests run, so the form has to end
        // because of the press. The "닫기" button is checked to exist but is not pressed.
        choice->Press();
        Settle();
        EXPECT_TRUE(dismissed);
        EXPECT_EQ(ConsentInformation::screensOpen(), 0u);
        EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
        EXPECT_EQ(ConsentInformation::choice(), c.choice);
        EXPECT_EQ(ReadFile(file()), c.file);
    }
    // The next run finds the choice.
    ConsentStore::Entry stored = ConsentStore(dir).LoadEntry();
    EXPECT_EQ(stored.choice, ConsentChoice::Declined);
    EXPECT_EQ(stored.status, ConsentStatus::Obtained);
    ConsentInformation::Reset();
    EXPECT_EQ(ConsentInformation::choice(), ConsentChoice::None);
}

// Two requests open one screen, yet each caller gets its own report when that screen ends:
// screensOpen is 1 while dismissed finally reaches 2.
TEST_F(ConsentTest, AFormAskedForWhileTheSameIsUpJoinsIt) {
    ConsentInformation::settings.outcome = ConsentOutcome::Required;
    UpdateNow();
    int dismissed = 0;
    for (int i = 0; i < 2; ++i)
        ConsentForm::LoadAndShowIfRequired(
            [&](std::optional<ConsentError>) { MainThread::Post([&] { ++dismissed; }); });
    Settle();
    EXPECT_EQ(ConsentInformation::screensOpen(), 1u);
    driver.RunSeconds(3.05);
    Settle();
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(ConsentInformation::screensOpen(), 0u);
}

TEST(ConsentOutcomeWords, Parse) {
    EXPECT_EQ(ParseConsentOutcome("required"), ConsentOutcome::Required);
    EXPECT_EQ(ParseConsentOutcome("not-required"), ConsentOutcome::NotRequired);
    EXPECT_EQ(ParseConsentOutcome("update-failure"), ConsentOutcome::UpdateFailure);
    EXPECT_EQ(ParseConsentOutcome("form-failure"), ConsentOutcome::FormFailure);
    EXPECT_EQ(ParseConsentOutcome("yes"), std::nullopt);
}

// The store read when a stand-in starts, over several file contents.
class ConsentStoreTest : public ::testing::Test {
protected:
    ConsentStoreTest()
        : log(std::make_shared<MemoryLogSink>()),
          dir(testfiles::FreshDirectory("corridor-consent")) {
        Log::AddSink(log);
    }
    ~ConsentStoreTest() override {
        // The engine is destroyed before the sink is removed, so whatever it logs on its way out
        // still has the sink registered.
        driver.reset();
        Log::RemoveSink(log);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A new engine (the previous one goes first) whose stand-in keeps its file in dir.
    void StartEngine() {
        driver.reset();
        driver.emplace();
        // With no latency an update has stored its result by the time it returns, so these tests
        // read the file right after the call without running frames.
        ConsentInformation::settings.latency = 0ms;
        ConsentInformation::settings.storeDirectory = dir;
    }
    std::optional<HeadlessDriver> driver;
    std::shared_ptr<MemoryLogSink> log;
    fs::path dir;
};

TEST_F(ConsentStoreTest, CorruptFilesCountAsUnknownAndAreRewrittenOnTheNextStore) {
    const fs::path file = dir / ConsentStore::fileName;
    // The accepted variants are a missing last newline and CRLF line ends. Any other departure
    // makes the whole file Unknown, even when its status line is readable: a repeated status, a
    // bad or empty choice, version 2, an extra line or a long run of trailing spaces.
    struct Case {
        std::string content;
        ConsentStatus status;
        bool warns;
    } cases[] = {
        {"corridor-consent 1\nstatus=Obtained\n", ConsentStatus::Obtained, false},
        {"corridor-consent 1\nstatus=Required", ConsentStatus::Required, false},
        {"corridor-consent 1\r\nstatus=Obtained\r\n", ConsentStatus::Obtained, false},
        {"corridor-consent 1\r\nstatus=Obtained\r\nx\r\n", ConsentStatus::Unknown, true},
        {"", ConsentStatus::Unknown, true},
        {"garbage\x01\xff", ConsentStatus::Unknown, true},
        {"corridor-consent 1\nstatus=Maybe\n", ConsentStatus::Unknown, true},
        {"corridor-consent 2\nstatus=Obtained\n", ConsentStatus::Unknown, true},
        {"corridor-consent 1\nstatus=Obtained\nstatus=Required\n", ConsentStatus::Unknown, true},
        {"corridor-consent 1\nstatus=Obtained\nchoice=maybe\n", ConsentStatus::Unknown, true},
        {"corridor-consent 1\nstatus=Obtained\nchoice=\n", ConsentStatus::Unknown, true},
        {"corridor-consent 1\nstatus=Obtained\nchoice=none\n\n", ConsentStatus::Unknown, true},
        {"corridor-consent 1\nstatus=Obtained\n" + std::string(400, ' '), ConsentStatus::Unknown,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The content is in place before the engine starts, and the log is emptied before that, so
        // the warning count belongs to this row's first read.
        WriteFile(file, c.content);
        log->Clear();
        StartEngine();
        EXPECT_EQ(ConsentInformation::status(), c.status);
        EXPECT_EQ(log->Messages(LogLevel::Warning).size(), c.warns ? 1u : 0u);
        // NotRequired differs from the status of every row, so the update has something new to
        // store and replaces the file whatever it held, a valid Obtained included.
        ConsentInformation::settings.outcome = ConsentOutcome::NotRequired;
        ConsentInformation::Update({}, [](auto) {});
        EXPECT_EQ(ReadFile(file), "corridor-consent 1\nstatus=NotRequired\n");
    }
}

TEST_F(ConsentStoreTest, AStoreThatIsADirectoryIsUnknownAndLogsTheFailedWrite) {
    // The entry inside keeps the directory from being empty, so it can be neither replaced by a
    // rename nor removed by a plain remove.
    fs::create_directories(dir / ConsentStore::fileName / "inside");
    StartEngine();
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Unknown);
    ConsentInformation::Update({}, [](auto) {});
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(fs::is_directory(dir / ConsentStore::fileName));
    // One entry means that only the directory itself remains: the side file written before the
    // failed rename was removed again.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "the side file is gone";
}

// A rewrite is a new file renamed over the old one, so the file's inode tells whether a store
// wrote.
ino_t Inode(const fs::path& path) {
    // Zeroed first, so a path that cannot be examined yields inode 0. Old and new file exist side
    // by side until the rename, so a rewrite cannot end up with the old file's number.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

TEST_F(ConsentStoreTest, AnEntryIsStoredOnlyWhenItDiffersFromTheLastOne) {
    const fs::path file = dir / ConsentStore::fileName;
    WriteFile(file, "corridor-consent 1\nstatus=NotRequired\n");
    StartEngine();
    // Each step is compared with the entry the previous one left, so their order matters. The
    // final text equals the starting text; only the inodes show the two writes between.
    struct Step {
        ConsentOutcome outcome;
        bool writes;
    } steps[] = {
        {ConsentOutcome::NotRequired, false},  // what was loaded
        {ConsentOutcome::Required, true},
        {ConsentOutcome::Required, false},  // what was stored
        {ConsentOutcome::NotRequired, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const ino_t before = Inode(file);
        ConsentInformation::settings.outcome = steps[i].outcome;
        ConsentInformation::Update({}, [](auto) {});
        EXPECT_EQ(Inode(file) != before, steps[i].writes);
    }
    EXPECT_EQ(ReadFile(file), "corridor-consent 1\nstatus=NotRequired\n");
}

// Both ad services of a start update the consent, and the form then stores it as obtained: a
// store that cannot write says so once per entry it failed to store.
TEST_F(ConsentStoreTest, AStoreThatCannotWriteSaysSoOncePerEntry) {
    WriteFile(dir / "file", "");
    StartEngine();
    const fs::path store = dir / "file" / "corridor";  // below a regular file: nothing is written
    // Replaces the directory StartEngine set, before the first update causes a read or a write.
    ConsentInformation::settings.storeDirectory = store;
    ConsentInformation::settings.outcome = ConsentOutcome::Required;
    const std::string failed = "Consent: could not write beside " +
                               (store / ConsentStore::fileName).string() + ": Not a directory";
    ConsentInformation::Update({}, [](auto) {});
    ConsentInformation::Update({}, [](auto) {});
    // The second update brings the same Required entry. It is not tried again although the first
    // write failed, so there is still one line.
    EXPECT_EQ(log->Messages(LogLevel::Error), std::vector<std::string>{failed});
    ConsentForm::LoadAndShowIfRequired([](auto) {});
    ASSERT_TRUE(standins::Settle(*driver));
    driver->RunSeconds(3.05);
    ASSERT_TRUE(standins::Settle(*driver));
    // The failed write does not hold back the status in memory. Obtained is a new entry, so its
    // failure adds the second identical line.
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
    ConsentInformation::Update({}, [](auto) {});  // still obtained: nothing new to store
    EXPECT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{failed, failed}));
}

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// A store killed between writing its side file and renaming it leaves the side file behind.
TEST_F(ConsentStoreTest, TheNextStoreRemovesOnlySideFilesLeftByAnInterruptedOne) {
    // Lies beside dir, not in it, so the fixture's cleanup does not reach it and the test removes
    // it at the end.
    const fs::path outside = dir.string() + "-outside";
    WriteFile(outside, "precious");
    // The only leftover that must go: a regular file named "consent." plus six letters or digits.
    // The others each miss one condition, being a link, a directory, eight characters long,
    // containing an underscore, or having another stem.
    WriteFile(dir / "consent.Ab12Cd", "corridor-consent 1\nstatus=Obtained\n");
    fs::create_symlink(outside, dir / "consent.Zz99Yy");
    fs::create_directory(dir / "consent.Qq11Ww");
    WriteFile(dir / "consent.tooLong7", "kept");
    WriteFile(dir / "consent.Ab_2Cd", "kept");
    WriteFile(dir / "other.Ab12Cd", "kept");
    StartEngine();
    ConsentInformation::Update({}, [](auto) {});
    EXPECT_EQ(Names(dir),
              (std::set<std::string>{"consent", "consent.Zz99Yy", "consent.Qq11Ww",
                                     "consent.tooLong7", "consent.Ab_2Cd", "other.Ab12Cd"}));
    EXPECT_TRUE(fs::is_symlink(dir / "consent.Zz99Yy"));
    EXPECT_EQ(ReadFile(outside), "precious");
    EXPECT_EQ(ReadFile(dir / ConsentStore::fileName), "corridor-consent 1\nstatus=NotRequired\n");
    EXPECT_EQ(log->Messages(LogLevel::Error), std::vector<std::string>{});
    fs::remove(outside);
}

// Links planted where the store writes: at the old fixed side-file name and at the store itself.
TEST_F(ConsentStoreTest, APlantedLinkIsNeverWrittenThrough) {
    const fs::path file = dir / ConsentStore::fileName;
    const fs::path victim = dir / "victim";
    WriteFile(victim, "precious");
    fs::create_symlink(victim, dir / (std::string(ConsentStore::fileName) + ".tmp"));
    // Renaming over a link replaces the link and not its target, so the store's path ends as a
    // regular file while the victim keeps its text.
    fs::create_symlink(victim, file);
    StartEngine();
    ConsentInformation::Update({}, [](auto) {});
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadFile(file), "corridor-consent 1\nstatus=NotRequired\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3)
        << "the store, the victim and the planted link; no side file left";
}

}  // namespace
