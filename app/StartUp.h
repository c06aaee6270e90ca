// StartUp: what the start does beyond the designed steps, only so that the first frame comes sooner and
// the game holds less memory. Each trick is kept for a figure that bench/measure remakes (see
// docs/performance.md); VORNIDEL_START_WITHOUT, a comma-separated list of their names, turns tricks off
// so that their figures can be taken.
//   fonts     the font configuration read on a thread of its own while the display is connected
//   icon      the menu bar's overflow icon fetched when first drawn (see DeferredIconStyle)
//   controls  the dialogs' controls made when first used or shown, not at start
#pragma once

#include <QProxyStyle>
#include <thread>

class DialogBase;

class StartUp {
public:
    // Before the application object exists: starts the font thread.
    StartUp();
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Once the application object exists: waits for the fonts and sets the application's style.
    void ApplicationMade();
    // Once a dialog is made: its controls are made now unless they wait for their first use.
    void DialogMade(DialogBase& dialog) const;

    // Whether a trick is on under this environment's VORNIDEL_START_WITHOUT.
    static bool On(const char* trick);

private:
    std::thread fonts;
};

// The desktop's own style, except that the menu bar's overflow button gets its icon only when the button
// is first drawn. Qt's styles read that icon from an image file when the menu bar is made, and the first
// image read loads every image-format plugin installed, for a button a window this wide never shows.
class DeferredIconStyle : public QProxyStyle {
public:
    DeferredIconStyle() = default;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // What the desktop's style gives for `icon`, read now.
    QIcon LoadedIcon(StandardPixmap icon) const;
};
