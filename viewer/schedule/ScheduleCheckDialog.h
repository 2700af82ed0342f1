// "Verificar Cronograma...": the schedule check's text, and the template lines of the objects
// without a line written to a new file the planner chooses (never the schedule file itself).
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "ScheduleCheck.h"

class QPlainTextEdit;
class QPushButton;

inline const QString kTemplateLinesDefaultName = QStringLiteral("LinhasNovas.csv");

// Why the template lines cannot go to path: empty when they can. The schedule file itself is
// refused (it is user data and is never rewritten).
QString TemplateLinesTargetProblem(const QString& path, const QString& schedulePath);

class TFVerificaCronograma : public QDialog {
    Q_OBJECT

  public:
    TFVerificaCronograma(const TScheduleCheck& check, QString schedulePath, QWidget* parent);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Gravar Linhas Modelo...": enabled when objects lack a line
    QPushButton* BitBtn2 = nullptr; // "Fechar"

    // Asks for the file through Dialogs() and writes the template lines whole, or says why not.
    void BitBtn1Click();

  private:
    std::string templateLines_;
    QString schedulePath_;
};
