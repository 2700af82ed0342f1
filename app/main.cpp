// The program Divare: one instance per user, one main window, the event loop.
#include <QApplication>
#include <QPointer>

#include "Dialogs.h"
#include "DisplayTexts.h"
#include "SingleInstance.h"
#include "UGrafico3DD.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);

#ifdef DIVARE_PRINT_DIALOGS
    // Only the copy of the program that the process tests build: dialogs become lines on standard
    // output. The program itself has no such switch, so no user can trip it.
    const std::unique_ptr<TDialogs> printing = MakePrintingDialogs();
    InstallDialogs(printing.get());
#endif

    TSingleInstanceLock instance(DefaultLockDirectory(), kApplicationTitle);
    if (instance.Acquire() == TInstanceLock::HeldByAnother) {
        Dialogs().ShowInformation(
            QStringLiteral("ALERTA DO SISTEMA\r\nO Divare Dinâmico já está aberto em outra janela..."),
            QStringLiteral("Information"));
        return 0;
    }

    QPointer<TFGrafico3DD> window = new TFGrafico3DD;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        window, &TFGrafico3DD::quitRequested, &app, [](int code) { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
    window->show();
    const int code = QApplication::exec();
    delete window.data(); // still there when the start failed
    InstallDialogs(nullptr);
    return code;
}
