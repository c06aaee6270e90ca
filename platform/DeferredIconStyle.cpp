// DeferredIconStyle: an icon engine that asks the style for the real icon the first time it is drawn.
#include "platform/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPointer>

namespace {

// Stands in for an icon until something is asked of it: each drawing or size query goes through
// real(), which fetches the icon from the style once and keeps it.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const DeferredIconStyle* owner, QStyle::StandardPixmap asked) : style(owner), which(asked) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return real().availableSizes(mode, state);
    }

    // A copy takes the fetched icon and the flag along; one cloned before the first use does its
    // own fetch later.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    QIcon real() {
        if (!loaded) {
            // Set before the style is checked, so a style already gone is not looked for again.
            loaded = true;
            if (style != nullptr) {
                icon = style->loadedIcon(which);
            }
        }
        return icon;
    }

    QPointer<const DeferredIconStyle> style; // a style replaced meanwhile leaves the icon empty
    QStyle::StandardPixmap which;
    bool loaded = false;
    QIcon icon;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        return QIcon(new DeferredIcon(this, icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

QIcon DeferredIconStyle::loadedIcon(StandardPixmap icon) const {
    // Names the base class on purpose: the override would answer an extension button with another
    // DeferredIcon, whose drawing would defer again without end.
    return QProxyStyle::standardIcon(icon);
}
