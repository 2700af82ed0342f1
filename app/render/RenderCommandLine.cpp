/*
 * Parses divare-render's arguments into a TRenderCommand and words every refusal as one line that
 * names the option. Help and version are looked for first. A left-to-right scan then collects
 * options and site folders without reading any value. Next come checks on the site count, on
 * picture versus video, and on options that belong to the other kind. Only then is each value read
 * into the command, in the order given. The help text takes its numbers from the same constants
 * the checks use.
 */
#include "RenderCommandLine.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <array>

#include "TextFormats.h"

namespace {

using TAction = TRenderCommand::TAction;

// Which kind of output an option belongs to; the other kind refuses it rather than ignore it, so a
// nightly job never runs for hours on an option it did not mean.
enum class TFits { Output, Picture, Video, Both };

// One row of the option table. WrongKind is read only for Picture and Video rows, so it is null
// for the rest.
struct TOption {
    QLatin1String Name; // without the leading "--"
    bool TakesValue;
    TFits Fits;
    const char* WrongKind; // the refusal with the other kind, after the option's name
};

// Names are matched exactly and case-sensitively, so "--Date" is unknown. Each name appears once,
// and the order of rows does not matter.
constexpr std::array kOptions{
    TOption{QLatin1String("picture"), true, TFits::Output, nullptr},
    TOption{QLatin1String("video"), true, TFits::Output, nullptr},
    TOption{QLatin1String("date"), true, TFits::Picture,
            "é só para imagens (--picture); um vídeo vai de --from a --to"},
    TOption{QLatin1String("4d"), false, TFits::Picture,
            "é só para imagens (--picture): um vídeo é sempre 4D"},
    TOption{QLatin1String("from"), true, TFits::Video,
            "é só para vídeos (--video); a data de uma imagem é dada por --date"},
    TOption{QLatin1String("to"), true, TFits::Video,
            "é só para vídeos (--video); a data de uma imagem é dada por --date"},
    TOption{QLatin1String("step"), true, TFits::Video, "é só para vídeos (--video)"},
    TOption{QLatin1String("seconds-per-step"), true, TFits::Video, "é só para vídeos (--video)"},
    TOption{QLatin1String("view"), true, TFits::Both, nullptr},
    TOption{QLatin1String("size"), true, TFits::Both, nullptr},
};

// Returns a pointer into kOptions that lives as long as the program, so options found on the line
// can be compared by address.
const TOption* findOption(QStringView name) {
    for (const TOption& option : kOptions)
        if (name == option.Name) return &option;
    return nullptr;
}

// An option as it stood on the line, before its value is checked. Value is empty for --4d.
struct TGiven {
    const TOption* Option;
    QString Value;
};

QString dashed(const TOption& option) {
    return QStringLiteral("--") + option.Name;
}

// A decimal number for the user: the comma, as the viewer writes numbers.
QString decimal(double value) {
    // For example, 2.5 becomes "2,5".
    return QString::number(value).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The viewer's date field words a refused date for a message box; a command line gets its body.
QString dateProblem(const TOption& option, const QString& text, TDateTime& date) {
    const TTypedDate reading = ReadTypedDate(text, date);
    // An empty result is the caller's sign that the date was read.
    if (reading == TTypedDate::Valid) return {};
    QString box = TypedDateProblem(reading, text);
    // Everything after the first "\r\r" is kept as the body, and without one the whole box is
    // kept. simplified() then folds the remaining line breaks into spaces, so the message stays on
    // one line.
    const qsizetype body = box.indexOf(QStringLiteral("\r\r")); // after the box's "KALDRO INFORMA:"
    if (body >= 0) box = box.mid(body + 2);
    return dashed(option) + QStringLiteral(": ") + box.simplified();
}

QString outputProblem(const QString& path, bool picture) {
    // Only the extension decides, compared in lower case: "Plano.PNG" is accepted, and a name
    // without an extension is refused. Whether the file can be written is not looked at here.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (picture) {
        for (const char* accepted : {"png", "jpg", "jpeg", "bmp"})
            if (suffix == QLatin1String(accepted)) return {};
        return QStringLiteral("--picture: \"%1\" não termina em .png, .jpg, .jpeg ou .bmp").arg(path);
    }
    if (suffix == QLatin1String("mp4")) return {};
    return QStringLiteral("--video: \"%1\" não termina em .mp4").arg(path);
}

QString viewProblem(const QString& text, TVideoView& view) {
    static constexpr std::array<std::pair<const char*, TVideoView>, 4> names{{
        {"inicial", TVideoView::Inicial},
        {"geral1", TVideoView::Geral1},
        {"geral2", TVideoView::Geral2},
        {"geral3", TVideoView::Geral3},
    }};
    // Surrounding spaces and case are ignored: " Geral2 " reads as geral2.
    const QString name = text.trimmed().toLower();
    for (const auto& [spelled, value] : names)
        if (name == QString::fromUtf8(spelled)) {
            view = value;
            return {};
        }
    return QStringLiteral("--view: vista desconhecida \"%1\"; use inicial, geral1, geral2 ou geral3")
        .arg(text);
}

QString stepProblem(const QString& text, int& stepDays) {
    static constexpr std::array<std::pair<const char*, int>, 5> names{{
        {"diario", kStepDaily},
        {"diário", kStepDaily}, // as the step menu spells it
        {"decenal", kStepTenDays},
        {"quinzenal", kStepFortnight},
        {"mensal", kStepMonthly},
    }};
    // Lowering "DIÁRIO" gives "diário", which the table also accepts.
    const QString name = text.trimmed().toLower();
    for (const auto& [spelled, days] : names)
        if (name == QString::fromUtf8(spelled)) {
            stepDays = days;
            return {};
        }
    return QStringLiteral("--step: passo desconhecido \"%1\"; use diario, decenal, quinzenal ou mensal")
        .arg(text);
}

// The smallest side --size accepts; the help text prints the same value.
constexpr int kMinSide = 16;

QString sizeProblem(const QString& text, bool video, QSize& size) {
    // "1280x720"; the multiplication sign and a capital X are what people type too.
    static const QRegularExpression form(QStringLiteral("^([0-9]+)[x×X]([0-9]+)$"));
    // The anchors make the whole trimmed text match, so "1280 x 720", with spaces inside, is
    // refused as malformed.
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return QStringLiteral("--size: \"%1\" não é LARGURAxALTURA em pixels, por exemplo 1280x720")
            .arg(text);
    bool widthRead = false, heightRead = false;
    // The form admits any run of digits, yet toInt fails on one too long for an int, such as
    // "99999999999x720". Then the read flag is false, and the side is refused as out of range.
    const int width = match.captured(1).toInt(&widthRead);
    const int height = match.captured(2).toInt(&heightRead);
    const auto fits = [](bool read, int side) { return read && side >= kMinSide && side <= kMaxVideoSide; };
    if (!fits(widthRead, width) || !fits(heightRead, height))
        return QStringLiteral("--size: cada lado vai de %1 a %2 pixels (foi pedido %3)")
            .arg(kMinSide)
            .arg(kMaxVideoSide)
            .arg(text);
    // Odd sides matter only for video: a 1281x721 picture is accepted, while a video of that size
    // is refused with the even size EvenVideoSize suggests.
    if (video && (width % 2 != 0 || height % 2 != 0)) {
        const QSize even = EvenVideoSize({width, height});
        return QStringLiteral("--size: um vídeo H.264 precisa de largura e altura pares (foi pedido %1x%2); "
                              "use por exemplo %3x%4")
            .arg(width)
            .arg(height)
            .arg(even.width())
            .arg(even.height());
    }
    // Written only on success; otherwise the command keeps its default size.
    size = QSize(width, height);
    return {};
}

QString secondsProblem(const QString& text, double& seconds) {
    // A decimal comma as the viewer writes numbers, or the point scripts write.
    static const QRegularExpression form(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    const QString trimmed = text.trimmed();
    bool read = false;
    double value = 0;
    // When the form does not match, read stays false, so a malformed number and one the C locale
    // cannot convert get the same message.
    if (form.match(trimmed).hasMatch())
        value = QLocale::c().toDouble(QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')), &read);
    if (!read)
        return QStringLiteral(
                   "--seconds-per-step: \"%1\" não é um número de segundos, por exemplo 1,5 ou 1.5")
            .arg(text);
    // Both bounds are inclusive.
    if (value < kMinSecondsPerStep || value > kMaxSecondsPerStep)
        return QStringLiteral("--seconds-per-step: %1 fica fora do intervalo de %2 a %3 segundos")
            .arg(text, decimal(kMinSecondsPerStep), decimal(kMaxSecondsPerStep));
    seconds = value;
    return {};
}

// Every other field keeps TRenderCommand's own default.
TRenderCommand withAction(TAction action) {
    TRenderCommand command;
    command.Action = action;
    return command;
}

TRenderCommand refused(const QString& problem) {
    TRenderCommand command = withAction(TAction::Refused);
    command.Problem = problem;
    return command;
}

// The value of one option given on the command line, into the command; a problem when it has none.
QString readValue(const TGiven& given, TRenderCommand& command) {
    // command.Action is already set by the time values are read, so video tells outputProblem and
    // sizeProblem which kind of output they serve.
    const QLatin1String name = given.Option->Name;
    const bool video = command.Action == TAction::Video;
    if (name == "picture" || name == "video") {
        command.Output = given.Value;
        // Output is stored even when its extension is refused; the refusal ends the parse anyway.
        return outputProblem(given.Value, !video);
    }
    if (name == "4d") {
        command.Mode4D = true;
        return {};
    }
    if (name == "date" || name == "from" || name == "to") {
        TDateTime date = 0;
        const QString problem = dateProblem(*given.Option, given.Value, date);
        if (problem.isEmpty())
            (name == "date" ? command.Date : name == "from" ? command.From : command.To) = date;
        return problem;
    }
    if (name == "view") return viewProblem(given.Value, command.View);
    if (name == "size") return sizeProblem(given.Value, video, command.Size);
    if (name == "step") return stepProblem(given.Value, command.StepDays);
    // Every other name was handled above, so only --seconds-per-step reaches this line.
    return secondsProblem(given.Value, command.SecondsPerStep);
}

} // namespace

TRenderCommand ParseRenderCommandLine(const QStringList& arguments) {
    // Help and version first, wherever they stand before a "--", even where a value was due.
    bool version = false;
    // The scan stops at "--", after which "--help" is a folder name. Before it, "--date --help"
    // still gives help, although --help stands where a value was due.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        if (arguments[i] == QLatin1String("--help") || arguments[i] == QLatin1String("-h"))
            return withAction(TAction::Help);
        // The scan does not stop at --version, so a --help later on the line still wins.
        version = version || arguments[i] == QLatin1String("--version");
    }
    if (version) return withAction(TAction::Version);

    QStringList sites;
    std::vector<TGiven> given;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1String("--"))) {
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            // "--size=1280x720" has its "=" at 6, so the name is mid(2, 4) = "size". Without "=",
            // the rest of the argument is the name.
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            const TOption* option = findOption(name);
            if (option == nullptr) {
                // Reached by "--help=x": the first pass matches only the exact word, so here the
                // option is known but has been given a value.
                if (name == QLatin1String("help") || name == QLatin1String("version"))
                    return refused(QStringLiteral("a opção --%1 não leva valor").arg(name));
                return refused(QStringLiteral("opção desconhecida: --%1").arg(name));
            }
            QString value;
            // "--4d=yes" is refused rather than read as a flag.
            if (!option->TakesValue) {
                if (equals >= 0)
                    return refused(QStringLiteral("a opção %1 não leva valor (foi dado \"%2\")")
                                       .arg(dashed(*option), argument.mid(equals + 1)));
            } else if (equals >= 0) {
                // "--date=" gives an empty value, which is refused below as missing.
                value = argument.mid(equals + 1);
            } else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
                // The next argument, even one that starts with a dash: "-1" is a number to refuse
                // as such, and "-plano.png" a file name.
                value = arguments[++i];
            }
            // A value is missing when the option ends the line, when the next argument starts with
            // "--", or when nothing follows "=".
            if (option->TakesValue && value.isEmpty())
                return refused(QStringLiteral("falta o valor da opção %1").arg(dashed(*option)));
            // The check compares table entries, so "--to 01/06/2016 --to 01/06/2016" is refused
            // even though both values agree.
            for (const TGiven& earlier : given)
                if (earlier.Option == option)
                    return refused(
                        QStringLiteral("a opção %1 foi dada mais de uma vez").arg(dashed(*option)));
            given.push_back({option, value});
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // A single-dash word such as "-x" lands here; a lone "-" falls through and becomes a
            // site.
            return refused(QStringLiteral("opção desconhecida: %1").arg(argument));
        } else if (argument.isEmpty()) {
            // This check ignores optionsEnded, so an empty argument is refused even after "--".
            return refused(QStringLiteral("o nome da pasta da obra está vazio"));
        } else {
            sites.append(argument);
        }
    }

    // All the folders given are listed: "a b" gives "2: a, b".
    if (sites.size() > 1)
        return refused(QStringLiteral("só uma pasta da obra pode ser indicada (foram %1: %2)")
                           .arg(sites.size())
                           .arg(sites.join(QStringLiteral(", "))));
    if (sites.isEmpty()) return refused(QStringLiteral("falta a pasta da obra"));

    TRenderCommand command;
    command.Site = sites.front();
    bool picture = false, video = false;
    for (const TGiven& option : given) {
        // The kind is decided from the options only after the whole line is scanned, so --picture
        // may come after --date.
        picture = picture || option.Option->Name == "picture";
        video = video || option.Option->Name == "video";
    }
    if (picture && video)
        return refused(
            QStringLiteral("--picture e --video não podem ser usadas juntas: uma imagem ou um vídeo "
                           "por vez"));
    if (!picture && !video)
        return refused(QStringLiteral("falta dizer o que fazer: --picture IMAGEM ou --video VIDEO.mp4"));
    // Every value check after this point knows the output kind.
    command.Action = picture ? TAction::Picture : TAction::Video;
    const TFits kind = picture ? TFits::Picture : TFits::Video;

    // The kind check runs before any value is read: "--picture a.png --from x" is refused for
    // --from, however bad x is.
    for (const TGiven& option : given)
        if ((option.Option->Fits == TFits::Picture || option.Option->Fits == TFits::Video) &&
            option.Option->Fits != kind)
            return refused(dashed(*option.Option) + QLatin1Char(' ') +
                           QString::fromUtf8(option.Option->WrongKind));
    // Left to right, so the first mistake on the line is the one named.
    for (const TGiven& option : given)
        if (const QString problem = readValue(option, command); !problem.isEmpty()) return refused(problem);
    // From and To are compared only when both were given. Equal dates pass and give a single date.
    if (command.From && command.To && *command.From > *command.To)
        return refused(QStringLiteral("--from (%1) é depois de --to (%2)")
                           .arg(QString::fromStdString(FormatDate(*command.From)),
                                QString::fromStdString(FormatDate(*command.To))));
    return command;
}

