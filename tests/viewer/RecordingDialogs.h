// Dialogs for the window tests: every box, beep, address and save question is recorded; none waits.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "Dialogs.h"

struct RecordedBox {
    QString kind; // "message" or "information"
    QString caption;
    QString text;
};

struct RecordedAsk {
    QString title, name, suffix, filter;
};

class TRecordingDialogs : public TDialogs {
  public:
    TRecordingDialogs() { InstallDialogs(this); }
    ~TRecordingDialogs() override { InstallDialogs(nullptr); }

    void ShowMessage(const QString& text, const QString& caption) override {
        boxes.push_back({QStringLiteral("message"), caption, text});
    }
    void ShowInformation(const QString& text, const QString& caption) override {
        boxes.push_back({QStringLiteral("information"), caption, text});
    }
    void Beep() override { ++beeps; }
    void OpenUrl(const QString& url) override { urls << url; }
    QString AskSaveFileName(const QString& title, const QString& name, const QString& suffix,
                            const QString& filter) override {
        asks.push_back({title, name, suffix, filter});
        return saveAnswer;
    }

    std::vector<RecordedBox> boxes;
    int beeps = 0;
    QStringList urls;
    std::vector<RecordedAsk> asks;
    QString saveAnswer; // the answer to every save question
};
