// The program Divare: the command line, one instance per user, one main window, the event loop.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPointer>
#include <cstdio>

#include "BundledFonts.h"
#include "CommandLine.h"
#include "Dialogs.h"
#include "DisplayTexts.h"
#include "QtTexts.h"
#include "SingleInstance.h"
#include "SiteFolder.h"
#include "UGrafico3DD.h"

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char** argv) {
    // Help and version before the application object: they need no display and take no lock.
    const TCommandLine early = ParseCommandLine(argumentsOf(argc, argv));
    if (early.Action == TCommandLine::TAction::Help) {
        print(stdout, HelpText());
        return 0;
    }
    if (early.Action == TCommandLine::TAction::Version) {
        print(stdout, VersionText());
        return 0;
    }

    QApplication app(argc, argv);
    LoadBundledFonts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
    QTranslator qtTexts;
    InstallQtTexts(qtTexts);
    // The installed desktop entry and icon name the window for the desktop's menus and task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("divare"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("divare")));
    // Read again without the options Qt took for itself (-platform, -display, ...).
    const TCommandLine command = ParseCommandLine(QCoreApplication::arguments());
    if (command.Action == TCommandLine::TAction::Refused) {
        print(stderr, QStringLiteral("Divare: %1\n").arg(command.Problem) + RefusalHint());
        return 2;
    }

#ifdef DIVARE_PRINT_DIALOGS
    // Only the copy of the program that the process tests build: dialogs become lines on standard
    // output. The program itself has no such switch, so no user can trip it.
    const std::unique_ptr<TDialogs> printing = MakePrintingDialogs();
    InstallDialogs(printing.get());
#endif

    if (!command.SiteFolder.isEmpty()) {
        if (const auto problem = EnterSiteFolder(command.SiteFolder)) {
            Dialogs().ShowMessage(*problem, kApplicationTitle);
            InstallDialogs(nullptr);
            return 1;
        }
    }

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
