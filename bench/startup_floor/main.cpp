// The floor of the start-up benchmark: the least a Qt program with an embedded browser does
// before its window is ready. It starts the application the way the main program does, shows
// one maximized browser view on about:blank and ends when that page has loaded, which is the
// same moment the main program's benchmark hook ends at.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::loadFinished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    view.load(QUrl(QStringLiteral("about:blank")));
    view.showMaximized();
    return app.exec();
}
