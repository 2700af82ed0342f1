// The key table: which key runs which action, and when it may.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <optional>
#include <set>

#include "CaseName.h"
#include "KeyTable.h"

namespace {

struct KeyCase {
    const char* name;
    TKeyPress press;
    std::optional<TKeyAction> expected;
};

using enum TKeyAction;
constexpr bool kLoaded = true, kNotLoaded = false, kRepeat = true, kFirst = false, kMenu = true,
               kNoMenu = false;

const KeyCase kCases[] = {
    {"CameraKeyBeforeLoading", {Qt::Key_W, kNotLoaded, kFirst, kNoMenu}, CameraStep},
    {"CameraKeyRepeats", {Qt::Key_C, kLoaded, kRepeat, kNoMenu}, CameraStep},
    {"OtherLetterNothing", {Qt::Key_B, kLoaded, kFirst, kNoMenu}, std::nullopt},
    {"ReturnOnceLoaded", {Qt::Key_Return, kLoaded, kFirst, kNoMenu}, ProjectToggle},
    {"EnterOnceLoaded", {Qt::Key_Enter, kLoaded, kFirst, kNoMenu}, ProjectToggle},
    {"ReturnBeforeLoadingNothing", {Qt::Key_Return, kNotLoaded, kFirst, kNoMenu}, std::nullopt},
    {"HOnceLoaded", {Qt::Key_H, kLoaded, kFirst, kNoMenu}, LinesOnToggled},
    {"HBeforeLoadingNothing", {Qt::Key_H, kNotLoaded, kFirst, kNoMenu}, std::nullopt},
    {"PageDownBeforeLoading", {Qt::Key_PageDown, kNotLoaded, kFirst, kNoMenu}, Avancar},
    {"PageUpRepeats", {Qt::Key_PageUp, kLoaded, kRepeat, kNoMenu}, Voltar},
    {"F5Repeats", {Qt::Key_F5, kLoaded, kRepeat, kNoMenu}, Diario},
    {"F8", {Qt::Key_F8, kLoaded, kFirst, kNoMenu}, Mensal},
    {"F9Once", {Qt::Key_F9, kNotLoaded, kFirst, kNoMenu}, Simulacao4D},
    {"F9RepeatNothing", {Qt::Key_F9, kLoaded, kRepeat, kNoMenu}, std::nullopt},
    {"F10Repeats", {Qt::Key_F10, kLoaded, kRepeat, kNoMenu}, Navegador},
    {"F11", {Qt::Key_F11, kLoaded, kFirst, kNoMenu}, TelaCheia},
    {"F12RepeatNothing", {Qt::Key_F12, kLoaded, kRepeat, kMenu}, std::nullopt},
    // With a menu open only the function keys act; the others stay the menu's.
    {"F6InAMenu", {Qt::Key_F6, kLoaded, kFirst, kMenu}, Decenal},
    {"F10InAMenu", {Qt::Key_F10, kLoaded, kFirst, kMenu}, Navegador},
    {"F12InAMenu", {Qt::Key_F12, kNotLoaded, kFirst, kMenu}, Reproduzir},
    {"CameraKeyInAMenuNothing", {Qt::Key_W, kLoaded, kFirst, kMenu}, std::nullopt},
    {"PageDownInAMenuNothing", {Qt::Key_PageDown, kLoaded, kFirst, kMenu}, std::nullopt},
    {"ReturnInAMenuNothing", {Qt::Key_Return, kLoaded, kFirst, kMenu}, std::nullopt},
    {"F4Nothing", {Qt::Key_F4, kLoaded, kFirst, kMenu}, std::nullopt},
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, PressRunsItsActionWhenAllowed) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(KeyActionFor(c.press), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeyCase>& row) {
                             return CaseName(row.param.name, row.index);
                         });

// One row per key: a key cannot mean two things, so it fires once.
TEST(KeyTableRows, EveryKeyHasOneRow) {
    std::set<int> keys;
    for (const TKeyRow& row : KeyRows())
        EXPECT_TRUE(keys.insert(row.Key).second) << QKeySequence(row.Key).toString().toStdString();
}

TEST(KeyTableRows, MenusShowTheKeyOfTheirAction) {
    EXPECT_EQ(KeyText(Navegador), QStringLiteral("F10"));
    EXPECT_EQ(KeyText(TelaCheia), QStringLiteral("F11"));
    EXPECT_EQ(KeyText(Avancar), QStringLiteral("PgDown"));
    EXPECT_EQ(KeyText(Voltar), QStringLiteral("PgUp"));
    EXPECT_EQ(KeyText(Reproduzir), QStringLiteral("F12"));
    EXPECT_EQ(KeyText(None), QString());
}

} // namespace
