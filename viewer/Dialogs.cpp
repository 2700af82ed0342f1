#include "Dialogs.h"

#include <QEventLoop>
#include <QTimer>

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <cstdio>

#include "DisplayTexts.h"
#include "SaveNames.h"

namespace {

// Room beside a caption in a window manager's title bar: the window's icon, minimise, maximise and
// close (some 30 px each on common desktops) and the bar's margins.
constexpr int kTitleBarControlsPx = 150;

// The width a box needs for its title bar to show caption whole. Qt leaves room for the caption in
// the box's own font plus 50 px; window managers draw it bold, often larger, beside their buttons,
// and cut the rest ("KALDRO... inâmico").
int captionedBoxWidth(const QString& caption) {
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setBold(true);
    if (title.pointSizeF() > 0) title.setPointSizeF(title.pointSizeF() * 1.2);
    return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarControlsPx;
}

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& caption) {
    QMessageBox box(icon, caption, WithUnixLineBreaks(text), QMessageBox::Ok, parent);
    // The box fixes its own size from its layout when shown: a spacer across the layout is the way
    // to a width of our own.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(captionedBoxWidth(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

// The save dialog: Qt's own widgets rather than the desktop's native dialog, so that the rules below
// hold wherever the program runs. The name typed is what gets saved (TypedSavePath: the chosen file
// type gives a name without an extension its extension), and a name the system cannot take gets a
// box that says why (SaveNameProblem) rather than a greyed-out button or a save that fails later.
class TSaveDialog : public QFileDialog {
  public:
    TSaveDialog(const QString& title, const QString& filter, const QString& defaultSuffix)
        : QFileDialog(QApplication::activeWindow(), title, QString(), filter) {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix(defaultSuffix);
        name_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (name_ == nullptr || buttons == nullptr) return;
        // Qt's own accept button goes grey for a name longer than the folder takes and reads "Open"
        // while its list matches a folder; this one reads "Salvar" whenever a name is typed.
        buttons->setStandardButtons(QDialogButtonBox::Cancel);
        QPushButton* save = buttons->addButton(QStringLiteral("&Salvar"), QDialogButtonBox::AcceptRole);
        if (style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, this))
            save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton, nullptr, this));
        save->setDefault(true);
        save->setEnabled(!name_->text().isEmpty());
        connect(name_, &QLineEdit::textChanged, save,
                [save](const QString& text) { save->setEnabled(!text.isEmpty()); });
    }

    void accept() override {
        const QString typed = name_ != nullptr ? name_->text() : QString();
        if (!typed.isEmpty()) {
            const QString path =
                TypedSavePath(directory().absolutePath(), typed, selectedNameFilter(), defaultSuffix());
            const QString problem = SaveNameProblem(path);
            if (!problem.isEmpty()) {
                showBox(this, QMessageBox::Warning, problem, kApplicationTitle);
                return;
            }
            if (!QFileInfo(path).isDir()) {
                // Qt's list may still hold rows it matched while the name was typed (for a name too
                // long, the folders above it), and Qt would add the caller's extension rather than
                // the chosen type's: the whole path, and nothing else, is the answer.
                selectFile(path);
                name_->setText(path);
            }
        }
        QFileDialog::accept();
    }

  private:
    QLineEdit* name_ = nullptr;
};

class QtDialogs : public TDialogs {
  public:
    void ShowMessage(const QString& text, const QString& caption) override {
        showBox(nullptr, QMessageBox::NoIcon, text, caption);
    }
    void ShowInformation(const QString& text, const QString& caption) override {
        showBox(nullptr, QMessageBox::Information, text, caption);
    }
    void Beep() override { QApplication::beep(); }
    void OpenUrl(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }
    QString AskSaveFileName(const QString& title, const QString& defaultName, const QString& defaultSuffix,
                            const QString& filter) override {
        TSaveDialog dialog(title, filter, defaultSuffix);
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
