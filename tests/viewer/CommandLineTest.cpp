// The program's command line and the site folder it names, without a display.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CaseName.h"
#include "CommandLine.h"
#include "SiteFolder.h"

namespace {

using TAction = TCommandLine::TAction;

// Each row is one command line and what should come of it. The folder is read only for Run, and
// the problem text is checked only for Refused.
struct CommandRow {
    const char* name;
    QStringList arguments; // after the program's name
    TAction action;
    QString folder;           // Run
    // Compared with startsWith, so the message may go on after this prefix.
    const char* problemStart; // Refused
};

// Lets gtest print the row's name in failure messages.
void PrintTo(const CommandRow& row, std::ostream* out) {
    *out << row.name;
}

// Builds each instantiated case's name from the row's name and its index, through CaseName.
std::string commandRowName(const testing::TestParamInfo<CommandRow>& testCase) {
    return CaseName(testCase.param.name, testCase.index);
}

class CommandLineTable : public ::testing::TestWithParam<CommandRow> {};

TEST_P(CommandLineTable, TellsWhatToDo) {
    const CommandRow& row = GetParam();
    // The rows hold only what follows the program's name, so the test puts "Divare" in front of
    // them.
    const TCommandLine command = ParseCommandLine(QStringList{QStringLiteral("Divare")} + row.arguments);
    EXPECT_EQ(command.Action, row.action);
    EXPECT_EQ(command.SiteFolder, row.folder);
    // A command that is not refused must carry no problem text at all.
    if (row.action == TAction::Refused)
        EXPECT_TRUE(command.Problem.startsWith(QString::fromUtf8(row.problemStart)))
            << command.Problem.toStdString();
    else
        EXPECT_TRUE(command.Problem.isEmpty());
}

// The rows set the order of precedence: help beats version, and version beats a wrong option or a
// folder. After "--", every argument is a folder, even one that starts with a dash or spells an
// option. A relative folder is kept as typed, and an empty name is refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTable,
    ::testing::Values(
        CommandRow{"nothing: the current folder", {}, TAction::Run, {}, ""},
        CommandRow{"a folder", {"/obras/usina"}, TAction::Run, "/obras/usina", ""},
        CommandRow{"a relative folder", {"usina"}, TAction::Run, "usina", ""},
        CommandRow{"help", {"--help"}, TAction::Help, {}, ""},
        CommandRow{"short help", {"-h"}, TAction::Help, {}, ""},
        CommandRow{"version", {"--version"}, TAction::Version, {}, ""},
        CommandRow{"help wins over a folder", {"usina", "--help"}, TAction::Help, {}, ""},
        CommandRow{"help wins over version", {"--version", "--help"}, TAction::Help, {}, ""},
        CommandRow{"version wins over a wrong option", {"--cor", "--version"}, TAction::Version, {}, ""},
        CommandRow{
            "after the end of options a dash starts a folder", {"--", "-usina"}, TAction::Run, "-usina", ""},
        CommandRow{"after the end of options help is a folder", {"--", "--help"}, TAction::Run, "--help", ""},
        CommandRow{"an unknown option", {"--cor"}, TAction::Refused, {}, "opção desconhecida: --cor"},
        CommandRow{"two folders", {"a", "b"}, TAction::Refused, {}, "só uma pasta"},
        CommandRow{"an empty folder name", {""}, TAction::Refused, {}, "o nome da pasta"}),
    commandRowName);

// The help text starts with the usage line, names the options and a map file, and ends in a
// newline. The version text is built from DIVARE_VERSION.
TEST(CommandLineTexts, HelpShowsTheUseAndTheOptionsAndVersionTheNumber) {
    const QString help = HelpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Uso: Divare [PASTA-DA-OBRA]\n")));
    EXPECT_TRUE(help.contains(QStringLiteral("--version")));
    EXPECT_TRUE(help.contains(QStringLiteral("0_ModMaps/DuZUVO.TGA")));
    EXPECT_TRUE(help.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(VersionText(), QStringLiteral("Divare Dinâmico %1\n").arg(QStringLiteral(DIVARE_VERSION)));
}

// The current folder is the process's: each test puts it back.
class SiteFolderTest : public ::testing::Test {
  protected:
    // Puts back the current folder saved before the test, so that later tests do not run in a
    // temporary folder that has since been removed.
    void TearDown() override { QDir::setCurrent(previous_); }
    QTemporaryDir parent_;
    // Saved when the fixture is built, before any test changes the current folder.
    QString previous_ = QDir::currentPath();
};

TEST_F(SiteFolderTest, AFolderThatIsThereBecomesTheCurrentOne) {
    ASSERT_TRUE(QDir(parent_.path()).mkpath(QStringLiteral("usina")));
    const QString site = QDir(parent_.path()).filePath(QStringLiteral("usina"));
    ASSERT_TRUE(QDir::setCurrent(parent_.path()));
    // No problem returned means the folder was entered. The relative name is resolved against the
    // current folder.
    EXPECT_FALSE(EnterSiteFolder(QStringLiteral("usina")).has_value()); // relative to where it started
    // Canonical paths are compared, so a link in the temporary path cannot make the same folder
    // look different.
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(site).canonicalFilePath());
}

TEST_F(SiteFolderTest, AFolderThatIsNotThereGetsTheMissingSceneMessageNamingIt) {
    ASSERT_TRUE(QDir::setCurrent(parent_.path()));
    const QString missing = QDir(parent_.path()).filePath(QStringLiteral("nao-existe"));
    // The message uses \r line breaks and names the missing path in native separators with a
    // trailing separator. The current folder stays where it was.
    const auto problem = EnterSiteFolder(QStringLiteral("nao-existe"));
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(
        problem->startsWith(QStringLiteral("KALDRO INFORMA:\r\rO arquivo da cena 3D não foi encontrado:\r")));
    EXPECT_TRUE(problem->contains(QDir::toNativeSeparators(missing) + QDir::separator()))
        << problem->toStdString();
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
              QFileInfo(parent_.path()).canonicalFilePath());
}

// A plain file where the folder should be is refused, its name appears in the message, and the
// current folder does not change.
TEST_F(SiteFolderTest, AFileInPlaceOfTheFolderIsNotEntered) {
    QFile file(QDir(parent_.path()).filePath(QStringLiteral("usina")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir::setCurrent(parent_.path()));
    const auto problem = EnterSiteFolder(file.fileName());
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->contains(QDir::toNativeSeparators(file.fileName()))) << problem->toStdString();
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
              QFileInfo(parent_.path()).canonicalFilePath());
}

} // namespace
