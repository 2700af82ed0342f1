// The window's side of the load services: the progress bar as the gauge and the TDialogs object
// as the message sink.
#pragma once

#include <QString>

#include "LoadServices.h"
#include "LoaderTexts.h"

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
