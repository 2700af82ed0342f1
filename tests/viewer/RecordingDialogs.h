// Dialogs for the window tests: every box, beep and address is recorded, nothing waits.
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
    QString AskSaveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return saveAnswer;
    }

    std::vector<RecordedBox> boxes;
    int beeps = 0;
    QStringList urls;
    QString saveAnswer;
};
