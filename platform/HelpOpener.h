// HelpOpener: hands a file to the desktop's browser without waiting, and says when that failed.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// Hands an existing file to the desktop's opener (xdg-open) with the path as its only argument and no
// shell in between, and returns at once. `decided` runs once, on this thread, with the verdict: false at
// once, before anything is started, when the file or the opener is missing (no xdg-open on PATH); later,
// from the event loop, false when the opener cannot be started or ends with an error (xdg-open's status 3:
// no program for the file) within the grace period, true when it ends well or is still running after the
// grace period (it is the browser itself). Never once context is gone.
void OpenDocument(const QString& path, QObject* context, std::function<void(bool opened)> decided);

// Tests run their own opener in place of xdg-open: a program and its first arguments, the path
// appended, with a grace period of their own. RestoreDocumentOpener brings back xdg-open.
void SetDocumentOpener(const QString& program, const QStringList& arguments, std::chrono::milliseconds grace);
void RestoreDocumentOpener();
