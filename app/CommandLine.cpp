/*
 * Turns the process arguments into one action for the main program, and supplies the help, version
 * and refusal texts it prints. One left-to-right pass keeps only the first problem found. That
 * problem is reported only when neither help nor version was asked for.
 */
#include "CommandLine.h"

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine result;
    QStringList folders;
    bool optionsEnded = false;
    // Index 0 is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (argument == QStringLiteral("--help") || argument == QStringLiteral("-h"))) {
            // Help returns at once, dropping any earlier problem, folder or --version.
            return {TCommandLine::TAction::Help, {}, {}};
        } else if (!optionsEnded && argument == QStringLiteral("--version")) {
            // --help later on the line still wins: keep looking
            result.Action = TCommandLine::TAction::Version;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (result.Problem.isEmpty())
                result.Problem = QStringLiteral("opção desconhecida: %1").arg(argument);
        } else if (argument.isEmpty()) {
            // This check ignores optionsEnded, so an empty argument is refused after "--" as well.
            if (result.Problem.isEmpty())
                result.Problem = QStringLiteral("o nome da pasta da obra está vazio");
        } else {
            // A lone "-" also lands here, and after "--" so does anything non-empty, "--help"
            // included.
            folders.append(argument);
        }
    }
    // Version wins over a problem: "Divare --version --bogus" prints the version.
    if (result.Action == TCommandLine::TAction::Version) return {TCommandLine::TAction::Version, {}, {}};
    // Checked only when no earlier problem was kept: "Divare a b" reports a count of 2.
    if (result.Problem.isEmpty() && folders.size() > 1)
        result.Problem =
            QStringLiteral("só uma pasta da obra pode ser indicada (foram %1)").arg(folders.size());
    if (!result.Problem.isEmpty()) {
        result.Action = TCommandLine::TAction::Refused;
        return result;
    }
    // With no folder, SiteFolder stays empty, which means the current folder.
    if (!folders.isEmpty()) result.SiteFolder = folders.front();
    return result;
}

QString HelpText() {
    return QStringLiteral(
        "Uso: Divare [PASTA-DA-OBRA]\n"
        "\n"
        "Abre o Divare Dinâmico, o visualizador 3D da obra, na pasta da obra indicada, como se\n"
        "ele tivesse sido iniciado nela; sem pasta, na pasta atual. A pasta da obra contém:\n"
        "  0_ModMaps/DuZUVO.TGA          a cena 3D (arquivo 3DS) e, ao lado, os mapas de textura\n"
        "  0_Resources/KaldroVodaz.csv   o cronograma (criado como modelo quando falta)\n"
        "\n"
        "Opções:\n"
        "  -h, --help     mostra esta ajuda e sai\n"
        "      --version  mostra a versão e sai\n"
        "\n"
        "Uma pasta que não existe ou não contém a cena é informada, e o programa termina com\n"
        "o código de saída 1.\n");
}

QString VersionText() {
    return QStringLiteral("Divare Dinâmico %1\n").arg(QStringLiteral(DIVARE_VERSION));
}

QString RefusalHint() {
    return QStringLiteral("Use \"Divare --help\" para ver como usar o programa.\n");
}
