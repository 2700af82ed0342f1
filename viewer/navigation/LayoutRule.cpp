/*
 * Plain rules for the full-screen toggle, the navigator caption and the navigator drag, each
 * returning new values for the caller to apply.
 */
#include "navigation/LayoutRule.h"

#include <algorithm>

TWindowModeStep WindowModeToggle(bool fullScreen) {
    if (!fullScreen) return {true, QStringLiteral("Modo Tela: Normal"), true};
    return {false, QStringLiteral("Modo Tela: FullScreen"), false};
}

QString NavigatorItemCaption(bool visible) {
    return visible ? QStringLiteral("Esconde Navegador") : QStringLiteral("Mostra Navegador");
}

namespace {

int moved(int edge, int from, int to) {
    // Left 100, press at 10 and release at 40 gives 130; the difference is taken in 64 bits before
    // the clamp.
    const long long next = static_cast<long long>(edge) + (static_cast<long long>(to) - from);
    return static_cast<int>(std::clamp<long long>(next, -kNavigatorReach, kNavigatorReach));
}

} // namespace

TNavigatorPlace NavigatorRelease(TNavigatorPlace place, int x, int y) {
    if (x == place.DragX && y == place.DragY) return place;
    return {moved(place.Left, place.DragX, x), moved(place.Top, place.DragY, y), x, y};
}
