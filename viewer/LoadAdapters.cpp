#include "LoadAdapters.h"

#include <QProgressBar>
#include <QStringDecoder>

#include "Cp1252.h"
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

QString TextFromLoader(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!decoder.hasError()) return text;
    return NameForDisplay(bytes);
}

QString NameForDisplay(std::string_view name) {
    return QString::fromStdString(Cp1252ToUtf8(name));
}
