#include "KeyTable.h"

#include <QKeySequence>

namespace {

using enum TKeyAction;
constexpr TKeyWhen kAlways = TKeyWhen::Always;
constexpr TKeyWhen kLoaded = TKeyWhen::OnceLoaded;
constexpr TKeyWhen kOnce = TKeyWhen::OncePerPress;

// A letter's key code is its upper-case character whatever the case and modifiers, which is what
// ApplyKeyStep reads.
constexpr TKeyRow kRows[] = {
    {Qt::Key_W, CameraStep, kAlways, false},
    {Qt::Key_X, CameraStep, kAlways, false},
    {Qt::Key_A, CameraStep, kAlways, false},
    {Qt::Key_D, CameraStep, kAlways, false},
    {Qt::Key_K, CameraStep, kAlways, false},
    {Qt::Key_L, CameraStep, kAlways, false},
    {Qt::Key_Q, CameraStep, kAlways, false},
    {Qt::Key_E, CameraStep, kAlways, false},
    {Qt::Key_Z, CameraStep, kAlways, false},
    {Qt::Key_C, CameraStep, kAlways, false},
    {Qt::Key_Return, ProjectToggle, kLoaded, false},
    {Qt::Key_Enter, ProjectToggle, kLoaded, false},
    {Qt::Key_H, LinesOnToggled, kLoaded, false},
    {Qt::Key_PageDown, Avancar, kAlways, false},
    {Qt::Key_PageUp, Voltar, kAlways, false},
    {Qt::Key_F5, Diario, kAlways, true},
    {Qt::Key_F6, Decenal, kAlways, true},
    {Qt::Key_F7, Quinzenal, kAlways, true},
    {Qt::Key_F8, Mensal, kAlways, true},
    {Qt::Key_F9, Simulacao4D, kOnce, true},
    {Qt::Key_F10, Navegador, kAlways, true},
    {Qt::Key_F11, TelaCheia, kAlways, true},
    {Qt::Key_F12, Reproduzir, kOnce, true},
};

} // namespace

std::span<const TKeyRow> KeyRows() {
    return kRows;
}

std::optional<TKeyAction> KeyActionFor(const TKeyPress& press) {
    for (const TKeyRow& row : kRows) {
        if (row.Key != press.Key) continue;
        if (press.MenuOpen && !row.InMenus) return std::nullopt;
        if (row.When == TKeyWhen::OnceLoaded && !press.Loaded) return std::nullopt;
        if (row.When == TKeyWhen::OncePerPress && press.AutoRepeat) return std::nullopt;
        return row.Action;
    }
    return std::nullopt;
}

QString KeyText(TKeyAction action) {
    if (action == None) return {};
    for (const TKeyRow& row : kRows)
        if (row.Action == action) return QKeySequence(row.Key).toString();
    return {};
}
