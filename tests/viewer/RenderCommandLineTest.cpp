// divare-render's command line and texts, without a display.
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

#include "CaseName.h"
#include "RenderCommandLine.h"
#include "TerminalProgress.h"
#include "TextFormats.h"

namespace {

using TAction = TRenderCommand::TAction;

// describe streams the command's Date, From and To through this overload, so a date that was never
// set prints as "-" instead of failing to compile or printing nothing.
std::ostream& operator<<(std::ostream& out, const std::optional<TDateTime>& date) {
    return out << (date ? FormatDate(*date) : std::string("-"));
}

// Every field, so a failing row shows what the parser made of the line.
std::string describe(const TRenderCommand& c) {
    // Action and View are cast to int because their enumerations cannot be streamed directly. A
    // failing row therefore shows numbers for those two fields, while every other field shows its
    // text or value.
    std::ostringstream out;
    out << "action " << static_cast<int>(c.Action) << ", site \"" << c.Site.toStdString() << "\", output \""
        << c.Output.toStdString() << "\", date " << c.Date << ", 4d " << c.Mode4D << ", view "
        << static_cast<int>(c.View) << ", size " << c.Size.width() << 'x' << c.Size.height() << ", from "
        << c.From << ", to " << c.To << ", step " << c.StepDays << ", seconds " << c.SecondsPerStep
        << ", problem \"" << c.Problem.toStdString() << '"';
    return out.str();
}

// Compares the same fields that describe prints, one by one. A field added to TRenderCommand must
// be added here and in describe. Otherwise accepted rows would pass without checking it, and a
// failure would not show it.
bool sameCommand(const TRenderCommand& a, const TRenderCommand& b) {
    return a.Action == b.Action && a.Site == b.Site && a.Output == b.Output && a.Date == b.Date &&
           a.Mode4D == b.Mode4D && a.View == b.View && a.Size == b.Size && a.From == b.From && a.To == b.To &&
           a.StepDays == b.StepDays && a.SecondsPerStep == b.SecondsPerStep && a.Problem == b.Problem;
}

// ParseRenderCommandLine takes the whole argument list, program name first, so the name is put in
// front of each row's arguments. For example, {"usina", "--picture", "usina.png"} becomes
// {"divare-render", "usina", "--picture", "usina.png"}. The "nothing" refused row expects "falta a
// pasta da obra", which shows the parser does not take the program's name as the folder.
TRenderCommand parse(const QStringList& arguments) {
    return ParseRenderCommandLine(QStringList{QStringLiteral("divare-render")} + arguments);
}

// ---- Lines that are accepted, and every field they give -------------------------------------

struct AcceptedRow {
    // The row's name is used twice: by PrintTo in failure messages, and by acceptedName for the
    // generated test's name.
    const char* name;
    QStringList arguments; // after the program's name
    // The whole command the line must give. Fields a row does not set keep whatever a
    // default-constructed TRenderCommand holds, so each row also checks the defaults.
    TRenderCommand expected;
};

// GoogleTest calls this to print a parameter. Without it a failing row would be shown as a dump of
// its bytes rather than its name.
void PrintTo(const AcceptedRow& row, std::ostream* out) {
    *out << row.name;
}

// The row's index is passed to CaseName together with its name.
std::string acceptedName(const testing::TestParamInfo<AcceptedRow>& testCase) {
    return CaseName(testCase.param.name, testCase.index);
}

class AcceptedLine : public ::testing::TestWithParam<AcceptedRow> {};

// The expected command is compared as a whole, not field by field. The padding after "got" lines
// the two descriptions up under each other, so the differing field is easy to spot.
TEST_P(AcceptedLine, GivesEveryField) {
    const TRenderCommand command = parse(GetParam().arguments);
    EXPECT_TRUE(sameCommand(command, GetParam().expected))
        << "got      " << describe(command) << "\nexpected " << describe(GetParam().expected);
}

// Builds the expected command for a picture: the action, folder and output name are set and every
// other field is left at its default. A row then only has to name the fields its line changes.
TRenderCommand picture(const char* site, const char* output) {
    TRenderCommand c;
    c.Action = TAction::Picture;
    c.Site = QString::fromUtf8(site);
    c.Output = QString::fromUtf8(output);
    return c;
}

// Built from picture and then given the Video action, so the two kinds share how folder and output
// are filled in.
TRenderCommand video(const char* site, const char* output) {
    TRenderCommand c = picture(site, output);
    c.Action = TAction::Video;
    return c;
}

// Takes the command by value, lets the lambda change the copy, and returns it. This lets a row's
// expected value be written in one expression inside the Values list.
template <typename Change> TRenderCommand with(TRenderCommand c, Change change) {
    change(c);
    return c;
}

// Used for the rows where help or version wins. Folder, output and every option are left at their
// defaults, so these rows also check that the rest of the line is dropped rather than kept.
TRenderCommand only(TAction action) {
    TRenderCommand c;
    c.Action = action;
    return c;
}

// Each row is one command line and the full command it must give. Together they cover defaults,
// both spellings "--opt value" and "--opt=value", arguments in any order, case-insensitive
// suffixes, views and steps, the "--" end of options, and which of help and version wins over the
// rest.
INSTANTIATE_TEST_SUITE_P(
    Rows, AcceptedLine,
    ::testing::Values(
        AcceptedRow{"a picture with the defaults",
                    {"usina", "--picture", "usina.png"},
                    picture("usina", "usina.png")},
        AcceptedRow{"a picture with every option, equals signs, the folder last, case ignored",
                    {"--picture=junho.JPEG", "--date=01/06/2016", "--4d", "--view", "GERAL2", "--size",
                     "640×480", "/obras/usina"},
                    with(picture("/obras/usina", "junho.JPEG"),
                         [](TRenderCommand& c) {
                             // "01/06/2016" is read as day/month/year, so the expected date is 1
                             // June 2016.
                             c.Date = EncodeDate(2016, 6, 1);
                             c.Mode4D = true;
                             c.View = TVideoView::Geral2;
                             // This row writes the size as "640×480" with a multiplication sign,
                             // and a later row uses an uppercase "X". Both separators are accepted
                             // along with the lowercase "x".
                             c.Size = QSize(640, 480);
                         })},
        AcceptedRow{"a picture may have odd sides, down to 16 and up to 4096",
                    {"usina", "--picture", "a.bmp", "--size", "17X4096"},
                    with(picture("usina", "a.bmp"), [](TRenderCommand& c) { c.Size = QSize(17, 4096); })},
        AcceptedRow{
            "a video with the defaults", {"usina", "--video", "obra.mp4"}, video("usina", "obra.mp4")},
        AcceptedRow{"a video with every option",
                    {"--video", "obra.MP4", "usina", "--from", "01/05/2016", "--to=31/12/2017", "--step",
                     "quinzenal", "--seconds-per-step", "0,5", "--view=geral3", "--size", "1920x1080"},
                    with(video("usina", "obra.MP4"),
                         [](TRenderCommand& c) {
                             // "--from" is given as a separate value and "--to" with an equals
                             // sign; both forms end up in the same fields.
                             c.From = EncodeDate(2016, 5, 1);
                             c.To = EncodeDate(2017, 12, 31);
                             // "quinzenal" maps to kStepFortnight.
                             c.StepDays = kStepFortnight;
                             // "0,5" is written with a decimal comma and is read as 0.5.
                             c.SecondsPerStep = 0.5;
                             c.View = TVideoView::Geral3;
                             c.Size = QSize(1920, 1080);
                         })},
        AcceptedRow{
            "a video of one date at the shortest step, a decimal point, the step as the menu spells it",
            {"usina", "--video", "a.mp4", "--from", "01/06/2016", "--to", "01/06/2016",
             "--seconds-per-step=0.04", "--step", "Diário"},
            with(video("usina", "a.mp4"),
                 [](TRenderCommand& c) {
                     // A start equal to the end is accepted; only a start after the end is
                     // refused.
                     c.From = c.To = EncodeDate(2016, 6, 1);
                     // 0.04 is the lower bound, written with a decimal point; "0,03" is refused
                     // further down.
                     c.SecondsPerStep = 0.04;
                     // The step is given as "Diário", accented and capitalised, and maps to
                     // kStepDaily.
                     c.StepDays = kStepDaily;
                 })},
        AcceptedRow{"a video's longest step and only its end date",
                    {"usina", "--video", "a.mp4", "--seconds-per-step", "60", "--step", "decenal", "--to",
                     "01/01/2020"},
                    with(video("usina", "a.mp4"),
                         [](TRenderCommand& c) {
                             // 60 seconds is the upper bound and is accepted; "60.5" is refused
                             // further down.
                             c.SecondsPerStep = 60;
                             c.StepDays = kStepTenDays;
                             // Only the end date is given, so From keeps its default.
                             c.To = EncodeDate(2020, 1, 1);
                         })},
        AcceptedRow{"a value may start with one dash",
                    {"usina", "--picture", "-plano.png"},
                    picture("usina", "-plano.png")},
        AcceptedRow{"after -- the folder may start with a dash",
                    {"--picture", "a.png", "--", "-usina"},
                    picture("-usina", "a.png")},
        AcceptedRow{"after -- help is the folder",
                    {"--picture", "a.png", "--", "--help"},
                    picture("--help", "a.png")},
        AcceptedRow{"help wins where a value was due", {"usina", "--picture", "--help"}, only(TAction::Help)},
        AcceptedRow{"short help wins over a mistake", {"--cor", "-h"}, only(TAction::Help)},
        AcceptedRow{"help wins over version", {"--version", "--help"}, only(TAction::Help)},
        AcceptedRow{"version wins over mistakes",
                    {"usina", "--size", "1x1", "--version", "--cor"},
                    only(TAction::Version)}),
    acceptedName);

// ---- Lines that are refused, each with a message that says why -----------------------------

struct RefusedRow {
    const char* name;
    QStringList arguments;
    // The row passes when the message contains this text, so a row may quote only the start or the
    // key part of a longer message.
    const char* problem; // a part of the message
};

void PrintTo(const RefusedRow& row, std::ostream* out) {
    *out << row.name;
}

std::string refusedName(const testing::TestParamInfo<RefusedRow>& testCase) {
    return CaseName(testCase.param.name, testCase.index);
}

class RefusedLine : public ::testing::TestWithParam<RefusedRow> {};

// The parser must refuse the line, its message must contain the row's text, and the message must
// fit on one terminal line. The viewer's "KALDRO" caption must not appear in it.
TEST_P(RefusedLine, SaysWhyOnOneLine) {
    const TRenderCommand command = parse(GetParam().arguments);
    // describe(command) is printed so a wrongly accepted line shows what the parser made of it.
    EXPECT_EQ(command.Action, TAction::Refused) << describe(command);
    EXPECT_TRUE(command.Problem.contains(QString::fromUtf8(GetParam().problem)))
        << command.Problem.toStdString();
    // One line for the terminal, without the viewer's message-box caption.
    EXPECT_FALSE(command.Problem.contains(QLatin1Char('\n')) || command.Problem.contains(QLatin1Char('\r')) ||
                 command.Problem.contains(QStringLiteral("KALDRO")))
        << command.Problem.toStdString();
}

// Each row is a line the parser must refuse and part of the message it must give. The last two
// rows fix the order of the checks. Of two bad values, the one earlier on the line is named. An
// option used with the wrong kind is reported before its own value is checked.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedLine,
    ::testing::Values(
        RefusedRow{"nothing", {}, "falta a pasta da obra"},
        RefusedRow{"no folder", {"--picture", "a.png"}, "falta a pasta da obra"},
        RefusedRow{"two folders",
                   {"a", "b", "--picture", "a.png"},
                   "só uma pasta da obra pode ser indicada (foram 2: a, b)"},
        RefusedRow{"an empty folder name", {"", "--picture", "a.png"}, "o nome da pasta da obra está vazio"},
        RefusedRow{"neither picture nor video",
                   {"usina", "--size", "640x480"},
                   "falta dizer o que fazer: --picture"},
        RefusedRow{"both picture and video",
                   {"usina", "--picture", "a.png", "--video", "a.mp4"},
                   "--picture e --video não podem ser usadas juntas"},
        RefusedRow{
            "an unknown option", {"usina", "--cor", "--picture", "a.png"}, "opção desconhecida: --cor"},
        RefusedRow{"an unknown option with a value", {"usina", "--cor=azul"}, "opção desconhecida: --cor"},
        RefusedRow{"an unknown short option", {"usina", "-p", "a.png"}, "opção desconhecida: -p"},
        RefusedRow{"a value missing at the end", {"usina", "--picture"}, "falta o valor da opção --picture"},
        RefusedRow{"a value missing before the next option",
                   {"usina", "--size", "--picture", "a.png"},
                   "falta o valor da opção --size"},
        RefusedRow{"an empty value", {"usina", "--picture="}, "falta o valor da opção --picture"},
        RefusedRow{"a repeated option",
                   {"usina", "--picture", "a.png", "--size", "64x64", "--size=32x32"},
                   "a opção --size foi dada mais de uma vez"},
        RefusedRow{"a repeated switch",
                   {"usina", "--picture", "a.png", "--4d", "--4d"},
                   "a opção --4d foi dada mais de uma vez"},
        RefusedRow{"a switch with a value",
                   {"usina", "--picture", "a.png", "--4d=sim"},
                   "a opção --4d não leva valor (foi dado \"sim\")"},
        RefusedRow{"help with a value", {"usina", "--help=tudo"}, "a opção --help não leva valor"},
        RefusedRow{"a picture of another type",
                   {"usina", "--picture", "a.gif"},
                   "--picture: \"a.gif\" não termina em .png, .jpg, .jpeg ou .bmp"},
        RefusedRow{"a picture without a suffix", {"usina", "--picture", "imagem"}, "--picture: \"imagem\""},
        RefusedRow{"a video of another type",
                   {"usina", "--video", "obra.avi"},
                   "--video: \"obra.avi\" não termina em .mp4"},
        RefusedRow{"a video named as a picture", {"usina", "--video", "obra.png"}, "--video: \"obra.png\""},
        RefusedRow{"a date with a video",
                   {"usina", "--video", "a.mp4", "--date", "01/06/2016"},
                   "--date é só para imagens (--picture); um vídeo vai de --from a --to"},
        RefusedRow{"4D with a video",
                   {"usina", "--4d", "--video", "a.mp4"},
                   "--4d é só para imagens (--picture): um vídeo é sempre 4D"},
        RefusedRow{"a start date with a picture",
                   {"usina", "--picture", "a.png", "--from", "01/06/2016"},
                   "--from é só para vídeos (--video); a data de uma imagem é dada por --date"},
        RefusedRow{"an end date with a picture",
                   {"usina", "--picture", "a.png", "--to", "01/06/2016"},
                   "--to é só para vídeos"},
        RefusedRow{"a step with a picture",
                   {"usina", "--picture", "a.png", "--step", "mensal"},
                   "--step é só para vídeos"},
        RefusedRow{"seconds with a picture",
                   {"usina", "--picture", "a.png", "--seconds-per-step", "1"},
                   "--seconds-per-step é só para vídeos"},
        RefusedRow{"a day that does not exist",
                   {"usina", "--picture", "a.png", "--date", "31/02/2016"},
                   "--date: A data 31/02/2016 não existe no calendário."},
        RefusedRow{"a date without its zeros",
                   {"usina", "--picture", "a.png", "--date", "1/6/2016"},
                   "--date: A data \"1/6/2016\" está incompleta: digite dia, mês e ano como dd/mm/aaaa."},
        RefusedRow{"a date before the accepted ones",
                   {"usina", "--video", "a.mp4", "--from", "31/12/1899"},
                   "--from: A data 31/12/1899 está fora do intervalo aceito (01/01/1900 a 31/12/9999)."},
        RefusedRow{"an end that is no date",
                   {"usina", "--video", "a.mp4", "--to", "amanhã"},
                   "--to: A data \"amanhã\""},
        RefusedRow{"a start after the end",
                   {"usina", "--video", "a.mp4", "--to", "01/05/2016", "--from", "02/05/2016"},
                   "--from (02/05/2016) é depois de --to (01/05/2016)"},
        RefusedRow{"an unknown step",
                   {"usina", "--video", "a.mp4", "--step", "semanal"},
                   "--step: passo desconhecido \"semanal\"; use diario, decenal, quinzenal ou mensal"},
        RefusedRow{"the window's current view",
                   {"usina", "--picture", "a.png", "--view", "atual"},
                   "--view: vista desconhecida \"atual\"; use inicial, geral1, geral2 ou geral3"},
        RefusedRow{"a size without its height",
                   {"usina", "--picture", "a.png", "--size", "1280"},
                   "--size: \"1280\" não é LARGURAxALTURA em pixels"},
        RefusedRow{"a size with a fraction",
                   {"usina", "--picture", "a.png", "--size", "12.5x30"},
                   "--size: \"12.5x30\""},
        RefusedRow{
            "a negative size", {"usina", "--picture", "a.png", "--size", "-20x30"}, "--size: \"-20x30\""},
        RefusedRow{"a side below 16",
                   {"usina", "--picture", "a.png", "--size", "15x720"},
                   "--size: cada lado vai de 16 a 4096 pixels (foi pedido 15x720)"},
        RefusedRow{"a side above 4096",
                   {"usina", "--video", "a.mp4", "--size", "1280x4098"},
                   "cada lado vai de 16 a 4096"},
        RefusedRow{"a side past what a number holds",
                   {"usina", "--picture", "a.png", "--size", "99999999999x720"},
                   "cada lado vai de 16 a 4096"},
        RefusedRow{
            "a video with odd sides",
            {"usina", "--video", "a.mp4", "--size", "1281x721"},
            "--size: um vídeo H.264 precisa de largura e altura pares (foi pedido 1281x721); use por exemplo "
            "1280x720"},
        RefusedRow{"too few seconds",
                   {"usina", "--video", "a.mp4", "--seconds-per-step", "0,03"},
                   "--seconds-per-step: 0,03 fica fora do intervalo de 0,04 a 60 segundos"},
        RefusedRow{"too many seconds",
                   {"usina", "--video", "a.mp4", "--seconds-per-step", "60.5"},
                   "60.5 fica fora"},
        RefusedRow{
            "negative seconds", {"usina", "--video", "a.mp4", "--seconds-per-step", "-1"}, "-1 fica fora"},
        RefusedRow{"seconds that are no number",
                   {"usina", "--video", "a.mp4", "--seconds-per-step", "um"},
                   "--seconds-per-step: \"um\" não é um número de segundos"},
        RefusedRow{"seconds as C's nan",
                   {"usina", "--video", "a.mp4", "--seconds-per-step", "nan"},
                   "não é um número"},
        RefusedRow{"seconds with an exponent",
                   {"usina", "--video", "a.mp4", "--seconds-per-step", "1e1"},
                   "não é um número"},
        RefusedRow{"seconds with two separators",
                   {"usina", "--video", "a.mp4", "--seconds-per-step", "1,2.5"},
                   "não é um número"},
        RefusedRow{"the first bad value on the line is named",
                   {"usina", "--picture", "a.png", "--view", "topo", "--size", "1x1"},
                   "--view: vista desconhecida"},
        RefusedRow{"a wrong option for the kind before its bad value",
                   {"usina", "--picture", "a.png", "--step", "semanal"},
                   "--step é só para vídeos"}),
    refusedName);

