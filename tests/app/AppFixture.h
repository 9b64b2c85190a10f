#pragma once
// A started application for tests: message boxes are recorded (and answered), the program
// seems to live in a temporary folder, and the settings store is that of the test process.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/gui/ScioteraApp.h"
#include "widgets/gui/MessageBox.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CScioteraApp& App() { return TheApp(); }
    // Runs start-up after the splash with the given command line.
    bool Start(const std::vector<std::string>& args = {});
    // Lets pending events and idle processing run.
    void Yield();
    // Writes a project file: a good computed-able project, the first `keep` bytes of one, or
    // one with a dial type out of range.
    std::filesystem::path WriteProject(const std::string& name, int dialType = 0);
    std::filesystem::path WriteBytes(const std::string& name, const std::string& bytes);
    std::string GoodProjectBytes(int dialType = 0);
    // Sends menu command `id` to the main frame, and asks it whether `id` is enabled.
    void Command(int id);
    bool Enabled(int id);

    std::vector<qui::MessageRecord> messages;
    int answer = wxNO;  // the answer to yes/no boxes
    std::filesystem::path dir;
};
