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
    TFGrafico3DD* w = &window;
    auto* standIn = new QFrame(w);
    standIn->setObjectName(QStringLiteral("Panel1StandIn"));
    standIn->setGeometry(w->Panel1->geometry());
    standIn->setStyleSheet(QStringLiteral("#Panel1StandIn { background: black; }"));
    standIn->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(standIn, &QWidget::customContextMenuRequested, w,
                     [w, standIn](const QPoint& pos) { w->PopupMenu1->popup(standIn->mapToGlobal(pos)); });
    QLabel* caption = CreatePanelCaption(standIn);
    caption->setText(kPanelCaption);
    caption->setObjectName(QStringLiteral("Panel1StandInCaption"));
    caption->setGeometry(standIn->rect());
    const bool navigatorHidden = w->Panel2->isHidden();
    w->Panel2->setParent(standIn);
    w->Panel2->setVisible(!navigatorHidden);
    standIn->stackUnder(w->Panel_Inf);
    w->Panel1->hide();
    w->Panel1->setParent(nullptr);
    return standIn;
}
