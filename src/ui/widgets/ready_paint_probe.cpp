#include "ui/widgets/ready_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace quorvel::ui {

namespace {

// Watches every widget's paint: a window whose children cover it (a browser view) never
// paints itself, only its children do.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            // The paint runs and the window's pixels are handed to the display in this same
            // pass of the event loop; the next pass comes after them.
            QTimer::singleShot(0, this, &PaintWatcher::printAndQuit);
        }
        return false;
    }

private:
    void printAndQuit() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
        std::printf("%lld.%06lld %dx%d\n", static_cast<long long>(micros / 1000000),
                    static_cast<long long>(micros % 1000000), window_->width(), window_->height());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget* window_;
    bool seen_ = false;
};

} // namespace

bool readyPaintRequested() {
    return qEnvironmentVariableIntValue("QUORVEL_PRINT_READY_PAINT") == 1;
}

void printReadyPaintAndQuit(QWidget* window) {
    QCoreApplication::instance()->installEventFilter(new PaintWatcher(window));
    window->update();
}

} // namespace quorvel::ui
