// DeferredIconStyle: the desktop's own style, except that the menu bar's overflow button gets its icon
// only when the button is first drawn. Qt's styles read that icon from an image file when the menu bar
// is made, and the first image read loads every image-format plugin installed: about 3 ms and a few
// hundred kilobytes at start for a button a window this wide never shows.
#pragma once

#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle {
public:
    DeferredIconStyle() = default;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // What the desktop's style gives for `icon`, read now.
    QIcon loadedIcon(StandardPixmap icon) const;
};
