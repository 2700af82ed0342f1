// The schedule check on fixture schedules holding one case of each problem, the template lines of
// the objects without a line, files that are not Windows-1252 text, and names that differ in the
// case of accented letters.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "SceneFixture.h"
#include "ScheduleBinding.h"
#include "ScheduleCheck.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

// This date matches the 01/05/2015 that appears in every field of the expected template lines.
const TDateTime kReference = EncodeDate(2015, 5, 1);

// The objects keep the order of names. The check's lists of objects and its template lines follow
// this scene order.
std::vector<std::unique_ptr<T3DObject>> objectsNamed(const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<T3DObject>> objects;
    for (const std::string& name : names) {
        objects.push_back(std::make_unique<T3DObject>(kReference));
        objects.back()->Name = name;
    }
    return objects;
}

TEST(ScheduleCheck, NamesOneCaseOfEachProblem) {
    const auto objects = objectsNamed({"1Cbloco", "1Sescav", "1Rrocha", "2Bbarragem", "1Cs\xe3o", "1Eensec"});
    const std::string schedule =
        "1Cbloco;01/03/2016;30/06/2016;;;P;1,00;0\r\n"                  // 1 fine
        "1Sescav;01/03/2016;30/06/2016;05/03/2016;;A;1;0\r\n"           // 2 fine, empty actual end
        "1Cbloco;01/01/2017;30/06/2017;;;P;1;0\r\n"                     // 3 duplicate of line 1
        "9Xsobra;01/03/2016;30/06/2016;;;P;1;0\n"                       // 4 no object (lone LF)
        "2BBarragem ;01/03/2016;30/06/2016;;;P;1;0\r\n"                 // 5 matches only loosely
        "1Cs\xe3o;31/02/2016;2016-06-30;01/03/2016;;A;1;0\r\n"          // 6 two bad dates
        "1Eensec;01/07/2016;30/06/2016;10/07/2016;01/07/2016;C;1;0\r\n" // 7 both ends backwards
        "\r\n";
    const TScheduleCheck check = CheckSchedule(objects, schedule, 2026);
    EXPECT_EQ(check.Text,
              "Verificação do cronograma: 6 objetos, 7 linhas\n"
              "Objetos sem linha no cronograma (2):\n"
              "  \"1Rrocha\"\n"
              "  \"2Bbarragem\"\n"
              "Linhas sem objeto na cena (1):\n"
              "  linha 4: \"9Xsobra\"\n"
              "Nomes com mais de uma linha (1):\n"
              "  \"1Cbloco\": linhas 1, 3 (vale a linha 1)\n"
              "Nomes que só coincidem ignorando maiúsculas ou brancos finais (1):\n"
              "  linha 5: \"2BBarragem \" parece o objeto \"2Bbarragem\" (maiúsculas ou brancos "
              "finais diferem)\n"
              "Datas inválidas (2):\n"
              "  linha 6, \"1Csão\": o campo 2 (início previsto) \"31/02/2016\" não é uma data\n"
              "  linha 6, \"1Csão\": o campo 3 (término previsto) \"2016-06-30\" não é uma data\n"
              "Términos antes do início (2):\n"
              "  linha 7, \"1Eensec\": término previsto 30/06/2016 antes do início previsto 01/07/2016\n"
              "  linha 7, \"1Eensec\": término real 01/07/2016 antes do início real 10/07/2016\n");
    EXPECT_EQ(check.ProblemCount, 9);
    // The binding's own template line for each object without a line, in scene order.
    EXPECT_EQ(check.TemplateLines, "1Rrocha;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n"
                                   "2Bbarragem;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n");
}

