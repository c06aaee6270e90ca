// ClientArea: the main window's client widget. It shows the back buffer and hands mouse presses to TSys.
#pragma once

#include <QWidget>
#include <functional>

class TSys;

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(TSys& owner);

    // Copies a rectangle of the back buffer to the window: that rectangle is repainted from the buffer
    // before the event loop handles anything else.
    void CopyRect(const QRect& rect);

    // Tests watch which rectangles reached the window through this.
    std::function<void(const QRect&)> copyObserver;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TSys& owner;
};
