// ClientArea: paint through the owner's hook; hand mouse presses and the pop-up request on.
#include "display/ClientArea.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "display/Geometry.h"

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(ClientWidth, ClientHeight);
    // The back buffer covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ClientArea::CopyRect(const QRect& rect) {
    if (copyObserver) {
        copyObserver(rect);
    }
    if (holds > 0) {
        held += rect;
        return;
    }
    repaintNow(rect);
}

void ClientArea::repaintNow(const QRegion& region) {
    // Painted at once rather than at the next turn of the event loop: a tick then costs one wake-up of
    // the game's thread instead of two. Inside a paint, Qt allows only a later update.
    if (painting) {
        update(region);
    } else {
        repaint(region);
    }
}

ClientArea::Hold::Hold(ClientArea& area_) : area(area_) {
    ++area.holds;
}

ClientArea::Hold::~Hold() {
    if (--area.holds == 0 && !area.held.isEmpty()) {
        const QRegion region = std::exchange(area.held, QRegion());
        area.repaintNow(region);
    }
}

void ClientArea::paintEvent(QPaintEvent*) {
    if (onPaint) {
        painting = true;
        QPainter window(this);
        onPaint(window);
        painting = false;
    }
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (!onMouseDown) {
        return;
    }
    switch (event->button()) {
    case Qt::LeftButton:
        onMouseDown(mbLeft);
        break;
    case Qt::RightButton:
        onMouseDown(mbRight);
        break;
    case Qt::MiddleButton:
        onMouseDown(mbMiddle);
        break;
    default:
        break;
    }
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event) {
    if (onContextMenu) {
        onContextMenu(event->globalPos());
    }
}
