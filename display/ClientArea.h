// ClientArea: the main window's client widget. It shows what its owner paints and reports mouse presses;
// it knows nothing of the game.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "game/GameTypes.h"

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    // Copies a rectangle of the back buffer to the window. The copy is Qt's update: every rectangle
    // copied while one event is handled (a key, a click, a tick, a menu command) reaches the window in
    // one repaint once that event is done, however many cells it changed.
    void CopyRect(const QRect& rect);
    // Runs `then` once, from the event loop, after the area's first paint: the first frame is out.
    void AfterFirstPaint(std::function<void()> then);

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
    bool painted = false;
    std::vector<std::function<void()>> afterFirstPaint;
};
