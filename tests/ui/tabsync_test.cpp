// The updater's window against a small HTTP server on the loopback interface: what it asks,
// what it shows, and what the data directory holds afterwards.
#include "tabsync/message_sink.h"
#include "tabsync/updater_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace quorvel::tabsync;

namespace {

enum class Delivery {
    Whole,              // the body, then the connection closes
    Truncated,          // half the announced body, then the connection closes
    Stalled,            // half the announced body, then nothing more
    Silent,             // nothing at all, not even the status line
    UnterminatedChunks, // the whole body in chunks without the final empty chunk, then closes
    Trickle,            // one byte every 100 ms
};

// An HTTP/1.1 server that answers each path with a fixed response and records the requests.
class FakeServer : public QObject {
public:
    struct Response {
        QByteArray status; // "200 OK"
        QByteArray headers;
        QByteArray body;
        Delivery delivery = Delivery::Whole;
        bool announceLength = true; // a Content-Length header
    };

    FakeServer() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, &FakeServer::accept);
    }

    quint16 port() const { return server_.serverPort(); }
    void route(const QByteArray& path, const Response& response) { routes_[path] = response; }
    // The head of each request received, in order.
    const QList<QByteArray>& requests() const { return requests_; }
    // Closes every connection still open, ending a stalled body.
    void dropConnections() {
        for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
            socket->abort();
    }
    QList<QByteArray> requestedPaths() const {
        QList<QByteArray> paths;
        for (const QByteArray& request : requests_)
            paths << request.split(' ').value(1);
        return paths;
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = buffer->left(end);
                buffer->clear();
                requests_ << head;
                answer(socket, head.split(' ').value(1));
            });
        }
    }

    void answer(QTcpSocket* socket, const QByteArray& path) {
        const Response response =
            routes_.value(path, Response{"404 Not Found", {}, "not here", Delivery::Whole});
        if (response.delivery == Delivery::Silent)
            return;
        QByteArray bytes = "HTTP/1.1 " + response.status + "\r\n";
        if (response.delivery == Delivery::UnterminatedChunks) {
            bytes += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
            for (qsizetype at = 0; at < response.body.size(); at += 10) {
                const QByteArray chunk = response.body.mid(at, 10);
                bytes += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            socket->write(bytes);
            socket->flush();
            socket->disconnectFromHost();
            return;
        }
        if (response.announceLength)
            bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        bytes += "Connection: close\r\n" + response.headers + "\r\n";
        if (response.delivery == Delivery::Trickle) {
            socket->write(bytes);
            auto* timer = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            connect(timer, &QTimer::timeout, socket, [socket, sent, body = response.body] {
                if (*sent < body.size())
                    socket->write(body.mid((*sent)++, 1));
            });
            timer->start(100);
            return;
        }
        if (response.delivery == Delivery::Whole)
            bytes += response.body;
        else
            bytes += response.body.left(response.body.size() / 2);
        socket->write(bytes);
        socket->flush();
        if (response.delivery != Delivery::Stalled)
            socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, Response> routes_;
    QList<QByteArray> requests_;
};

class RecordedMessages : public MessageSink {
public:
    void showMessage(const QString& text) override { shown << "message: " + text; }
    void information(const QString& text) override { shown << "information: " + text; }
    QStringList shown;
};

// Every entry of a folder, hidden ones included, with the bytes of the files.
QMap<QString, QByteArray> folderContents(const QString& path) {
    QMap<QString, QByteArray> contents;
    const QDir folder(path);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir()) {
            contents[entry.fileName()] = "<dir>";
            continue;
        }
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly))
            contents[entry.fileName()] = file.readAll();
    }
    return contents;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray kPackagePath = "/indicesviduvida/indicesviduvida/package.pk";

const QByteArray kPackageFiles = "viduvida13.tab\r\nM\xEAs\t1\t\r\n\r\n01/1990\t1,25\t\r\n*\r\n"
                                 "lista.tab\r\nok\r\n*\r\n";
