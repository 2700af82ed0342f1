#include "LoadAdapters.h"

#include <QProgressBar>

#include "Dialogs.h"

void TProgressBarGauge::SetProgress(int value) {
    bar_.setValue(value);
}

// The bar repaints itself at once when its shown percentage changes, so it moves while the load
// holds the event loop.
void TProgressBarGauge::StepIt() {
    bar_.setValue(bar_.value() + 1);
}

void TDialogsMessageSink::ShowMessage(const std::string& text, const std::string& caption) {
    Dialogs().ShowMessage(TextFromLoader(text), TextFromLoader(caption));
}
