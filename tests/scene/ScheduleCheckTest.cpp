// The schedule check on a fixture schedule holding one case of each problem, and the template
// lines of the objects without a line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScheduleCheck.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

const TDateTime kReference = EncodeDate(2015, 5, 1);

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
              "  linha 6, campo 2 (início previsto): \"31/02/2016\" não é uma data\n"
              "  linha 6, campo 3 (término previsto): \"2016-06-30\" não é uma data\n"
              "Términos antes do início (2):\n"
              "  linha 7: \"1Eensec\", término previsto 30/06/2016 antes do início previsto 01/07/2016\n"
              "  linha 7: \"1Eensec\", término real 01/07/2016 antes do início real 10/07/2016\n");
    EXPECT_EQ(check.ProblemCount, 9);
    // The binding's own template line for each object without a line, in scene order.
    EXPECT_EQ(check.TemplateLines, "1Rrocha;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n"
                                   "2Bbarragem;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n");
}

TEST(ScheduleCheck, ACleanScheduleSaysSoAndAnEmptyPlannedDateIsAFault) {
    const auto objects = objectsNamed({"1Cbloco"});
    TScheduleCheck check = CheckSchedule(objects, "1Cbloco;01/03/2016;30/06/2016;;;P;1;0", 2026);
    EXPECT_EQ(check.Text, "Verificação do cronograma: 1 objetos, 1 linhas\nNenhum problema encontrado.\n");
    EXPECT_EQ(check.ProblemCount, 0);
    EXPECT_TRUE(check.TemplateLines.empty());
    check = CheckSchedule(objects, "1Cbloco; ;30/06/2016;;;P;1;0\r\n", 2026);
    EXPECT_NE(check.Text.find("linha 1, campo 2 (início previsto): vazio"), std::string::npos) << check.Text;
    EXPECT_EQ(check.ProblemCount, 1);
}

} // namespace
