// The real main window for the window benchmarks: opened on the demo site named by
// DIVARE_DEMO_SITE (the working directory becomes the site, as the window reads its files from
// there), its messages printed, never waited on.
#pragma once

#include <QString>

#include "Dialogs.h"

class TFGrafico3DD;

class TPrintedDialogs : public TDialogs {
  public:
    void ShowMessage(const QString& text, const QString&) override { print(text); }
    void ShowInformation(const QString& text, const QString&) override { print(text); }
    void Beep() override {}
    void OpenUrl(const QString&) override {}
    QString AskSaveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }

  private:
    static void print(const QString& text);
};

// Makes the demo site the working directory: false, with a message, when DIVARE_DEMO_SITE is unset
// or no folder.
bool EnterDemoSite();
// Shows the window and runs events until its scene has loaded: false, with a message, when it did
// not load with a GL context within ten minutes.
bool ShowLoaded(TFGrafico3DD& window);
// Runs the event loop for this long.
void RunEventsFor(double milliseconds);
