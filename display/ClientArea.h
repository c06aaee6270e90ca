// ClientArea: the main window's client widget. It shows what its owner paints and reports mouse presses;
// it knows nothing of the game.
#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>

#include "game/GameTypes.h"

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    // Copies a rectangle of the back buffer to the window: that rectangle is repainted from the buffer
    // before the event loop handles anything else.
    void CopyRect(const QRect& rect);

    // While a hold lasts, copied rectangles wait and are repainted together when the last hold ends: one
    // paint and one write to the display for all a tick changed, however many cells that was.
    class Hold {
    public:
        explicit Hold(ClientArea& area);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ClientArea& area;
    };

    std::function<void(QPainter&)> onPaint;
    std::function<void(MouseButton)> onMouseDown;
    std::function<void(const QPoint& globalPos)> onContextMenu;
    // Tests watch which rectangles reached the window through this.
    std::function<void(const QRect&)> copyObserver;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void repaintNow(const QRegion& region);

    bool painting = false;
    int holds = 0;
    QRegion held;
};
