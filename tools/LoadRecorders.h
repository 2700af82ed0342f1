// Recording stand-ins for the load's progress gauge and message sink: what the scene tests, the
// GL tests, the inspector and the benches give LoadFromFile in place of the window's own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "LoadServices.h"

class TRecordingGauge : public IProgressGauge {
  public:
    void SetProgress(int value) override {
        Position = value;
        ++Sets;
    }
    void StepIt() override { ++Position; }
    int Position = 0;
    int Sets = 0;
};

class TRecordingMessages : public IMessageSink {
  public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        Shown.emplace_back(text, caption);
    }
    std::vector<std::pair<std::string, std::string>> Shown; // text, caption
};
