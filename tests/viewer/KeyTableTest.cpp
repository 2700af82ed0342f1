// The key table: which key or typed character runs which action, and when it may.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <optional>
#include <set>

#include "CaseName.h"
#include "KeyTable.h"

namespace {

using enum TKeyAction;
// Named flags so each case reads as words; down() takes them in the order loaded, auto-repeat,
// menu open.
constexpr bool kLoaded = true, kNotLoaded = false, kRepeat = true, kFirst = false, kMenu = true,
               kNoMenu = false;

// Builds a key-down press through KeyDown. The cases only check which table row, if any, that
// press matches.
TKeyPress down(int key, bool loaded, bool autoRepeat, bool menuOpen) {
    return KeyDown(key, loaded, autoRepeat, menuOpen);
}

// Builds a press for a typed character. Enter and H are matched this way rather than by key code,
// so Ctrl+M and Ctrl+H reach the table as the characters they type.
TKeyPress typed(char16_t character, bool loaded) {
    return KeyTyped(QChar(character), loaded);
}

// One case: a press and the action it should run, or std::nullopt where no row may run it.
struct KeyCase {
    const char* name;
    TKeyPress press;
    std::optional<TKeyAction> expected;
};

// The cases cover each gate a row can have: loaded or not, first press or auto-repeat, menu open
// or not. For example, F9 runs before loading but not on repeat, while F10 runs on repeat and in a
// menu.
const KeyCase kCases[] = {
    {"CameraKeyBeforeLoading", down(Qt::Key_W, kNotLoaded, kFirst, kNoMenu), CameraStep},
    {"CameraKeyRepeats", down(Qt::Key_C, kLoaded, kRepeat, kNoMenu), CameraStep},
    {"OtherLetterNothing", down(Qt::Key_B, kLoaded, kFirst, kNoMenu), std::nullopt},
    {"HKeyItselfNothing", down(Qt::Key_H, kLoaded, kFirst, kNoMenu), std::nullopt},
    {"ReturnKeyItselfNothing", down(Qt::Key_Return, kLoaded, kFirst, kNoMenu), std::nullopt},
    // Enter and H act on the character typed: Ctrl+M types a carriage return, Ctrl+H a backspace.
    {"EnterTypedOnceLoaded", typed(u'\r', kLoaded), ProjectToggle},
    {"EnterTypedBeforeLoadingNothing", typed(u'\r', kNotLoaded), std::nullopt},
    {"UpperHTyped", typed(u'H', kLoaded), LinesOnToggled},
    {"LowerHTyped", typed(u'h', kLoaded), LinesOnToggled},
    {"HTypedBeforeLoadingNothing", typed(u'h', kNotLoaded), std::nullopt},
    {"CtrlHTypesABackspaceNothing", typed(u'\b', kLoaded), std::nullopt},
    {"WTypedIsNoCameraStep", typed(u'w', kLoaded), std::nullopt},
    {"PageDownBeforeLoading", down(Qt::Key_PageDown, kNotLoaded, kFirst, kNoMenu), Avancar},
    {"PageUpRepeats", down(Qt::Key_PageUp, kLoaded, kRepeat, kNoMenu), Voltar},
    {"F5Repeats", down(Qt::Key_F5, kLoaded, kRepeat, kNoMenu), Diario},
    {"F8", down(Qt::Key_F8, kLoaded, kFirst, kNoMenu), Mensal},
    {"F9BeforeLoading", down(Qt::Key_F9, kNotLoaded, kFirst, kNoMenu), Simulacao4D},
    {"F9RepeatNothing", down(Qt::Key_F9, kLoaded, kRepeat, kNoMenu), std::nullopt},
    {"F10Repeats", down(Qt::Key_F10, kLoaded, kRepeat, kNoMenu), Navegador},
    {"F11", down(Qt::Key_F11, kLoaded, kFirst, kNoMenu), TelaCheia},
    {"F12RepeatNothing", down(Qt::Key_F12, kLoaded, kRepeat, kMenu), std::nullopt},
    // With a menu open only the function keys act; the others stay the menu's.
    {"F6InAMenu", down(Qt::Key_F6, kLoaded, kFirst, kMenu), Decenal},
    {"F10InAMenu", down(Qt::Key_F10, kLoaded, kFirst, kMenu), Navegador},
    {"F12InAMenu", down(Qt::Key_F12, kNotLoaded, kFirst, kMenu), Reproduzir},
    {"CameraKeyInAMenuNothing", down(Qt::Key_W, kLoaded, kFirst, kMenu), std::nullopt},
    {"PageDownInAMenuNothing", down(Qt::Key_PageDown, kLoaded, kFirst, kMenu), std::nullopt},
    {"F3InAMenu", down(Qt::Key_F3, kNotLoaded, kFirst, kMenu), LinhaTempo},
    {"F3RepeatNothing", down(Qt::Key_F3, kLoaded, kRepeat, kNoMenu), std::nullopt},
    {"F4", down(Qt::Key_F4, kLoaded, kFirst, kMenu), Gantt},
    {"F2Nothing", down(Qt::Key_F2, kLoaded, kFirst, kMenu), std::nullopt},
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, PressRunsItsActionWhenAllowed) {
    const KeyCase& c = GetParam();
    // KeyRowFor gives null when no row applies.
    const TKeyRow* row = KeyRowFor(c.press);
    // Null and a row are both mapped to an optional, so one comparison covers "nothing" and "this
    // action".
    EXPECT_EQ(row ? std::optional(row->Action) : std::nullopt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeyCase>& row) {
                             // CaseName builds each test's name from the case's name and its
                             // index.
                             return CaseName(row.param.name, row.index);
                         });

// One row per key and one per typed character: a key cannot mean two things, so it fires once.
TEST(KeyTableRows, EveryKeyAndCharacterHasOneRow) {
    // Rows are keyed by the pair (typed, key), so a typed 'h' and the key Qt::Key_H can both have
    // rows. A second row with the same pair makes insert return false.
    std::set<std::pair<bool, int>> keys;
    // The failure message names the key through QKeySequence.
    for (const TKeyRow& row : KeyRows())
        EXPECT_TRUE(keys.insert({row.Typed, row.Key}).second)
            << QKeySequence(row.Key).toString().toStdString();
}

// KeyText gives the label a menu shows beside an action. None has no key and gives an empty
// string.
TEST(KeyTableRows, MenusShowTheKeyOfTheirAction) {
    EXPECT_EQ(KeyText(Navegador), QStringLiteral("F10"));
    EXPECT_EQ(KeyText(TelaCheia), QStringLiteral("F11"));
    EXPECT_EQ(KeyText(Avancar), QStringLiteral("PgDown"));
    EXPECT_EQ(KeyText(Voltar), QStringLiteral("PgUp"));
    EXPECT_EQ(KeyText(Reproduzir), QStringLiteral("F12"));
    EXPECT_EQ(KeyText(Simulacao4D), QStringLiteral("F9"));
    EXPECT_EQ(KeyText(Diario), QStringLiteral("F5"));
    EXPECT_EQ(KeyText(Mensal), QStringLiteral("F8"));
    EXPECT_EQ(KeyText(LinhaTempo), QStringLiteral("F3"));
    EXPECT_EQ(KeyText(Gantt), QStringLiteral("F4"));
    EXPECT_EQ(KeyText(None), QString());
}

TEST(KeyTableRows, ReturnAndEnterTypeACarriageReturn) {
    // TypedCharacter takes the key and the event's text. Return yields a carriage return even when
    // the text is empty, and so does Enter.
    EXPECT_EQ(TypedCharacter(Qt::Key_Return, QString()), QChar(u'\r'));
    EXPECT_EQ(TypedCharacter(Qt::Key_Enter, QStringLiteral("\r")), QChar(u'\r'));
    EXPECT_EQ(TypedCharacter(Qt::Key_H, QStringLiteral("h")), QChar(u'h'));
    // Ctrl+H gives the text "\x08", a backspace, which the table ignores.
    EXPECT_EQ(TypedCharacter(Qt::Key_H, QStringLiteral("\x08")), QChar(u'\b')); // Ctrl+H
    // A key that types nothing, such as F1 with empty text, gives a null QChar.
    EXPECT_TRUE(TypedCharacter(Qt::Key_F1, QString()).isNull());
}

} // namespace
