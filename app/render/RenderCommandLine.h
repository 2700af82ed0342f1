// The command line of divare-render: a picture or a 4D video of a site, drawn with no display.
// Read before anything is loaded, so that help, version and every mistake cost nothing.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "VideoPlan.h"

struct TRenderCommand {
    enum class TAction { Picture, Video, Help, Version, Refused };
    TAction Action = TAction::Refused;
    QString Site;                          // the site folder (one positional argument)
    QString Output;                        // --picture OUT or --video OUT
    std::optional<TDateTime> Date;         // --date (picture); none: where the viewer starts
    bool Mode4D = false;                   // --4d (picture); a video is always 4D
    TVideoView View = TVideoView::Inicial; // --view inicial|geral1|geral2|geral3 (both kinds; never Current)
    QSize Size{1280, 720};                 // --size WxH (both kinds)
    std::optional<TDateTime> From, To;     // --from/--to (video); none: the schedule's own range
    int StepDays = kStepMonthly;           // --step diario|decenal|quinzenal|mensal (video)
    double SecondsPerStep = 1.0;           // --seconds-per-step S (video; a decimal point or comma)
    QString Problem;                       // Refused: one line saying what is wrong
};

// arguments as the process got them, the program's name first. --help and --version win over
// everything else before a "--"; after "--" every argument is the site folder. Options take their
// value as "--opt VALUE" or "--opt=VALUE", in any order, before or after the folder.
TRenderCommand ParseRenderCommandLine(const QStringList& arguments);

// The help text, ending with a line break; help2man makes the manual page from it.
QString RenderHelpText();
// "divare-render (Divare Dinâmico) 0.1" and a line break.
QString RenderVersionText();
// The line after a refused command line's problem: how to get help.
QString RenderRefusalHint();