const QByteArray kPackage = "Tabelas Quorvel\r\n" + kPackageFiles;
// The same package with a heading that says how many files follow.
const QByteArray kCountedPackage = "Tabelas Quorvel - arquivos: 2\r\n" + kPackageFiles;
// The same tables with a name that would leave the data directory between them.
const QByteArray kPackageWithBadName = "Tabelas Quorvel\r\n"
                                       "viduvida13.tab\r\nnew\r\n*\r\n"
                                       "..\\x.tab\r\nevil\r\n*\r\n"
                                       "lista.tab\r\nok\r\n*\r\n";
// What a captive portal serves with status 200 in place of the package.
const QByteArray kPortalPage = "<html>\r\n<head><title>Login</title></head>\r\n"
                               "<body>Entre na rede</body>\r\n</html>\r\n";

const QString kDone = "message: " + kDownloadDone;
const QString kNotFound = "message: " + kSiteNotFound;
const QString kCancelled = "information: " + kFailureMessage;

QString refused(const QString& why) {
    return kCancelled + "\r" + kPackageRefused.arg(why);
}

} // namespace

class TabsyncTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir roaming_;
    QString data_;
    QMap<QString, QByteArray> before_;

    // A data directory with an earlier package and table, pointed at the given server.
    void prepareDataDirectory(const QByteArray& server) {
        data_ = roaming_.path() + "/Quorvel/viduvida";
        QDir(data_).removeRecursively();
        QVERIFY(QDir().mkpath(data_));
        writeFile(data_ + "/package.pk", "old package\r\nviduvida13.tab\r\nold\r\n*\r\n");
        writeFile(data_ + "/viduvida13.tab", "old\r\n");
        writeFile(data_ + "/font.ini", "[fonte]\r\n");
        writeFile(data_ + "/servidor.ini", "[servidor]\r\nendereco=" + server + "\r\n");
        before_ = folderContents(data_);
    }

    void checkNothingChanged() {
        QCOMPARE(folderContents(data_), before_);
        QCOMPARE(folderContents(roaming_.path() + "/Quorvel"),
                 (QMap<QString, QByteArray>{{"viduvida", "<dir>"}}));
    }

