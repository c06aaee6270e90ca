// HelpOpener: hands a file to the desktop's browser without waiting, and says whether that failed.
#pragma once

#include <QString>
#include <functional>

// Checks that the file exists, then starts the desktop's opener (xdg-open) detached, with the path as
// its only argument and no shell in between. Returns false when the file is missing or the opener
// could not be started.
bool OpenDocument(const QString& path);

// Starts the opener for an existing file; true when it started. Tests put their own in its place to
// see what was asked; an empty function restores xdg-open.
using DocumentLauncher = std::function<bool(const QString& path)>;
void SetDocumentLauncher(DocumentLauncher launcher);
