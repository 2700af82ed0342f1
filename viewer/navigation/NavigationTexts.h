// Texts of the navigation controls the user reads.
#pragma once

#include <QString>

// The box of the menu item "Ajuda"; "\r" is a line break.
inline const QString kNavigationHelp =
    QStringLiteral("INFORMAÇÃO PARA NAVEGAÇÃO:\r\r") +
    QStringLiteral("- Botão Esquerdo do Mouse sobre o Divare -> Rotação [Q][R][Z][C]\r") +
    QStringLiteral("- Botão Direito do Mouse sobre o Divare -> Arrasto [A][D][W][X]\r") +
    QStringLiteral("- Botão Central do Mouse sobre o Divare -> Zoom [K][L]\r") +
    QStringLiteral("- Roda do Mouse sobre o Divare -> Zoom [K][L]\r") +
    QStringLiteral("- Clique do Botão Esquerdo sobre um Objeto -> Seleciona o Objeto\r") +
    QStringLiteral("  Na Navegação mantenha pressionado os botões ao clica-los\r\r") +
    QStringLiteral("- Menu Auxiliar -> Botão Direito do Mouse sobre o Divare");
