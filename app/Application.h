// Application: the Qt application, with the default handler for our platform's exceptions.
#pragma once

#include <QApplication>

class IniFileError;

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Delivers an event; a IniFileError escaping a handler is shown in a box and the loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an exception's message in a box captioned with the game's title.
void ShowException(const IniFileError& error);
