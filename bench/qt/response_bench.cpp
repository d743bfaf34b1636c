// SPDX-License-Identifier: MIT
// Response of the main window: the time from a click's press event on a
// button to the end of the repaint that its handler causes, measured in
// process on Qt's offscreen platform.
#include "tests/support/qt/QtObjects.h"
#include "ui/Unit1.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Between clicks `vary` changes an input, so every click has something new to paint.
std::vector<double> MeasureClicks(TButton* button, const std::function<void(int)>& vary, int clicks)
{
    std::vector<double> microseconds;
    for (int i = 0; i < clicks; ++i) {
        vary(i);
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
        QApplication::processEvents();
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    return microseconds;
}

void Report(const char* what, const std::vector<double>& sorted)
{
    const auto at = [&](double fraction) { return sorted[static_cast<std::size_t>(fraction * (sorted.size() - 1))]; };
    std::printf("%-28s median %7.1f us   p90 %7.1f us   min %7.1f us   max %8.1f us   target median < 1000 us: %s\n",
                what, at(0.5), at(0.9), sorted.front(), sorted.back(), at(0.5) < 1000 ? "within" : "ABOVE");
}

// From the click on «Подтвердить» to the error box on the screen, for a count
// text as long as a user can put into the box.
std::vector<double> MeasureErrorBox(int runs)
{
    Form1->Edit1->SetText(String(TEdit::UserTextLimit, 'w'));
    std::vector<double> milliseconds;
    Clock::time_point start;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        box->done(QMessageBox::Ok);
    });
    watcher.start();
    for (int i = 0; i < runs; ++i) {
        QApplication::processEvents();
        start = Clock::now();
        QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    return milliseconds;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application;
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    Form1->Show();
    if (!QTest::qWaitForWindowExposed(WindowOf(*Form1)))
        return 1;

    const int clicks = 2000;
    WidgetOf(*Form1->CheckBox1)->setFocus();
    const auto training = MeasureClicks(
        Form1->Button2, [](int i) { Form1->Edit2->SetText(i % 2 ? "Крылья" : "Перья"); }, clicks);
    const auto expertise = MeasureClicks(
        Form1->Button4, [](int i) { Form1->Edit13->SetText(i % 2 ? "Label6" : "0"); }, clicks);

    std::printf("response, %d clicks each, press to end of repaint (offscreen)\n", clicks);
    Report("training (Button2Click)", training);
    Report("expertise (Button4Click)", expertise);

    const auto errorBox = MeasureErrorBox(20);
    std::printf("%-28s median %7.1f ms   max %7.1f ms   target max < 1000 ms: %s\n", "error box, 200000 characters",
                errorBox[errorBox.size() / 2], errorBox.back(), errorBox.back() < 1000 ? "within" : "ABOVE");
    return 0;
}