QString RenderHelpText() {
    // Each .arg below fills the lowest remaining placeholder: the frame rate goes to %1, the two
    // second bounds to %2 and %3, and the side limits to %4 and %5.
    return QStringLiteral(
               "Uso: divare-render PASTA --picture IMAGEM [--date DATA] [--4d] [--view VISTA] [--size LxA]\n"
               "  ou: divare-render PASTA --video VIDEO.mp4 [--from DATA] [--to DATA] [--step PASSO] "
               "[--seconds-per-step S] [--view VISTA] [--size LxA]\n"
               "\n"
               "Desenha uma imagem ou um vídeo 4D da obra na PASTA sem abrir janela, para tarefas noturnas "
               "e\n"
               "scripts de relatório. Roda sem tela: não precisa de servidor X.\n"
               "\n"
               "A obra é carregada como o visualizador Divare a carrega: a cena 0_ModMaps/DuZUVO.TGA com\n"
               "os seus mapas de textura e o cronograma 0_Resources/KaldroVodaz.csv. As mensagens que o\n"
               "visualizador mostraria em caixas saem na saída de erro padrão. O cronograma nunca é "
               "gravado:\n"
               "uma obra sem cronograma é desenhada sem datas e não ganha o modelo de cronograma que o\n"
               "visualizador escreveria.\n"
               "\n"
               "Saída:\n"
               "  A imagem leva as mesmas duas linhas de legenda que \"Salvar Imagem...\" do visualizador\n"
               "  desenha. O vídeo é H.264 em MP4 (MPEG-4 quando o H.264 não está disponível), a %1\n"
               "  quadros por segundo; ele é gravado com um nome provisório e só toma o nome pedido quando\n"
               "  completo, e um arquivo anterior com esse nome fica como estava até lá. Enquanto o vídeo\n"
               "  é feito, uma barra de progresso aparece na saída de erro padrão quando ela é um terminal.\n"
               "\n"
               "Código de saída:\n"
               "  0   feito\n"
               "  1   a obra ou a cena não pôde ser carregada, ou a saída não pôde ser gravada\n"
               "  2   argumentos errados\n"
               "\n"
               "Opções:\n"
               "As opções vêm antes ou depois da PASTA, como \"--opção VALOR\" ou \"--opção=VALOR\". Depois\n"
               "de \"--\", o argumento é a PASTA, mesmo que comece com \"-\". Uma DATA é dd/mm/aaaa, com\n"
               "dia, mês e ano, como no campo de data do visualizador.\n"
               "  -h, --help                mostra esta ajuda e sai\n"
               "      --version             mostra a versão e sai\n"
               "\n"
               "Imagem:\n"
               "      --picture IMAGEM      grava a imagem no arquivo IMAGEM, em PNG, JPEG ou BMP pela\n"
               "                            extensão: .png, .jpg, .jpeg ou .bmp\n"
               "      --date DATA           a posição da obra na imagem (padrão: onde o visualizador\n"
               "                            começa, o primeiro dia do mês do início mais cedo do "
               "cronograma)\n"
               "      --4d                  a vista 4D: cada objeto pelo seu estado na data, com a legenda\n"
               "                            (padrão: a vista comum)\n"
               "\n"
               "Vídeo (sempre na vista 4D):\n"
               "      --video VIDEO.mp4     grava o vídeo no arquivo VIDEO.mp4\n"
               "      --from DATA           a primeira data do vídeo (padrão: o primeiro início do\n"
               "                            cronograma)\n"
               "      --to DATA             a última data do vídeo (padrão: o último término do cronograma)\n"
               "      --step PASSO          de uma data à seguinte: diario (1 dia), decenal (10 dias),\n"
               "                            quinzenal (15 dias) ou mensal (1 mês) (padrão: mensal)\n"
               "      --seconds-per-step S  quanto tempo cada data fica na tela, de %2 a %3 segundos,\n"
               "                            com vírgula ou ponto decimal (padrão: 1)\n"
               "\n"
               "Imagem e vídeo:\n"
               "      --view VISTA          de onde a obra é vista: inicial (a \"Vista Inicial\"), geral1\n"
               "                            (montante), geral2 (jusante) ou geral3 (montante)\n"
               "                            (padrão: inicial)\n"
               "      --size LxA            largura e altura em pixels, de %4 a %5 cada (padrão: 1280x720);\n"
               "                            um vídeo precisa de largura e altura pares\n"
               "\n"
               "Exemplos:\n"
               "  $ divare-render usina --picture usina.png\n"
               "  $ divare-render usina --picture junho.jpg --date 01/06/2016 --4d\n"
               "  $ divare-render usina --picture vista.png --view geral2\n"
               "  $ divare-render usina --video obra.mp4 --step quinzenal\n"
               "  $ divare-render usina --video lento.mp4 --seconds-per-step 2,5\n"
               "  $ divare-render usina --video fim.mp4 --from 01/06/2016\n"
               "  $ divare-render usina --video hd.mp4 --size 1920x1080\n")
        .arg(kVideoFramesPerSecond)
        .arg(decimal(kMinSecondsPerStep), decimal(kMaxSecondsPerStep))
        .arg(kMinSide)
        .arg(kMaxVideoSide);
}

QString RenderVersionText() {
    // DIVARE_VERSION has to expand to a string literal for QStringLiteral to accept it.
    return QStringLiteral("divare-render (Divare Dinâmico) %1\n").arg(QStringLiteral(DIVARE_VERSION));
}

// Printed after a refusal's problem line, as the main program's RefusalHint is.
QString RenderRefusalHint() {
    return QStringLiteral("Use \"divare-render --help\" para ver como usar o programa.\n");
}
