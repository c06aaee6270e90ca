// Fails the running test when a modal window stays open that no step of the test closes: the window's
// own exec() would otherwise hold the test until CTest's time-out.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

class ModalWatchdog {
public:
    explicit ModalWatchdog(int patienceMs = 3000) : patience(patienceMs) {
        check.setInterval(100);
        QObject::connect(&check, &QTimer::timeout, [this] { look(); });
        check.start();
    }

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != watched) {
            watched = modal;
            since.start();
            return;
        }
        if (modal == nullptr || since.elapsed() < patience) {
            return;
        }
        ADD_FAILURE() << "a modal window nobody expected stayed open: \""
                      << modal->windowTitle().toStdString() << "\"";
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        watched = nullptr;
    }

    int patience;
    QTimer check;
    QPointer<QWidget> watched;
    QElapsedTimer since;
};
