// FrameExtents: the size a window will have with the frame its window manager puts around it.
#pragma once

#include <QSize>

class QWidget;

// The outer size of a window that is not shown yet. Qt learns the frame only once the window is
// mapped, so on X11 the window manager is asked for it beforehand (_NET_REQUEST_FRAME_EXTENTS), when
// one runs that answers. Elsewhere, or without an answer, the window's size as Qt knows it.
QSize OuterSizeBeforeShow(QWidget& window);
