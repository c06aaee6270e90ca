// StartUp: what the start does beyond the designed steps, only so that the first frame comes sooner and
// the game holds less memory. Each trick is kept for a figure that bench/measure remakes (see
// docs/performance.md); VORNIDEL_START_WITHOUT, a comma-separated list of their names, turns tricks off
// so that their figures can be taken.
//   heap      one heap for every thread, and what the start freed given back after the first frame
//   fonts     the font configuration read on a thread of its own while the display is connected
//   effects   the effects read and prepared on a thread of their own meanwhile
//   icon      the menu bar's overflow icon fetched when first drawn (see DeferredIconStyle)
//   controls  the dialogs' controls made when first used or shown, not at start
#pragma once

#include <QProxyStyle>
#include <QString>
#include <memory>
#include <thread>

class EffectsReadAhead;
class ClientArea;
class DialogBase;

class StartUp {
public:
    // Before the application object exists: sets up the heap and starts the helper threads.
    explicit StartUp(const QString& soundFolder);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Once the application object exists: waits for the fonts and sets the application's style.
    void ApplicationMade();
    // The effects being read, for the sound player; null when that trick is off.
    EffectsReadAhead* Effects() const { return effects.get(); }
    // Once a dialog is made: its controls are made now unless they wait for their first use.
    void DialogMade(DialogBase& dialog) const;
    // Gives the heap's free pages back once the window's first frame is out.
    void AfterFirstFrame(ClientArea& window) const;

    // Whether a trick is on under this environment's VORNIDEL_START_WITHOUT.
    static bool On(const char* trick);

private:
    std::unique_ptr<EffectsReadAhead> effects;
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
