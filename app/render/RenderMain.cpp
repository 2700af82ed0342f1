// divare-render: pictures and 4D videos of a site with no window and no display, drawn by the
// viewer's own code through a headless GL context.
#include <QFileInfo>
#include <QGuiApplication>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "HeadlessSurface.h"
#include "LoaderTexts.h"
#include "PictureExport.h"
#include "RenderCommandLine.h"
#include "SiteFolder.h"
#include "SiteRenderer.h"
#include "TerminalProgress.h"
#include "TextFormats.h"
#include "VideoEncoder.h"
#include "VideoJob.h"

namespace {

std::atomic<bool> interrupted = false;

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The viewer's boxes, as lines on standard error.
void printMessage(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    print(stderr, lines.trimmed() + QLatin1Char('\n'));
}

class TStandardErrorMessages : public IMessageSink {
  public:
    void ShowMessage(const std::string& text, const std::string&) override {
        printMessage(TextFromLoader(text));
    }
};

class TSilentGauge : public IProgressGauge {
  public:
    void SetProgress(int) override {}
    void StepIt() override {}
};

// Standard error is for what the site's load and the renderer say: the offscreen platform's remark
// that a batch job has no per-user runtime folder (XDG_RUNTIME_DIR) is left out; it needs none.
QtMessageHandler qtDefaultHandler = nullptr;
void quietAboutRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    if (qtDefaultHandler != nullptr) qtDefaultHandler(type, context, message);
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int renderPicture(TSiteRenderer& site, const TRenderCommand& command) {
    const TDateTime date = command.Date.value_or(site.StartPosition());
    const QImage picture = site.Picture(date, command.Mode4D, command.View, command.Size);
    if (picture.isNull()) {
        printMessage(QStringLiteral("Não foi possível desenhar a vista de %1 no tamanho %2x%3.")
                         .arg(QString::fromStdString(FormatDate(date)))
                         .arg(command.Size.width())
                         .arg(command.Size.height()));
        return 1;
    }
    if (!SavePicture(picture, command.Output)) {
        printMessage(QStringLiteral("Não foi possível gravar a imagem em %1.").arg(command.Output));
        return 1;
    }
    return 0;
}

int renderVideo(TSiteRenderer& site, const TRenderCommand& command) {
    TVideoRequest request;
    request.First = command.From.value_or(site.FirstDate());
    request.Last = command.To.value_or(site.LastDate());
    request.StepDays = command.StepDays;
    request.SecondsPerStep = command.SecondsPerStep;
    request.Size = command.Size;
    request.View = command.View;
    TVideoEncoder encoder;
    TVideoJob job(request, command.Output, encoder,
                  [&](TDateTime date) { return site.Picture(date, true, request.View, request.Size); });
    if (!job.Start()) {
        printMessage(job.Problem());
        return 1;
    }
    const bool terminal = isatty(STDERR_FILENO) == 1;
    while (!interrupted) {
        if (terminal)
            print(stderr, QLatin1Char('\r') + ProgressLine(job.DatesDone(), job.DatesTotal(), job.NextDate(),
                                                           job.SecondsLeft()));
        if (!job.Advance()) break;
    }
    if (terminal) print(stderr, QStringLiteral("\n"));
    if (interrupted) {
        job.Cancel();
        printMessage(QStringLiteral("Interrompido: nenhum vídeo foi gravado."));
        return 130;
    }
    if (!job.Finished()) {
        printMessage(job.Problem());
        return 1;
    }
    print(stdout, QStringLiteral("%1: %2, %3 datas, %4 quadros\n")
                      .arg(command.Output, encoder.CodecName())
                      .arg(job.DatesTotal())
                      .arg(job.DatesTotal() * FramesPerStep(request.SecondsPerStep)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const TRenderCommand command = ParseRenderCommandLine(argumentsOf(argc, argv));
    switch (command.Action) {
    case TRenderCommand::TAction::Help:
        print(stdout, RenderHelpText());
        return 0;
    case TRenderCommand::TAction::Version:
        print(stdout, RenderVersionText());
        return 0;
    case TRenderCommand::TAction::Refused:
        print(stderr, QStringLiteral("divare-render: %1\n").arg(command.Problem) + RenderRefusalHint());
        return 2;
    default:
        break;
    }
    // Text, pictures and fonts need a GUI application, but no window is ever shown: Qt's offscreen
    // platform, whatever display there may be. GL comes from EGL, not from Qt.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtDefaultHandler = qInstallMessageHandler(quietAboutRuntimeFolder);
    QGuiApplication app(argc, argv);
    // The output is named from where the command was given; the site folder becomes the working one.
    TRenderCommand inSite = command;
    inSite.Output = QFileInfo(command.Output).absoluteFilePath();
    if (const auto problem = EnterSiteFolder(command.Site)) {
        printMessage(*problem);
        return 1;
    }
    std::signal(SIGINT, [](int) { interrupted = true; });
    std::signal(SIGTERM, [](int) { interrupted = true; });

    TStandardErrorMessages messages;
    TSilentGauge gauge;
    THeadlessGlSurface surface;
    TSiteRenderer site(messages, gauge);
    if (const int status = site.Load(surface, THeadlessGlSurface::Resolver()); status != 0) {
        if (!surface.Problem().isEmpty()) printMessage(QStringLiteral("EGL: ") + surface.Problem());
        return status;
    }
    return inSite.Action == TRenderCommand::TAction::Picture ? renderPicture(site, inSite)
                                                             : renderVideo(site, inSite);
}
