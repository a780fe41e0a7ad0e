// Shared fixture of the wall-body tests: the engine's services installed on a recording
// notifier and a scratch program folder, the engine tables cleared, and a helper that runs
// a step expected to end the run.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "platform/notifier.h"

namespace engine::test {

class BodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("kz_body_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        resetEngineData();
        condition.RoundingRuleSwitch = 1;   // the data set's default: halves up
        RoundingWideningSwitch = 0;
        installEngineServices(folder_, notifier_, progress_, clock_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Runs `f`, which must end the run; returns how it ended.
    EngineExit expectRunEnds(const std::function<void()>& f) {
        try {
            f();
        } catch (const EngineExit& e) {
            return e;
        }
        ADD_FAILURE() << "the run did not end";
        return EngineExit{0, 0};
    }

    std::filesystem::path folder_;
    platform::RecordingNotifier notifier_;
    platform::NullProgress progress_;
    platform::FixedClock clock_{platform::makeTime(2024, 4, 1, 9, 0, 0)};
};

}  // namespace engine::test
