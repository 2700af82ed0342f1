// Every dialog the user meets goes through one Dialogs object: message boxes, the save dialog,
// the beep and the opening of a web address. The program uses Qt's; tests install a recorder so
// that no test waits on a modal loop.
#pragma once

#include <QString>
#include <memory>

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A plain box with one OK button. Texts may hold "\r" and "\r\n" line breaks.
    virtual void showMessage(const QString& text, const QString& caption) = 0;
    // The same with the information icon.
    virtual void showInformation(const QString& text, const QString& caption) = 0;
    virtual void beep() = 0;
    virtual void openUrl(const QString& url) = 0;
    // The chosen file, or empty when the user cancelled.
    virtual QString askSaveFileName(const QString& title, const QString& defaultName,
                                    const QString& defaultSuffix, const QString& filter) = 0;
};

// The object in use; Qt's until another is installed.
Dialogs& dialogs();
// Installs d (not owned) for the rest of the run, or Qt's again when d is null.
void installDialogs(Dialogs* d);

// Writes each dialog as one line on standard output and answers OK / cancel. Used when the
// program runs under the process tests (DIVARE_DIALOGS=print), where nobody clicks.
std::unique_ptr<Dialogs> makePrintingDialogs();

// "\r\n" and a lone "\r" as "\n": what a message box needs to break lines.
QString withUnixLineBreaks(const QString& text);