// A text with no line break at the end still counts as 1 line, and the header uses the singular
// "objeto" and "linha". A field of a single space is reported as empty.
TEST(ScheduleCheck, ACleanScheduleSaysSoAndAnEmptyPlannedDateIsAFault) {
    const auto objects = objectsNamed({"1Cbloco"});
    TScheduleCheck check = CheckSchedule(objects, "1Cbloco;01/03/2016;30/06/2016;;;P;1;0", 2026);
    EXPECT_EQ(check.Text, "Verificação do cronograma: 1 objeto, 1 linha\nNenhum problema encontrado.\n");
    EXPECT_EQ(check.ProblemCount, 0);
    EXPECT_TRUE(check.TemplateLines.empty());
    check = CheckSchedule(objects, "1Cbloco; ;30/06/2016;;;P;1;0\r\n", 2026);
    EXPECT_NE(check.Text.find("linha 1, \"1Cbloco\": o campo 2 (início previsto) está vazio"),
              std::string::npos)
        << check.Text;
    EXPECT_EQ(check.ProblemCount, 1);
}

// Every way the binding drops a field, or reads it as empty or zero, one line each.
TEST(ScheduleCheck, NamesEveryFieldTheBindingDrops) {
    const auto objects = objectsNamed(
        {"1RVertedouro", "1Cbloco", "1Ccomporta", "1Sescav", "1Ttunel", "1Mmuro", "1Ppilar", "1Ggrade"});
    const std::string schedule =
        "1RVertedouro;26/02/2016;29/04/2016\r\n" // 1 three fields
        "1Cbloco;" +
        std::string(300, ' ') +
        "26/02/2016;29/04/2016;01/03/2016;;P;1;0\r\n"                         // 2 over the limit
        "1Ccomporta;\t26/02/2016;29/04/2016\xA0;01/03/2016 (real);;A;1;0\r\n" // 3 dates not read
        "1Sescav;26/02/2016;29/04/2016;;;P;1.234,5;12 m3\r\n"                 // 4 no numbers
        "1Ttunel;26/02/2016;29/04/2016;;;P;10;8;obs\r\n"                      // 5 nine fields
        "1Mmuro;26/02/2016;29/04/2016;;;P;10;" +
        std::string(224, ' ') +
        "1234\r\n"                                      // 6 last field cut
        "1Ppilar;26/02/2016;29/04/2016;;;P;1;0;\r\n"    // 7 a ';' after a second quantity of 0
        "1Ggrade;26/02/2016;29/04/2016;01/03/2016\r\n"; // 8 the last field read, without a ';'
    const TScheduleCheck check = CheckSchedule(objects, schedule, 2026);
    EXPECT_EQ(
        check.Text,
        "Verificação do cronograma: 8 objetos, 8 linhas\n"
        "Linhas com menos de 8 campos (2) — os que faltam ficam sem valor:\n"
        "  linha 1, \"1RVertedouro\": faltam os campos 4 a 8 (início real, término real, situação, "
        "quantidade, segunda quantidade)\n"
        "  linha 8, \"1Ggrade\": faltam os campos 5 a 8 (término real, situação, quantidade, segunda "
        "quantidade)\n"
        "Linhas longas demais (2) — só 255 caracteres depois do nome são lidos:\n"
        "  linha 2, \"1Cbloco\": a linha tem 339 caracteres depois do nome; os campos 2 a 8 (início "
        "previsto, término previsto, início real, término real, situação, quantidade, segunda "
        "quantidade) ficam sem valor\n"
        "  linha 6, \"1Mmuro\": a linha tem 257 caracteres depois do nome; o campo 8 (segunda quantidade) "
        "é cortado e vale 12 em vez de 1234\n"
        "Datas inválidas (3):\n"
        "  linha 3, \"1Ccomporta\": o campo 2 (início previsto) \"\\x0926/02/2016\" não é lido como data: "
        "há tabulação ou espaço especial junto da data\n"
        "  linha 3, \"1Ccomporta\": o campo 3 (término previsto) \"29/04/2016\\xA0\" não é lido como data: "
        "há tabulação ou espaço especial junto da data\n"
        "  linha 3, \"1Ccomporta\": o campo 4 (início real) \"01/03/2016 (real)\" não é lido como data: há "
        "outro texto junto da data\n"
        "Quantidades que não são números (2) — valem 0; use só algarismos e vírgula decimal, sem "
        "separador de milhar nem unidade:\n"
        "  linha 4, \"1Sescav\": o campo 7 (quantidade) \"1.234,5\" não é um número\n"
        "  linha 4, \"1Sescav\": o campo 8 (segunda quantidade) \"12 m3\" não é um número\n"
        "Linhas com mais de 8 campos (1) — a segunda quantidade vale 0:\n"
        "  linha 5, \"1Ttunel\": a linha tem 9 campos, e o campo 8 (segunda quantidade) \"8\" vale 0 por "
        "causa do \";\" depois dele\n");
    EXPECT_EQ(check.ProblemCount, 10);
}

