#include "Dialogs.h"

#include <QEventLoop>
#include <QTimer>

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>
#include <cstdio>

namespace {

class QtDialogs : public TDialogs {
  public:
    void ShowMessage(const QString& text, const QString& caption) override {
        QMessageBox box(QMessageBox::NoIcon, caption, WithUnixLineBreaks(text), QMessageBox::Ok);
        box.exec();
    }
    void ShowInformation(const QString& text, const QString& caption) override {
        QMessageBox box(QMessageBox::Information, caption, WithUnixLineBreaks(text), QMessageBox::Ok);
        box.exec();
    }
    void Beep() override { QApplication::beep(); }
    void OpenUrl(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }
    QString AskSaveFileName(const QString& title, const QString& defaultName, const QString& defaultSuffix,
                            const QString& filter) override {
        QFileDialog dialog(QApplication::activeWindow(), title, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.selectFile(defaultName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().first();
    }
};

class PrintingDialogs : public TDialogs {
  public:
    void ShowMessage(const QString& text, const QString& caption) override {
        print("message", caption, text);
    }
    void ShowInformation(const QString& text, const QString& caption) override {
        print("information", caption, text);
    }
    void Beep() override { print("beep", {}, {}); }
    void OpenUrl(const QString& url) override { print("open", {}, url); }
    QString AskSaveFileName(const QString& title, const QString&, const QString&, const QString&) override {
        print("save", title, {});
        return {};
    }

  private:
    // One line per dialog: kind, caption and text separated by tabs, CR and LF written as \r, \n.
    // With DIVARE_DIALOG_WAIT_MS the dialog then stays "open" that long, its event loop running
    // as a modal box's would while the planner reads it.
    static void print(const char* kind, const QString& caption, const QString& text) {
        QString escaped = text;
        escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"))
            .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        std::printf("%s\t%s\t%s\n", kind, caption.toUtf8().constData(), escaped.toUtf8().constData());
        std::fflush(stdout);
        const int waitMs = qEnvironmentVariableIntValue("DIVARE_DIALOG_WAIT_MS");
        if (waitMs > 0) {
            QEventLoop open;
            QTimer::singleShot(waitMs, &open, &QEventLoop::quit);
            open.exec();
        }
    }
};

QtDialogs& qtDialogs() {
    static QtDialogs instance;
    return instance;
}

TDialogs* installed = nullptr;

} // namespace

TDialogs& Dialogs() {
    return installed != nullptr ? *installed : qtDialogs();
}

void InstallDialogs(TDialogs* d) {
    installed = d;
}

std::unique_ptr<TDialogs> MakePrintingDialogs() {
    return std::make_unique<PrintingDialogs>();
}

QString WithUnixLineBreaks(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}
