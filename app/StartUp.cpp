// StartUp: the start's tricks, each switched by its name.
#include "app/StartUp.h"

#include <QApplication>
#include <QByteArrayList>
#include <QIconEngine>
#include <QPointer>
#include <fontconfig/fontconfig.h>

#include "dialogs/DialogBase.h"

// Moves slow work out of the start's way, each piece behind On, which compares whole names:
// "fonts,icon" turns off both, but "fonts, icon" leaves icon on because of the space. The
// constructor's font thread is joined by ApplicationMade, which then installs the style. That
// style hands out a DeferredIcon, which calls back to LoadedIcon when it is first drawn or
// measured.
bool StartUp::On(const char* trick) {
    return !qgetenv("VORNIDEL_START_WITHOUT").split(',').contains(QByteArray(trick));
}

StartUp::StartUp() {
    if (On("fonts")) {
        // fontconfig's own start, which Qt's font database calls first and which returns at once when
        // the configuration is already loaded: the menu bar's first measure would otherwise wait for it.
        fonts = std::thread([] { FcInit(); });
    }
}

StartUp::~StartUp() {
    // Still joinable only if ApplicationMade has not joined it; destroying a joinable std::thread
    // would end the process.
    if (fonts.joinable()) {
        fonts.join();
    }
}

void StartUp::ApplicationMade() {
    if (fonts.joinable()) {
        fonts.join();
    }
    if (On("icon")) {
        // QApplication takes ownership of the style.
        QApplication::setStyle(new DeferredIconStyle);
    }
}

void StartUp::DialogMade(DialogBase& dialog) const {
    if (!On("controls")) {
        dialog.CreateControls();
    }
}

namespace {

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

    // A copy made after loading carries the icon along; one made earlier loads its own.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    QIcon real() {
        if (!loaded) {
            // Set before the attempt, so an empty result or a vanished style is not tried again at
            // each paint.
            loaded = true;
            if (style != nullptr) {
                icon = style->LoadedIcon(which);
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
        // The QIcon owns the engine and deletes it.
        return QIcon(new DeferredIcon(this, icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

QIcon DeferredIconStyle::LoadedIcon(StandardPixmap icon) const {
    // Names the base class on purpose: the virtual standardIcon would return another DeferredIcon,
    // whose drawing would come back here without end.
    return QProxyStyle::standardIcon(icon);
}