// A CR with no LF after it ends no line: the binding reads it as part of the last field, and
// so does the check.
TEST(ScheduleCheck, SplitsLinesAsTheBindingDoes) {
    // The trailing lone CR stays in field 8, so the binding reads the second quantity as 0 while
    // the planned end date is still read.
    const std::string schedule = "1Cbloco;26/02/2016;29/04/2016;;;P;1;2\r";
    TRecordingMessages messages;
    TScheduleBinding binding("schedule.csv", messages, 2026);
    binding.UseText(schedule);
    T3DObject bound(kReference);
    bound.Name = "1Cbloco";
    binding.Bind(bound, kReference);
    EXPECT_EQ(bound.PlannedEnd, EncodeDate(2016, 4, 29));
    EXPECT_EQ(bound.SecondQuantity, 0);
    // The check splits this text into the same single line and reports field 8 as "2\x0D", with
    // the CR shown escaped.
    const TScheduleCheck check = CheckSchedule(objectsNamed({"1Cbloco"}), schedule, 2026);
    EXPECT_EQ(check.Text,
              "Verificação do cronograma: 1 objeto, 1 linha\n"
              "Quantidades que não são números (1) — valem 0; use só algarismos e vírgula decimal, "
              "sem separador de milhar nem unidade:\n"
              "  linha 1, \"1Cbloco\": o campo 8 (segunda quantidade) \"2\\x0D\" não é um número\n");
}

// The line at the top that names a file's encoding, or none.
struct EncodingCase {
    const char* label;
    std::string bytes;
    // When the note is empty, the test expects no line starting "O arquivo " anywhere in the text.
    std::string note; // empty: the file reads as Windows-1252 text
};

class ScheduleCheckEncoding : public ::testing::TestWithParam<EncodingCase> {};

// The header is the first line of the text, so the encoding note is expected as the second line.
// Searching again from second + 1 proves the note appears only once.
TEST_P(ScheduleCheckEncoding, SaysOnceAtTheTopWhatTheFileIs) {
    const EncodingCase& c = GetParam();
    const TScheduleCheck check = CheckSchedule(objectsNamed({}), c.bytes, 2026);
    const std::size_t second = check.Text.find('\n') + 1;
    // If the text has only one line, find returns npos and substr takes the rest of the text.
    const std::string secondLine = check.Text.substr(second, check.Text.find('\n', second) - second);
    if (c.note.empty()) {
        EXPECT_EQ(check.Text.find("O arquivo "), std::string::npos) << check.Text;
        return;
    }
    EXPECT_EQ(secondLine, c.note);
    EXPECT_EQ(check.Text.find(c.note, second + 1), std::string::npos) << "only once";
}

const std::string kUtf8Note =
    "O arquivo parece estar gravado em UTF-8: grave-o como Windows-1252 (ANSI) para que "
    "os nomes com acentos coincidam com os objetos.";

