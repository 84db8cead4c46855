// tabsync: the index updater. Started by the main program with no arguments.
#include "tabsync/message_sink.h"
#include "tabsync/updater_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(quorvel::tabsync::kApplicationTitle);
    quorvel::tabsync::MessageBoxSink messages;
    quorvel::tabsync::UpdaterWindow window(messages);
    messages.setParent(&window);
    window.show();
    return application.exec();
}
