/*
 * Probes for OpenGL with a throwaway context in the panel's requested format, and builds the black
 * frame that replaces the render panel, taking over its geometry, context menu and the navigator
 * panel.
 */
#include "NoGlStandIn.h"

#include <QLabel>
#include <QMenu>
#include <QOpenGLContext>

#include "DisplayTexts.h"
#include "RenderPanel.h"
#include "UGrafico3DD.h"

bool OpenGlAvailable() {
    QOpenGLContext probe;
    probe.setFormat(TRenderPanel::RequestedFormat());
    return probe.create();
}

QFrame* ReplaceRenderPanel(TFGrafico3DD& window) {
    auto* standIn = new QFrame(&window);
    standIn->setObjectName(QStringLiteral("Panel1StandIn"));
    standIn->setGeometry(window.Panel1->geometry());
    standIn->setStyleSheet(QStringLiteral("#Panel1StandIn { background: black; }"));
    standIn->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        standIn, &QWidget::customContextMenuRequested, &window,
        [&window, standIn](const QPoint& pos) { window.PopupMenu1->popup(standIn->mapToGlobal(pos)); });
    QLabel* caption = CreatePanelCaption(standIn);
    caption->setText(kPanelCaption);
    caption->setObjectName(QStringLiteral("Panel1StandInCaption"));
    caption->setGeometry(standIn->rect());
    // Panel2's hidden state is read before reparenting, since setParent hides a widget, and
    // restored after.
    const bool navigatorHidden = window.Panel2->isHidden();
    window.Panel2->setParent(standIn);
    window.Panel2->setVisible(!navigatorHidden);
    // Kept below Panel_Inf so that panel stays drawn over it.
    standIn->stackUnder(window.Panel_Inf);
    window.Panel1->hide();
    window.Panel1->setParent(nullptr);
    return standIn;
}