// The std::string(pointer, count) form keeps the embedded NUL bytes of the last two cases; built
// from the literal alone, the string would stop at its first NUL. The "windows1252NotWhollyUtf8"
// case shows that one valid UTF-8 pair is not enough when another byte in the file is not valid
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Files, ScheduleCheckEncoding,
    ::testing::Values(
        EncodingCase{"windows1252",
                     "1Cs\xE3o;26/02/2016\r\n1Cpe\xE7"
                     "a;26/02/2016\r\n",
                     ""},
        EncodingCase{"asciiOnly", "1Cbloco;26/02/2016\r\n", ""},
        // Two Windows-1252 letters that happen to form a UTF-8 sequence, beside one that does not.
        EncodingCase{"windows1252NotWhollyUtf8", "1C\xC3\xA7;26/02/2016\r\n1Cs\xE3o;26/02/2016\r\n", ""},
        EncodingCase{"utf8", "1Cs\xC3\xA3o;26/02/2016\r\n", kUtf8Note},
        EncodingCase{
            "utf8WithMark",
            "\xEF\xBB\xBF"
            "1Cbloco;26/02/2016\r\n",
            "O arquivo está gravado em UTF-8 (começa com a marca BOM): grave-o como Windows-1252 "
            "(ANSI) para que o nome da primeira linha e os nomes com acentos coincidam com os objetos."},
        EncodingCase{
            "utf16",
            std::string("\xFF\xFE"
                        "1\0C\0;\0",
                        8),
            "O arquivo está gravado em UTF-16 (Unicode): grave-o como CSV em Windows-1252 (ANSI) para "
            "que as linhas possam ser lidas."},
        EncodingCase{"nulBytes", std::string("PK\x03\x04\0\0;", 7),
                     "O arquivo não parece ser texto (tem bytes nulos): grave o cronograma como CSV separado "
                     "por ponto e vírgula, em Windows-1252 (ANSI)."}),
    ByLabel());

// The UTF-8 bytes of the name do not equal the object's Windows-1252 name. This gives one object
// without a line and one line without an object, and the encoding note adds a third problem. The
// line's name is shown with each of its bytes read as one Windows-1252 letter.
TEST(ScheduleCheck, Utf8FileIsNamedAboveTheNamesItGarbles) {
    const auto objects = objectsNamed({"1SCasa de For\xE7"
                                       "a",
                                       "1Cbloco"});
    const TScheduleCheck check = CheckSchedule(objects,
                                               "1SCasa de For\xC3\xA7"
                                               "a;26/02/2016;29/04/2016;;;P;1;0\r\n"
                                               "1Cbloco;26/02/2016;29/04/2016;;;P;1;0\r\n",
                                               2026);
    EXPECT_EQ(check.Text, "Verificação do cronograma: 2 objetos, 2 linhas\n" + kUtf8Note +
                              "\n"
                              "Objetos sem linha no cronograma (1):\n"
                              "  \"1SCasa de Força\"\n"
                              "Linhas sem objeto na cena (1):\n"
                              "  linha 1: \"1SCasa de ForÃ§a\"\n");
    EXPECT_EQ(check.ProblemCount, 3);
}

TEST(ScheduleCheck, BinaryFileShowsItsBytesEscapedAndShort) {
    const auto objects = objectsNamed({"1Cbloco"});
    const std::string bytes = std::string("PK\x03\x04\x14\x00\x06\x00!\x00\n", 11) +
                              std::string("1Cbloco\x00\x7F;26/02/2016;29/04/2016;;;P;1;0\n", 40) +
                              "\x81\x8D\x8F\x90\x9D" + std::string(80, 'Z') + "\r\n";
    const TScheduleCheck check = CheckSchedule(objects, bytes, 2026);
    EXPECT_EQ(check.Text, "Verificação do cronograma: 1 objeto, 3 linhas\n"
                          "O arquivo não parece ser texto (tem bytes nulos): grave o cronograma como CSV "
                          "separado por ponto e vírgula, em Windows-1252 (ANSI).\n"
                          "Objetos sem linha no cronograma (1):\n"
                          "  \"1Cbloco\"\n"
                          "Linhas sem objeto na cena (3):\n"
                          "  linha 1: não há \";\" na linha \"PK\\x03\\x04\\x14\\x00\\x06\\x00!\\x00\"\n"
                          "  linha 2: \"1Cbloco\\x00\\x7F\"\n"
                          "  linha 3: não há \";\" na linha "
                          "\"\\x81\\x8D\\x8F\\x90\\x9DZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ…\"\n");
    EXPECT_EQ(check.ProblemCount, 5);
}

