// HelpOpener: hands a file to the desktop's browser without waiting, and says when that failed.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// Hands an existing file to the desktop's opener (xdg-open) with the path as its only argument and no
// shell in between, and returns at once. `failed` runs on this thread when the file is missing (at
// once), when the opener cannot be started, or when it ends with an error (xdg-open's status 3: no
// program for the file) within the grace period; never once context is gone. An opener still running
// after the grace period is the browser itself: that is success.
void OpenDocument(const QString& path, QObject* context, std::function<void()> failed);

// Tests run their own opener in place of xdg-open: a program and its first arguments, the path
// appended, with a grace period of their own. RestoreDocumentOpener brings back xdg-open.
void SetDocumentOpener(const QString& program, const QStringList& arguments, std::chrono::milliseconds grace);
void RestoreDocumentOpener();
