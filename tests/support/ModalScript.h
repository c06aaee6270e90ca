// Steps through the modal windows a test opens, in order: each window that shows gets the next step.
// A dialog's exec() blocks the test, so the steps run from the event loop inside it. A modal window no
// step is left for fails the test after a few seconds and is closed, instead of holding the test until
// CTest's time-out; a step whose window never opened fails it too.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

class ModalScript : public QObject {
public:
    explicit ModalScript(int patienceMs = 3000) : patience(patienceMs) {
        qApp->installEventFilter(this);
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] { look(); });
        poll.start();
    }
    ~ModalScript() override {
        qApp->removeEventFilter(this);
        if (!steps.empty()) {
            ADD_FAILURE() << steps.size() << " expected modal window(s) never opened";
        }
    }

    // `step` handles the next modal window that shows.
    void Then(std::function<void(QWidget*)> step) { steps.push_back(std::move(step)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window != nullptr && window->isWindow() && window->windowModality() != Qt::NonModal) {
                shown.push_back(window);
            }
        }
        return false;
    }

private:
    void look() {
        while (!shown.empty() && (shown.front().isNull() || !shown.front()->isVisible())) {
            shown.pop_front();
            waiting = false;
        }
        if (shown.empty()) {
            return;
        }
        QWidget* window = shown.front();
        if (!steps.empty()) {
            shown.pop_front();
            waiting = false;
            const auto step = std::move(steps.front());
            steps.pop_front();
            step(window);
            return;
        }
        if (!waiting) {
            waiting = true;
            since.start();
        } else if (since.elapsed() > patience) {
            ADD_FAILURE() << "a modal window nobody expected stayed open: \""
                          << window->windowTitle().toStdString() << "\"";
            shown.pop_front();
            waiting = false;
            if (auto* dialog = qobject_cast<QDialog*>(window)) {
                dialog->reject();
            } else {
                window->close();
            }
        }
    }

    int patience;
    QTimer poll;
    std::deque<QPointer<QWidget>> shown;
    std::deque<std::function<void(QWidget*)>> steps;
    bool waiting = false;
    QElapsedTimer since;
};
