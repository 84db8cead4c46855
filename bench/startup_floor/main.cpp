// The floor of the start-up benchmark: the least a Qt program with an embedded browser does
// before its window is ready. It starts the application the way the main program does, shows
// one maximized browser view on about:blank and, once that page has loaded, hands the window to
// the same paint probe the main program's benchmark hook uses (QUORVEL_PRINT_READY_PAINT=1);
// without it, it ends when the page has loaded.
#include "ui/widgets/ready_paint_probe.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    QObject::connect(
        &view, &QWebEngineView::loadFinished, &app,
        [&view] {
            if (quorvel::ui::readyPaintRequested())
                quorvel::ui::printReadyPaintAndQuit(&view);
            else
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    view.load(QUrl(QStringLiteral("about:blank")));
    view.showMaximized();
    return app.exec();
}