// Any bytes: UTF-8 text without control characters, each section at most 100 rows and a line of
// "... e mais N", no row longer than two shortened texts and their words.
TEST(ScheduleCheck, AnyBytesGiveAShortReadableText) {
    // A linear congruential generator with a fixed seed makes the same 200000 bytes on every run.
    // Its top byte is used as the character, except that every 97th byte is '\n' (starting at i =
    // 0) and every 13th is ';', so the input has many lines, each with many fields.
    std::string bytes;
    std::uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        const char c = static_cast<char>(state >> 24);
        bytes += (i % 97 == 0) ? '\n' : (i % 13 == 0) ? ';' : c;
    }
    const TScheduleCheck check = CheckSchedule(objectsNamed({"1Cbloco"}), bytes, 2026);
    EXPECT_TRUE(IsUtf8(check.Text));
    std::istringstream text(check.Text);
    std::string line;
    int rows = 0;
    bool more = false;
    // Indented rows are counted per section, and any unindented line resets the count. A "... e
    // mais" line must come right after exactly 100 rows. The byte test passes for UTF-8 letters
    // because their bytes are 0x80 or more when read as unsigned char.
    while (std::getline(text, line)) {
        EXPECT_LE(line.size(), 600u) << line;
        for (char c : line)
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
        if (line.starts_with("  ... e mais ")) {
            more = true;
            EXPECT_EQ(rows, 100);
        } else if (line.starts_with("  ")) {
            EXPECT_LT(++rows, 101) << line;
        } else {
            rows = 0;
        }
    }
    EXPECT_TRUE(more);
}

TEST(ScheduleCheck, NearMissesFoldTheCaseOfAccentedLetters) {
    const auto objects = objectsNamed({"1SCasa de For\xE7"
                                       "a",
                                       "1S\xC9"
                                       "CLUSA",
                                       "1T\x8A"
                                       "ibenik",
                                       "1U\x8C\x8E\x9F",
                                       "1Xa\xD7"
                                       "b",
                                       "1Xstra\xDF"
                                       "e"});
    const std::string schedule = "1SCASA DE FOR\xC7"
                                 "A;26/02/2016;29/04/2016;;;P;1;0\r\n"
                                 "1S\xE9"
                                 "clusa ;26/02/2016;29/04/2016;;;P;1;0\r\n"
                                 "1T\x9A"
                                 "IBENIK;26/02/2016;29/04/2016;;;P;1;0\r\n"
                                 "1u\x9C\x9E\xFF;26/02/2016;29/04/2016;;;P;1;0\r\n"
                                 // × and ÷, ß and ÿ are no case pair.
                                 "1XA\xF7"
                                 "B;26/02/2016;29/04/2016;;;P;1;0\r\n"
                                 "1XSTRA\xFF"
                                 "E;26/02/2016;29/04/2016;;;P;1;0\r\n";
    const TScheduleCheck check = CheckSchedule(objects, schedule, 2026);
    const std::string nearMisses =
        "Nomes que só coincidem ignorando maiúsculas ou brancos finais (4):\n"
        "  linha 1: \"1SCASA DE FORÇA\" parece o objeto \"1SCasa de Força\" (maiúsculas ou brancos finais "
        "diferem)\n"
        "  linha 2: \"1Séclusa \" parece o objeto \"1SÉCLUSA\" (maiúsculas ou brancos finais diferem)\n"
        "  linha 3: \"1TšIBENIK\" parece o objeto \"1TŠibenik\" (maiúsculas ou brancos finais diferem)\n"
        "  linha 4: \"1uœžÿ\" parece o objeto \"1UŒŽŸ\" (maiúsculas ou brancos finais diferem)\n";
    EXPECT_NE(check.Text.find(nearMisses), std::string::npos) << check.Text;
    EXPECT_NE(check.Text.find("Linhas sem objeto na cena (2):\n"
                              "  linha 5: \"1XA÷B\"\n"
                              "  linha 6: \"1XSTRAÿE\"\n"),
              std::string::npos)
        << check.Text;
}

} // namespace
