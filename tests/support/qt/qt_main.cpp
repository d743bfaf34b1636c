// SPDX-License-Identifier: MIT
// Runs a GoogleTest suite inside the component layer's application, on Qt's
// offscreen platform unless another one is asked for, and in the locale that
// TEST_LOCALE names, C.UTF-8 by default: Qt's own texts then do not follow
// the machine's language.
#include "vcl/TApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A modal window that no test expects would block the suite until CTest gives
// up on it; this fails the running test after a few seconds and closes it.
class UnexpectedModalGuard
{
public:
    UnexpectedModalGuard()
    {
        timer_.setInterval(250);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
        timer_.start();
    }

private:
    void Check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            seen_ = nullptr;
            return;
        }
        if (modal != seen_) {
            seen_ = modal;
            open_.start();
            return;
        }
        if (open_.elapsed() < 3000)
            return;
        ADD_FAILURE() << "a modal window stayed open for 3 s: \"" << modal->windowTitle().toStdString() << '"';
        modal->close();
        seen_ = nullptr;
    }

    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer open_;
};

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* locale = std::getenv("TEST_LOCALE");
    setenv("LC_ALL", locale ? locale : "C.UTF-8", 1);
    setenv("LANG", locale ? locale : "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    testing::InitGoogleTest(&argc, argv);
    TApplication application;
    Application->Initialize(argc, argv);
    // A text cursor that does not blink is in the same state in every picture.
    QApplication::setCursorFlashTime(0);
    UnexpectedModalGuard guard;
    return RUN_ALL_TESTS();
}
