/*
 * Describes the window's context menu as one constant table of TMenuRow values, which
 * PopupMenuRows hands out as a span. Each row names its parent menu, its own menu or action, and
 * its click handler as pointers to members of TFGrafico3DD, so one static table serves any window
 * instance. The helpers item, submenu and separator fill TMenuRow's fields in their declared
 * order. Rows appear in menu order, and each submenu row comes before the items that name it as
 * parent.
 */
#include "navigation/PopupMenuTable.h"

#include "UGrafico3DD.h"

namespace {

using W = TFGrafico3DD;
// Pointer to the window's top-level context menu; rows with this parent sit directly in that menu.
constexpr auto kTop = &W::PopupMenu1;
constexpr auto kNone = TMenuCheck::None;

// Defaults give no shortcut (0), no check mark and tag -1, with the two flags after the tag set to
// false and true. The rows for Pop1c and Ajuda1 are written out in full because each sets one of
// those flags the other way.
constexpr TMenuRow item(QMenu* W::*parent, const char* name, const char* caption, QAction* W::*action,
                        void (W::*click)(), int shortcut = 0, TMenuCheck check = kNone, int tag = -1) {
    return {TMenuKind::Item, parent, name, caption, action, nullptr,
            shortcut,        check,  tag,  false,   true,   click};
}
// A submenu row has no action, shortcut, check or click handler; it only supplies the QMenu member
// its items name as parent.
constexpr TMenuRow submenu(QMenu* W::*parent, const char* name, const char* caption, QMenu* W::*menu) {
    return {TMenuKind::Submenu, parent, name, caption, nullptr, menu, 0, kNone, -1, false, true, nullptr};
}
constexpr TMenuRow separator() {
    // Separators always belong to the top menu and carry empty name and caption.
    return {TMenuKind::Separator, kTop, "", "", nullptr, nullptr, 0, kNone, -1, false, true, nullptr};
}

// Pop1m and ResumonaData1 are connected by the picture export and the report.
const TMenuRow kRows[] = {
    submenu(kTop, "Visual1", "Visualizar", &W::Visual1),
    item(&W::Visual1, "Pop1a", "Esconde Navegador", &W::Pop1a, &W::Pop1aClick, Qt::Key_F10),
    item(&W::Visual1, "Pop1b", "Modo Tela: FullScreen", &W::Pop1b, &W::Pop1bClick, Qt::Key_F11),
    item(kTop, "Pop1e", "Vista Inicial", &W::Pop1e, &W::Pop1eClick),
    submenu(kTop, "Pop1d", "Outras Vistas", &W::Pop1d),
    item(&W::Pop1d, "Pop1d2", "Geral 1 (Montante)", &W::Pop1d2, &W::Pop1d2Click),
    item(&W::Pop1d, "Pop1d3", "Geral 2 (Jusante)", &W::Pop1d3, &W::Pop1d3Click),
    item(&W::Pop1d, "Pop1d4", "Geral 3 (Montante)", &W::Pop1d4, &W::Pop1d4Click),
    separator(),
    item(kTop, "Pop1m", "Salvar Imagem...", &W::Pop1m, nullptr),
    item(kTop, "ResumonaData1", "Relatório...", &W::ResumonaData1, nullptr),
    item(kTop, "Simulacao4D1", "Simulação 4D", &W::Simulacao4D1, &W::Simulacao4D1Click, Qt::Key_F9,
         TMenuCheck::Unchecked),
    item(kTop, "Fantasma1", "Não Iniciados como Fantasma", &W::Fantasma1, &W::Fantasma1Click, 0,
         TMenuCheck::Checked),
    item(kTop, "Reproduzir1", "Reproduzir Cronograma", &W::Reproduzir1, &W::Reproduzir1Click, Qt::Key_F12,
         TMenuCheck::Unchecked),
    item(kTop, "VerificarCronograma1", "Verificar Cronograma...", &W::VerificarCronograma1,
         &W::VerificarCronograma1Click),
    separator(),
    submenu(kTop, "Pop1g", "Cor de Fundo", &W::Pop1g),
    item(&W::Pop1g, "Pop1g1", "Preta", &W::Pop1g1, &W::Pop1g1Click),
    item(&W::Pop1g, "Pop1g2", "Cinza", &W::Pop1g2, &W::Pop1g2Click),
    item(&W::Pop1g, "Pop1g3", "Branca", &W::Pop1g3, &W::Pop1g3Click),
    submenu(kTop, "Pop1k", "Luzes", &W::Pop1k),
    item(&W::Pop1k, "Pop1k1", "Norte", &W::Pop1k1, &W::Pop1k1Click, 0, TMenuCheck::Unchecked, 0),
    item(&W::Pop1k, "Pop1k2", "Sul", &W::Pop1k2, &W::Pop1k2Click, 0, TMenuCheck::Checked, 1),
    item(&W::Pop1k, "Pop1k3", "Leste", &W::Pop1k3, &W::Pop1k3Click, 0, TMenuCheck::Unchecked, 0),
    item(&W::Pop1k, "Pop1k4", "Oeste", &W::Pop1k4, &W::Pop1k4Click, 0, TMenuCheck::Checked, 1),
    item(kTop, "Pop1f", "Acabamento Flat", &W::Pop1f, &W::Pop1fClick, 0, kNone, 0),
    separator(),
    submenu(kTop, "Objetos1", "Objetos", &W::Objetos1),
    item(&W::Objetos1, "Pop1h", "Mostrar Todos", &W::Pop1h, &W::Pop1hClick),
    item(&W::Objetos1, "Pop1i", "Esconder Todos", &W::Pop1i, &W::Pop1iClick),
    item(&W::Objetos1, "Pop1j", "Inverter Todos", &W::Pop1j, &W::Pop1jClick),
    {TMenuKind::Item, &W::Objetos1, "Pop1c", "Des-selecionar Objeto", &W::Pop1c, nullptr, 0, kNone, -1, false,
     false, &W::Pop1cClick},
    separator(),
    {TMenuKind::Item, kTop, "Ajuda1", "Ajuda", &W::Ajuda1, nullptr, 0, kNone, -1, true, true,
     &W::Ajuda1Click},
};

} // namespace

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const TMenuRow> PopupMenuRows() {
    return kRows;
}