private slots:
    void initTestCase() {
        QVERIFY(roaming_.isValid());
        qputenv("QUORVEL_APPDATA", roaming_.path().toUtf8());
        for (const char* variable : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(variable);
    }

    // The message of an unreachable server names what to check on this system: the network
    // connection, not a browser the system does not have.
    void siteNotFoundNamesTheConnection() {
#ifndef Q_OS_WIN
        QVERIFY(!kSiteNotFound.contains(QStringLiteral("Internet Explorer")));
        QVERIFY(kSiteNotFound.contains(QStringLiteral("conexão de rede")));
#endif
        QVERIFY(kSiteNotFound.startsWith(QStringLiteral("Site não encontrado.")));
    }

    void startDownloadsAndInstalls_data() {
        QTest::addColumn<QByteArray>("rootStatus");
        QTest::addColumn<QByteArray>("packageStatus");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("announceLength");

        const int whole = int(Delivery::Whole);
        QTest::newRow("root 200") << QByteArray("200 OK") << QByteArray("200 OK") << whole
                                  << kPackage << kDone << true;
        QTest::newRow("root 302 counts as reachable")
            << QByteArray("302 Found") << QByteArray("200 OK") << whole << kPackage << kDone
            << true;
        QTest::newRow("root 404") << QByteArray("404 Not Found") << QByteArray("200 OK") << whole
                                  << kPackage << kNotFound << true;
        QTest::newRow("root 301") << QByteArray("301 Moved Permanently") << QByteArray("200 OK")
                                  << whole << kPackage << kNotFound << true;
        QTest::newRow("connection refused")
            << QByteArray() << QByteArray() << whole << kPackage << kNotFound << true;
        QTest::newRow("package 404") << QByteArray("200 OK") << QByteArray("404 Not Found") << whole
                                     << kPackage << kCancelled << true;
        QTest::newRow("package cut short")
            << QByteArray("200 OK") << QByteArray("200 OK") << int(Delivery::Truncated) << kPackage
            << kCancelled << true;
        // A package must hold a table, plain names only, and end where its format ends:
        // otherwise nothing is installed and the user is told why.
        QTest::newRow("heading only") << QByteArray("200 OK") << QByteArray("200 OK") << whole
                                      << QByteArray("Tabelas Quorvel\r\n")
                                      << refused("o pacote não contém nenhuma tabela") << true;
        QTest::newRow("a bad name among good ones")
            << QByteArray("200 OK") << QByteArray("200 OK") << whole << kPackageWithBadName
            << refused("o pacote traz um nome de arquivo não aceito: \"..\\x.tab\"") << true;
        QTest::newRow("a captive portal page")
            << QByteArray("200 OK") << QByteArray("200 OK") << whole << kPortalPage
            << refused("o pacote traz um nome de arquivo não aceito: "
                       "\"<head><title>Login</title></head>\"")
            << true;
        // Without a length only the package's heading can say that nothing is missing.
        const QString noSize = "o servidor não informou o tamanho do pacote e o pacote não diz "
                               "quantos arquivos traz, então não há como saber se ele chegou "
                               "inteiro";
        QTest::newRow("cut exactly after a table without a length")
            << QByteArray("200 OK") << QByteArray("200 OK") << whole
            << kPackage.left(kPackage.indexOf("lista.tab")) << refused(noSize) << false;
        QTest::newRow("whole without a length, heading without a count")
            << QByteArray("200 OK") << QByteArray("200 OK") << whole << kPackage << refused(noSize)
            << false;
        QTest::newRow("whole without a length, files counted")
            << QByteArray("200 OK") << QByteArray("200 OK") << whole << kCountedPackage << kDone
            << false;
        QTest::newRow("counted package cut exactly after a table without a length")
            << QByteArray("200 OK") << QByteArray("200 OK") << whole
            << kCountedPackage.left(kCountedPackage.indexOf("lista.tab"))
            << refused("o pacote anuncia 2 arquivo(s) mas traz 1 (ele foi cortado)") << false;
        QTest::newRow("unterminated chunked body")
            << QByteArray("200 OK") << QByteArray("200 OK") << int(Delivery::UnterminatedChunks)
            << kPackage << kCancelled << false;
        QTest::newRow("cut short without a length")
            << QByteArray("200 OK") << QByteArray("200 OK") << int(Delivery::Truncated) << kPackage
            << refused("o pacote termina no meio do arquivo viduvida13.tab (a transferência foi "
                       "interrompida)")
            << false;
    }

    void startDownloadsAndInstalls() {
        QFETCH(QByteArray, rootStatus);
        QFETCH(QByteArray, packageStatus);
        QFETCH(int, delivery);
        QFETCH(QByteArray, package);
        QFETCH(QString, message);
        QFETCH(bool, announceLength);

        FakeServer server;
        quint16 port = server.port();
        if (rootStatus.isEmpty()) {
            // A port nobody listens on.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        server.route("/", {rootStatus, "Location: /elsewhere\r\n", "root", Delivery::Whole});
        server.route(kPackagePath,
                     {packageStatus, {}, package, Delivery(delivery), announceLength});
        // Without a scheme the address is taken as http.
        prepareDataDirectory("127.0.0.1:" + QByteArray::number(port));

        RecordedMessages messages;
        UpdaterWindow window(messages);
        window.show();
        QCOMPARE(QString::fromStdString(window.dataDirectory()), data_);
        window.Button1->click();

        if (message == kCancelled) {
            // Qt fails some transfers by itself; others reach the package check: either way
            // the failure message comes first and nothing is installed.
            QCOMPARE(messages.shown.size(), 1);
            QVERIFY(messages.shown.front().startsWith(kCancelled));
        } else {
            QCOMPARE(messages.shown, QStringList{message});
        }
        QCOMPARE(window.ProgressBar1->value(), 0);
        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!server.requestedPaths().contains("/elsewhere"));
        if (message == kNotFound) {
            QVERIFY(!server.requestedPaths().contains(kPackagePath));
            checkNothingChanged();
        } else if (message.startsWith(kCancelled)) {
            checkNothingChanged();
        } else {
            QCOMPARE(server.requestedPaths(), (QList<QByteArray>{"/", kPackagePath}));
            QVERIFY(server.requests()[0].contains("\r\nUser-Agent: InetURL:/1.0"));
            QVERIFY(server.requests()[1].contains("\r\nAccept: text/html, */*"));
            if (announceLength)
                QCOMPARE(window.ProgressBar1->maximum(), int(package.size()));
            QMap<QString, QByteArray> expected = before_;
            expected["package.pk"] = package;
            if (package.endsWith(kPackageFiles)) {
                expected["viduvida13.tab"] = "M\xEAs\t1\t\r\n01/1990\t1,25\t\r\n";
                expected["lista.tab"] = "ok\r\n";
            }
            QCOMPARE(folderContents(data_), expected);
            QCOMPARE(folderContents(roaming_.path() + "/Quorvel"),
                     (QMap<QString, QByteArray>{{"viduvida", "<dir>"}}));
        }
    }

    // A server that goes silent, before its headers or in the middle of the body, ends the
    // transfer after the stall time-out with a message saying so; the bar moved with the bytes
    // that did arrive.
    void silenceEndsTheTransfer_data() {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<bool>("bytesArrive");
        QTest::newRow("silent before the headers") << int(Delivery::Silent) << false;
        QTest::newRow("silent in the middle of the body") << int(Delivery::Stalled) << true;
    }

    void silenceEndsTheTransfer() {
        QFETCH(int, delivery);
        QFETCH(bool, bytesArrive);

        FakeServer server;
        QByteArray package = kPackage;
        while (package.size() < 200000)
            package += "tabela.tab\r\n01/1990\t1,25\t\r\n*\r\n";
        server.route("/", {"200 OK", {}, "root", Delivery::Whole});
        server.route(kPackagePath, {"200 OK", {}, package, Delivery(delivery)});
        prepareDataDirectory("http://127.0.0.1:" + QByteArray::number(server.port()));

        RecordedMessages recorded;
        UpdaterWindow window(recorded);
        window.setStallTimeout(std::chrono::seconds(2));
        window.show();
        int highest = 0;
        connect(window.ProgressBar1, &QProgressBar::valueChanged, &window,
                [&](int value) { highest = std::max(highest, value); });
        // Should the silence not end the transfer, the test fails instead of hanging.
        bool stuck = false;
        QTimer::singleShot(20000, &window, [&] {
            stuck = true;
            server.dropConnections();
        });
        window.Button1->click();

        QVERIFY(!stuck);
        QCOMPARE(recorded.shown, QStringList{kCancelled + "\r" + kStalled.arg(2)});
        QCOMPARE(highest >= package.size() / 2, bytesArrive);
        QCOMPARE(window.ProgressBar1->value(), 0);
        QVERIFY(window.Button1->isEnabled());
        checkNothingChanged();
    }

    // A package larger than the limit is stopped when its size is announced, or as soon as the
    // bytes read pass the limit; no more than the limit is ever taken in.
    void aPackageOverTheLimitIsStoppedAtTheLimit_data() {
        QTest::addColumn<bool>("announceLength");
        QTest::newRow("announced") << true;
        QTest::newRow("not announced") << false;
    }

    void aPackageOverTheLimitIsStoppedAtTheLimit() {
        QFETCH(bool, announceLength);
        FakeServer server;
        QByteArray package = kCountedPackage;
        while (package.size() < 200000)
            package += "tabela.tab\r\n01/1990\t1,25\t\r\n*\r\n";
        server.route("/", {"200 OK", {}, "root", Delivery::Whole});
        server.route(kPackagePath, {"200 OK", {}, package, Delivery::Stalled, announceLength});
        prepareDataDirectory("http://127.0.0.1:" + QByteArray::number(server.port()));

        RecordedMessages recorded;
        UpdaterWindow window(recorded);
        window.setSizeLimit(1000);
        window.setStallTimeout(std::chrono::seconds(10));
        window.show();
        int highest = 0;
        connect(window.ProgressBar1, &QProgressBar::valueChanged, &window,
                [&](int value) { highest = std::max(highest, value); });
        QElapsedTimer clock;
        clock.start();
        window.Button1->click();

        QCOMPARE(recorded.shown, QStringList{kCancelled + "\r" + kTooLarge.arg(0)});
        // Stopped at once, not by the silence that follows half the body.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(highest <= 1000);
        checkNothingChanged();
    }

    // A transfer that lasts much longer than a package should is told to the user, who may
    // cancel it.
    void aSlowTransferIsToldAndCanBeCancelled() {
        FakeServer server;
        server.route("/", {"200 OK", {}, "root", Delivery::Whole});
        server.route(kPackagePath, {"200 OK", {}, kCountedPackage, Delivery::Trickle});
        prepareDataDirectory("http://127.0.0.1:" + QByteArray::number(server.port()));

        RecordedMessages recorded;
        UpdaterWindow window(recorded);
        window.setSlowTransferNotice(std::chrono::seconds(1));
        window.show();
        QString told;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &window, [&] {
            if (window.Label1->text() != kInstruction1 && told.isEmpty()) {
                told = window.Label1->text() + "|" + window.Label2->text();
                window.Button3->click();
            }
        });
        poll.start(50);
        bool stuck = false;
        QTimer::singleShot(20000, &window, [&] {
            stuck = true;
            server.dropConnections();
        });
        window.Button1->click();

        QVERIFY(!stuck);
        QCOMPARE(told, kSlowTransfer.arg(0) + "|" + kSlowTransferCancel);
        QCOMPARE(recorded.shown, QStringList{kCancelled});
        QCOMPARE(window.Label1->text(), kInstruction1);
        checkNothingChanged();
    }

    // "Cancelar" or "Fechar" pressed while a slow server has sent half the package.
    void stopHalfWay_data() {
        QTest::addColumn<bool>("close");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("Cancelar") << false << QStringList{kCancelled};
        QTest::newRow("Fechar") << true << QStringList{};
    }

    void stopHalfWay() {
        QFETCH(bool, close);
        QFETCH(QStringList, messages);

        FakeServer server;
        QByteArray package = kPackage;
        while (package.size() < 200000)
            package += "tabela.tab\r\n01/1990\t1,25\t\r\n*\r\n";
        server.route("/", {"200 OK", {}, "root", Delivery::Whole});
        server.route(kPackagePath, {"200 OK", {}, package, Delivery::Stalled});
        prepareDataDirectory("http://127.0.0.1:" + QByteArray::number(server.port()));

        RecordedMessages recorded;
        UpdaterWindow window(recorded);
        window.show();
        QPushButton* stop = close ? window.Button2 : window.Button3;
        int maximumSeen = -1;
        connect(window.ProgressBar1, &QProgressBar::valueChanged, &window, [&](int value) {
            if (maximumSeen < 0 && value >= package.size() / 2) {
                maximumSeen = window.ProgressBar1->maximum();
                QTimer::singleShot(0, stop, &QPushButton::click);
            }
        });
        // Should the button not stop the transfer, the test fails instead of hanging.
        bool stuck = false;
        QTimer::singleShot(20000, &window, [&] {
            stuck = true;
            server.dropConnections();
        });
        window.Button1->click();

        QVERIFY(!stuck);
        QCOMPARE(maximumSeen, int(package.size()));
        QCOMPARE(recorded.shown, messages);
        QCOMPARE(window.isVisible(), !close);
        QCOMPARE(window.ProgressBar1->value(), 0);
        checkNothingChanged();
    }
};

QTEST_MAIN(TabsyncTest)
#include "tabsync_test.moc"
