// ClientArea: paint by copying the back buffer; forward mouse presses and the pop-up menu.
#include "display/ClientArea.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "app/AppInfo.h"
#include "app/TSys.h"

ClientArea::ClientArea(TSys& owner_) : QWidget(&owner_), owner(owner_) {
    setFixedSize(ClientWidth, ClientHeight);
    // The back buffer covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ClientArea::CopyRect(const QRect& rect) {
    if (copyObserver) {
        copyObserver(rect);
    }
    update(rect);
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter window(this);
    owner.FormPaint(window);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton:
        owner.FormMouseDown(mbLeft);
        break;
    case Qt::RightButton:
        owner.FormMouseDown(mbRight);
        break;
    case Qt::MiddleButton:
        owner.FormMouseDown(mbMiddle);
        break;
    default:
        break;
    }
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event) {
    owner.PopupMenu->popup(event->globalPos());
}
