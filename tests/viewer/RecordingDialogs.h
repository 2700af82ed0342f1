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

class RecordingDialogs : public Dialogs {
  public:
    RecordingDialogs() { installDialogs(this); }
    ~RecordingDialogs() override { installDialogs(nullptr); }

    void showMessage(const QString& text, const QString& caption) override {
        boxes.push_back({QStringLiteral("message"), caption, text});
    }
    void showInformation(const QString& text, const QString& caption) override {
        boxes.push_back({QStringLiteral("information"), caption, text});
    }
    void beep() override { ++beeps; }
    void openUrl(const QString& url) override { urls << url; }
    QString askSaveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return saveAnswer;
    }

    std::vector<RecordedBox> boxes;
    int beeps = 0;
    QStringList urls;
    QString saveAnswer;
};