// ---- Help, version and the hint --------------------------------------------------------------

TEST(RenderCommandLineTexts, HelpNamesBothUsesEveryOptionItsValuesAndDefaults) {
    // The help text is checked for the two synopsis lines, one line for each option, the listed
    // values and defaults, the exit codes, and layout rules.
    const QString help = RenderHelpText();
    // help2man reads the synopsis from "Uso:" and the "  ou:" line under it.
    EXPECT_TRUE(
        help.startsWith(QStringLiteral("Uso: divare-render PASTA --picture IMAGEM [--date DATA] [--4d] "
                                       "[--view VISTA] [--size LxA]\n  ou: divare-render PASTA --video "
                                       "VIDEO.mp4 [--from DATA] [--to DATA] [--step PASSO] "
                                       "[--seconds-per-step S] [--view VISTA] [--size LxA]\n")))
        << help.toStdString();
    // Each option must appear on a line of its own, as help2man lists them.
    for (const char* option :
         {"-h, --help", "--version", "--picture IMAGEM", "--date DATA", "--4d", "--video VIDEO.mp4",
          "--from DATA", "--to DATA", "--step PASSO", "--seconds-per-step S", "--view VISTA", "--size LxA"}) {
        // an option line as help2man lists it: indented, the option first
        const QRegularExpression line(QStringLiteral("\n {2,6}") +
                                      QRegularExpression::escape(QString::fromUtf8(option)) +
                                      QStringLiteral("  "));
        // The pattern is a newline, two to six spaces, the option exactly as written, and then two
        // spaces before its description. For example, "\n  --4d  ..." matches, while "--4d" inside
        // a sentence does not.
        EXPECT_TRUE(line.match(help).hasMatch()) << option;
    }
    // Texts that must appear somewhere in the help: the accepted steps, views and suffixes, the
    // defaults, the ranges, the notes on running, and the three exit codes 0, 1 and 2, each on its
    // own indented line.
    for (const char* text : {"diario",
                             "decenal",
                             "quinzenal",
                             "mensal",
                             "inicial",
                             "geral1",
                             "geral2",
                             "geral3",
                             ".png",
                             ".jpg",
                             ".jpeg",
                             ".bmp",
                             "padrão: 1280x720",
                             "padrão: inicial",
                             "padrão: mensal",
                             "padrão: 1)",
                             "de 16 a 4096",
                             "de 0,04 a 60 segundos",
                             "servidor X",
                             "saída de erro padrão",
                             "nunca é gravado",
                             "Salvar Imagem...",
                             "H.264 em MP4",
                             "MPEG-4",
                             "nome provisório",
                             "barra de progresso",
                             "terminal",
                             "\n  0   feito\n",
                             "\n  1   a obra ou a cena",
                             "\n  2   argumentos errados\n",
                             "Exemplos:\n"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
    // A "%" followed by a digit means a QString::arg placeholder was left unfilled.
    EXPECT_FALSE(help.contains(QRegularExpression(QStringLiteral("%[0-9]"))))
        << "a number left out of the help";
    // A space or tab just before a newline means a line ends in a blank.
    EXPECT_FALSE(help.contains(QRegularExpression(QStringLiteral("[ \t]\n"))))
        << "a line that ends in a blank";
    EXPECT_TRUE(help.endsWith(QLatin1Char('\n')));
    // On an 80-column terminal the manual page leaves an example 66 columns and breaks a longer one
    // in the middle of its command; a shorter limit leaves a margin.
    for (const QString& line : help.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("  $ "))) {
            EXPECT_LE(line.size() - 2, 64) << line.toStdString();
        }
}

// The version line carries the DIVARE_VERSION value the tests were built with. The hint ends in a
// newline so it can be printed to the terminal as it stands.
TEST(RenderCommandLineTexts, VersionAndHint) {
    EXPECT_EQ(RenderVersionText(),
              QStringLiteral("divare-render (Divare Dinâmico) %1\n").arg(QStringLiteral(DIVARE_VERSION)));
    EXPECT_EQ(RenderRefusalHint(),
              QStringLiteral("Use \"divare-render --help\" para ver como usar o programa.\n"));
}

} // namespace

// The arguments are: dates done, dates in all, the current date, seconds left, and bar width. With
// 12 of 24 done and a width of 12, the bar shows 6 "#" and 6 ".". Seconds left of -1 leave out the
// "faltam" part, while 0 still prints it. A left time of 13.2 seconds shows as 14, so the figure
// is neither rounded down nor rounded to nearest.
TEST(RenderProgress, TheBarFillsWithTheDatesDone) {
    const TDateTime date = ParseDate("01/12/2015", 2000);
    EXPECT_EQ(ProgressLine(0, 24, date, -1, 12), QStringLiteral("[............]  0/24  01/12/2015"));
    EXPECT_EQ(ProgressLine(12, 24, date, 13.2, 12),
              QStringLiteral("[######......]  12/24  01/12/2015  faltam cerca de 14 s"));
    EXPECT_EQ(ProgressLine(24, 24, date, 0, 12),
              QStringLiteral("[############]  24/24  01/12/2015  faltam cerca de 0 s"));
    // With no dates at all the bar is drawn empty at its width: four dots for width 4, and "0/0"
    // as the count.
    EXPECT_EQ(ProgressLine(0, 0, date, -1, 4), QStringLiteral("[....]  0/0  01/12/2015")); // nothing to draw
}
