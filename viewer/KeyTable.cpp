/*
 * Holds the fixed key table and looks presses up in it: KeyDown and KeyTyped build a press,
 * KeyRowFor finds the first matching row and applies its menu, load and auto-repeat gates, and
 * KeyText and ApplyKeyStep read the same rows.
 */
#include "KeyTable.h"

#include <QKeySequence>

namespace {

using enum TKeyAction;
using enum TCameraStep;
constexpr TKeyWhen kAlways = TKeyWhen::Always;
constexpr TKeyWhen kLoaded = TKeyWhen::OnceLoaded;
constexpr TKeyWhen kOnce = TKeyWhen::OncePerPress;

// Camera rows act always, outside menus, and carry the step passed on to ApplyCameraStep.
constexpr TKeyRow camera(int key, TCameraStep step) {
    return {key, CameraStep, kAlways, false, false, step};
}
constexpr TKeyRow key(int key, TKeyAction action, TKeyWhen when, bool inMenus = false) {
    return {key, action, when, inMenus, false, Up};
}
// Typed rows need the scene loaded; their Step is left at Up and is read only for CameraStep rows.
constexpr TKeyRow typed(char character, TKeyAction action) {
    return {character, action, kLoaded, false, true, Up};
}

// A letter's key code is its upper-case character whatever the case and modifiers.
constexpr TKeyRow kRows[] = {
    camera(Qt::Key_W, Up),
    camera(Qt::Key_X, Down),
    camera(Qt::Key_A, Left),
    camera(Qt::Key_D, Right),
    camera(Qt::Key_K, ZoomIn),
    camera(Qt::Key_L, ZoomOut),
    camera(Qt::Key_Q, PitchDown),
    camera(Qt::Key_E, PitchUp),
    camera(Qt::Key_Z, YawLeft),
    camera(Qt::Key_C, YawRight),
    typed('\r', ProjectToggle),
    typed('H', LinesOnToggled),
    key(Qt::Key_PageDown, Avancar, kAlways),
    key(Qt::Key_PageUp, Voltar, kAlways),
    key(Qt::Key_F3, LinhaTempo, kOnce, true),
    key(Qt::Key_F4, Gantt, kOnce, true),
    key(Qt::Key_F5, Diario, kAlways, true),
    key(Qt::Key_F6, Decenal, kAlways, true),
    key(Qt::Key_F7, Quinzenal, kAlways, true),
    key(Qt::Key_F8, Mensal, kAlways, true),
    key(Qt::Key_F9, Simulacao4D, kOnce, true),
    key(Qt::Key_F10, Navegador, kAlways, true),
    key(Qt::Key_F11, TelaCheia, kAlways, true),
    key(Qt::Key_F12, Reproduzir, kOnce, true),
};

bool matches(const TKeyRow& row, const TKeyPress& press) {
    if (row.Typed)
        return !press.Typed.isNull() && static_cast<int>(press.Typed.toUpper().unicode()) == row.Key;
    // Key 0 marks a typed press, so it never matches a key row.
    return press.Key != 0 && press.Key == row.Key;
}

} // namespace

std::span<const TKeyRow> KeyRows() {
    return kRows;
}

TKeyPress KeyDown(int key, bool loaded, bool autoRepeat, bool menuOpen) {
    TKeyPress press;
    press.Key = key;
    press.Loaded = loaded;
    press.AutoRepeat = autoRepeat;
    press.MenuOpen = menuOpen;
    return press;
}

TKeyPress KeyTyped(QChar character, bool loaded) {
    TKeyPress press;
    press.Typed = character;
    press.Loaded = loaded;
    return press;
}

const TKeyRow* KeyRowFor(const TKeyPress& press) {
    for (const TKeyRow& row : kRows) {
        if (!matches(row, press)) continue;
        // The first match decides: a failing gate returns null rather than trying later rows.
        if (press.MenuOpen && !row.InMenus) return nullptr;
        if (row.When == TKeyWhen::OnceLoaded && !press.Loaded) return nullptr;
        if (row.When == TKeyWhen::OncePerPress && press.AutoRepeat) return nullptr;
        return &row;
    }
    return nullptr;
}

QChar TypedCharacter(int key, const QString& text) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return QLatin1Char('\r');
    return text.size() == 1 ? text.at(0) : QChar();
}

QString KeyText(TKeyAction action) {
    if (action == None) return {};
    // Typed rows are skipped, so ProjectToggle and LinesOnToggled show no key text; otherwise
    // Key_F10, for example, shows as F10.
    for (const TKeyRow& row : kRows)
        if (row.Action == action && !row.Typed) return QKeySequence(row.Key).toString();
    return {};
}

bool ApplyKeyStep(int keyCode, TViewCamera& camera, TNavigationState& steps) {
    // Looked up as a plain key-down, not loaded and not repeating: camera rows pass every gate, so
    // only the key decides.
    const TKeyRow* row = KeyRowFor(KeyDown(keyCode, false, false, false));
    if (row == nullptr || row->Action != CameraStep) return false;
    ApplyCameraStep(row->Step, camera, steps);
    return true;
}
