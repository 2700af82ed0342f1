// The program's command line: "Divare [PASTA-DA-OBRA]", "--help" and "--version". Read before the
// application object exists, so that help and version need no display and take no lock.
#pragma once

#include <QString>
#include <QStringList>

struct TCommandLine {
    enum class TAction { Run, Help, Version, Refused };
    TAction Action = TAction::Run;
    QString SiteFolder; // Run: the folder to work in; empty for the current folder
    QString Problem;    // Refused: what is wrong, one line
};

// arguments as the process got them, the program's name first. --help and --version win over
// everything else before a "--"; after "--" every argument is a folder.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The help text, ending with a line break.
QString HelpText();
// "Divare Dinâmico 0.1" and a line break.
QString VersionText();
// The line after a refused command line's problem: how to get help.
QString RefusalHint();
