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

// Without OpenGL, a window holding a GL widget (even a hidden one) crashes inside Qt when it is
// first painted. The render panel then leaves the window before it is shown (kept, parentless and
// never shown, so that Panel1 stays valid) and a plain black panel takes its place and its
// children: the window still loads and filters, and says why nothing is drawn.
void TFGrafico3DD::replaceRenderPanel() {
    panelStandIn_ = new QFrame(this);
    panelStandIn_->setObjectName(QStringLiteral("Panel1StandIn"));
    panelStandIn_->setGeometry(Panel1->geometry());
    panelStandIn_->setStyleSheet(QStringLiteral("#Panel1StandIn { background: black; }"));
    panelStandIn_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panelStandIn_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(panelStandIn_->mapToGlobal(pos)); });
    QLabel* caption = CreatePanelCaption(panelStandIn_);
    caption->setText(kPanelCaption);
    caption->setObjectName(QStringLiteral("Panel1StandInCaption"));
    caption->setGeometry(panelStandIn_->rect());
    const bool navigatorHidden = Panel2->isHidden();
    Panel2->setParent(panelStandIn_);
    Panel2->setVisible(!navigatorHidden);
    panelStandIn_->stackUnder(Panel_Inf);
    Panel1->hide();
    Panel1->setParent(nullptr);
}
