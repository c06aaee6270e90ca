// ClientArea: paint through the owner's hook; hand mouse presses and the pop-up request on.
#include "display/ClientArea.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "display/Geometry.h"

// Keeps no picture of its own: paintEvent lends a painter to the owner's onPaint hook, CopyRect
// only asks for such a repaint, and presses and menu requests go to hooks that may be left empty.
// Callbacks given to AfterFirstPaint wait in a list until the first paint has run.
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
    update(rect);
}

void ClientArea::AfterFirstPaint(std::function<void()> then) {
    if (painted) {
        // Even when the area is already painted the callback goes through the event loop, so it
        // never runs inside this call; a widget destroyed first takes the pending callback with
        // it.
        QTimer::singleShot(0, this, std::move(then));
    } else {
        afterFirstPaint.push_back(std::move(then));
    }
}

void ClientArea::paintEvent(QPaintEvent*) {
    if (onPaint) {
        QPainter window(this);
        onPaint(window);
    }
    if (!painted) {
        painted = true;
        for (auto& then : afterFirstPaint) {
            QTimer::singleShot(0, this, std::move(then));
        }
        afterFirstPaint.clear();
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
