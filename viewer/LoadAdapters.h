// The window's side of the load services: the progress bar as the gauge and the TDialogs object
// as the message sink.
#pragma once

#include <QString>
#include <string_view>

#include "LoadServices.h"

class QProgressBar;

class TProgressBarGauge : public IProgressGauge {
  public:
    explicit TProgressBarGauge(QProgressBar& bar) : bar_(bar) {}
    void SetProgress(int value) override;
    void StepIt() override;

  private:
    QProgressBar& bar_;
};

class TDialogsMessageSink : public IMessageSink {
  public:
    void ShowMessage(const std::string& text, const std::string& caption) override;
};

// Loader texts are UTF-8 but may carry scene names as Windows-1252 bytes: valid UTF-8 is taken as
// it is, anything else is read as Windows-1252.
QString TextFromLoader(std::string_view bytes);
// A scene name (Windows-1252 bytes) for display.
QString NameForDisplay(std::string_view name);
