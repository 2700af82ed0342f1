// Every dialog the user meets goes through one Dialogs object: message boxes, the save dialog,
// the beep and the opening of a web address. The program uses Qt's; tests install a recorder so
// that no test waits on a modal loop.
#pragma once

#include <QString>
#include <memory>

class TDialogs {
  public:
    virtual ~TDialogs() = default;
    // A plain box with one OK button. Texts may hold "\r" and "\r\n" line breaks.
    virtual void ShowMessage(const QString& text, const QString& caption) = 0;
    // The same with the information icon.
    virtual void ShowInformation(const QString& text, const QString& caption) = 0;
    virtual void Beep() = 0;
    virtual void OpenUrl(const QString& url) = 0;
    // The chosen file, or empty when the user cancelled. A name typed without an extension takes
    // the chosen file type's (FilterSuffix), else defaultSuffix; the program's dialog takes only
    // names the system can (SaveNameProblem) and says why it refuses one.
    virtual QString AskSaveFileName(const QString& title, const QString& defaultName,
                                    const QString& defaultSuffix, const QString& filter) = 0;
};

// The object in use; Qt's until another is installed.
TDialogs& Dialogs();
// Installs d (not owned) for the rest of the run, or Qt's again when d is null.
void InstallDialogs(TDialogs* d);

// Writes each dialog as one line on standard output and answers OK / cancel. Used by the copy of
// the program built for the process tests (DIVARE_PRINT_DIALOGS), where nobody clicks.
std::unique_ptr<TDialogs> MakePrintingDialogs();

// "\r\n" and a lone "\r" as "\n": what a message box needs to break lines.
QString WithUnixLineBreaks(const QString& text);
