#include "tabsync/updater_window.h"

#include "common/app_folders.h"
#include "common/file_io.h"
#include "tabsync/message_sink.h"
#include "updater/package_install.h"
#include "updater/update_server.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace quorvel::tabsync {

namespace {

// A transfer that did not bring the whole package; the error handler shows the failure message.
class TransferFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Waits, keeping the window responsive, until the reply has finished or, when untilHeaders,
// until its status line and headers have arrived. A server that sends nothing for stallTimeout
// (before the headers or in the middle of the body) has its reply aborted: true then.
bool waitFor(QNetworkReply* reply, bool untilHeaders, std::chrono::milliseconds stallTimeout) {
    if (reply->isFinished())
        return false;
    QEventLoop loop;
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(stallTimeout);
    bool stalled = false;
    QObject::connect(&silence, &QTimer::timeout, &loop, [&] {
        stalled = true;
        reply->abort();
        loop.quit();
    });
    const auto heard = [&silence] { silence.start(); };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &silence, heard);
    QObject::connect(reply, &QNetworkReply::readyRead, &silence, heard);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &silence, heard);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (untilHeaders)
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    silence.start();
    loop.exec();
    return stalled;
}

} // namespace

UpdaterWindow::UpdaterWindow(MessageSink& messages, QWidget* parent)
    : QWidget(parent), messages_(messages), IdHTTP1(new QNetworkAccessManager(this)),
      meudir(quorvel::dataDirectory()), sizeLimit_(kMaxPackageBytes) {
    // Dates "dd/mm/yyyy", decimal comma and thousands dot, as in the main program.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // A package that has moved is followed, but never from https down to http.
    IdHTTP1->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    setWindowTitle(QStringLiteral("Atualização via internet"));

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Base);
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    Label3 = new QLabel(QStringLiteral("<b>Quorvel</b>"), Panel1);
    Label4 = new QLabel(QStringLiteral("Tabelas de índices para os cálculos judiciais"), Panel1);
    Label5 = new QLabel(Panel1);
    auto* headingTexts = new QVBoxLayout;
    headingTexts->addWidget(Label3);
    headingTexts->addWidget(Label4);
    headingTexts->addWidget(Label5);
    auto* heading = new QHBoxLayout(Panel1);
    heading->addWidget(Image1);
    heading->addLayout(headingTexts, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label1 = new QLabel(kInstruction1, this);
    Label2 = new QLabel(kInstruction2, this);
    Button1 = new QPushButton(QStringLiteral("Iniciar"), this);
    Button3 = new QPushButton(QStringLiteral("Cancelar"), this);
    Button2 = new QPushButton(QStringLiteral("Fechar"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &UpdaterWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &UpdaterWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &UpdaterWindow::Button3Click);

    try {
        updateServer_ = updateServerAddress(meudir);
    } catch (const std::exception&) {
        // An unreadable servidor.ini is reported when "Iniciar" reads it again.
        updateServer_ = defaultUpdateServer();
    }
    Label5->setText(fromUtf8(updateServer_));
}

UpdaterWindow::~UpdaterWindow() {
    if (transfer_)
        transfer_->abort();
}

std::string UpdaterWindow::packagePath() const {
    return joinPath(meudir, "package.pk");
}

void UpdaterWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    cancelled_ = false;
    closing_ = false;
    failureMessage_ = kFailureMessage;
    if (!centred_ && screen() != nullptr) {
        centred_ = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
}

void UpdaterWindow::closeEvent(QCloseEvent* event) {
    // The window closes at once; the transfer in progress is abandoned and its partial file
    // removed, the previous package staying as it was. Nobody is left to read a failure box.
    closing_ = true;
    Button3Click();
    QWidget::closeEvent(event);
}

void UpdaterWindow::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    Button1->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void UpdaterWindow::Button1Click() {
    if (busy_)
        return;
    setBusy(true);
    cancelled_ = false;
    try {
        // Read on every start, so that an edited servidor.ini counts without a restart.
        updateServer_ = updateServerAddress(meudir);
        Label5->setText(fromUtf8(updateServer_));
        const bool reachable = CheckUrl(fromUtf8(reachabilityUrl(updateServer_)));
        if (cancelled_)
            throw TransferFailed("cancelled");
        if (!reachable) {
            setBusy(false);
            messages_.showMessage(kSiteNotFound);
            return;
        }
        DoDownload();
        resetProgress();
        if (fileExists(packagePath())) {
            instala();
            setBusy(false);
            messages_.showMessage(kDownloadDone);
        }
        setBusy(false);
    } catch (const std::exception&) {
        ApplicationException();
    }
}

void UpdaterWindow::Button2Click() {
    close();
}

void UpdaterWindow::Button3Click() {
    failureMessage_ = kFailureMessage;
    cancelled_ = true;
    resetProgress();
    if (transfer_)
        transfer_->abort();
}

void UpdaterWindow::resetProgress() {
    // A bar whose maximum is 0 (size unknown) shows a busy animation; an idle bar stands still.
    if (ProgressBar1->maximum() == 0)
        ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
}

void UpdaterWindow::ApplicationException() {
    setBusy(false);
    resetProgress();
    if (!closing_)
        messages_.information(failureMessage_);
}

bool UpdaterWindow::CheckUrl(const QString& url) {
    // A session of its own, as a reachability probe shares nothing with the download.
    QNetworkAccessManager session;
    QNetworkRequest request(QUrl(fromUtf8(withScheme(url.toStdString()))));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = session.get(request);
    transfer_ = reply;
    waitFor(reply, true, stallTimeout_);
    const QString status =
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toString().left(5);
    transfer_ = nullptr;
    reply->abort();
    delete reply;
    return status == QLatin1String("200") || status == QLatin1String("302");
}

void UpdaterWindow::DoDownload() {
    failureMessage_ = kFailureMessage;
    // The package arrives in a temporary file beside package.pk and replaces it only once
    // complete: a failed or cancelled transfer leaves the previous package as it was.
    QSaveFile file(fromUtf8(packagePath()));
    if (!file.open(QIODevice::WriteOnly))
        throw TransferFailed("package.pk cannot be created");

    QNetworkRequest request(QUrl(fromUtf8(packageUrl(updateServer_))));
    request.setRawHeader("Accept", "text/html, */*");
    // The bar and the length check count the bytes of the package itself: no compression.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = IdHTTP1->get(request);
    transfer_ = reply;
    // Qt reads no further ahead than this, so that a body larger than the limit is stopped at
    // the limit instead of piling up in memory first.
    reply->setReadBufferSize(kReadAhead);

    // The progress events follow the body as it arrives (Qt's own progress signal is
    // throttled and would leave the bar still while a slow server trickles); the bar gets its
    // maximum as soon as the headers are in.
    qint64 received = 0;
    bool writeFailed = false;
    bool tooLarge = false;
    bool begun = false;
    QByteArray body;
    const auto begin = [&] {
        if (begun)
            return;
        begun = true;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 announced = length.isValid() ? length.toLongLong() : 0;
        if (announced > sizeLimit_) {
            tooLarge = true;
            reply->abort();
            return;
        }
        body.reserve(announced);
        IdHTTP1WorkBegin(announced);
    };
    const auto store = [&] {
        while (reply->isOpen() && reply->bytesAvailable() > 0 && !tooLarge && !writeFailed) {
            begin();
            if (tooLarge)
                return;
            const QByteArray bytes = reply->read(std::min<qint64>(
                reply->bytesAvailable(), std::max<qint64>(sizeLimit_ - received + 1, 1)));
            received += bytes.size();
            if (received > sizeLimit_) {
                tooLarge = true;
                reply->abort();
                return;
            }
            body += bytes;
            if (file.write(bytes) != bytes.size()) {
                writeFailed = true;
                reply->abort();
                return;
            }
            IdHTTP1Work(received);
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, begin);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, store);
    // A package takes seconds; a server trickling it byte by byte is told to the user, who may
    // then cancel.
    QTimer slow;
    slow.setSingleShot(true);
    QObject::connect(&slow, &QTimer::timeout, this, [this] {
        Label1->setText(kSlowTransfer.arg(
            std::chrono::duration_cast<std::chrono::minutes>(slowTransferNotice_).count()));
        Label2->setText(kSlowTransferCancel);
    });
    slow.start(slowTransferNotice_);
    const bool stalled = waitFor(reply, false, stallTimeout_);
    slow.stop();
    Label1->setText(kInstruction1);
    Label2->setText(kInstruction2);
    store();
    transfer_ = nullptr;

    // The announced size decides whether the body is whole; without one, the package's heading
    // must say how many files follow. A connection that closed proves nothing: an unterminated
    // chunked body or a cut exactly after a table's "*" line looks like an end.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool lengthKnown = length.isValid();
    const bool complete =
        reply->error() == QNetworkReply::NoError &&
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
        (!lengthKnown || length.toLongLong() == received) && !writeFailed && !cancelled_ &&
        !stalled && !tooLarge;
    reply->disconnect();
    reply->deleteLater();
    if (!complete) {
        file.cancelWriting();
        if (stalled && !cancelled_)
            failureMessage_ = kFailureMessage + QStringLiteral("\r") + stalledMessage();
        if (tooLarge)
            failureMessage_ =
                kFailureMessage + QStringLiteral("\r") + kTooLarge.arg(sizeLimit_ / 1024 / 1024);
        throw TransferFailed("transfer failed");
    }
    // What arrived must be a whole package of plain table names, ending where its format ends:
    // a body cut short, or a page a captive portal served in its place, is neither installed
    // nor kept as package.pk.
    const std::string_view bytes(body.constData(), static_cast<std::size_t>(body.size()));
    std::string why = checkCompletePackage(bytes);
    if (why.empty() && !lengthKnown && !announcesFileCount(bytes))
        why = "o servidor não informou o tamanho do pacote e o pacote não diz quantos arquivos "
              "traz, então não há como saber se ele chegou inteiro";
    if (!why.empty()) {
        file.cancelWriting();
        failureMessage_ =
            kFailureMessage + QStringLiteral("\r") + kPackageRefused.arg(fromUtf8(why));
        throw TransferFailed("package refused");
    }
    if (!file.commit())
        throw TransferFailed("package.pk cannot be written");
}

QString UpdaterWindow::stalledMessage() const {
    return kStalled.arg(std::chrono::duration_cast<std::chrono::seconds>(stallTimeout_).count());
}

void UpdaterWindow::instala() {
    if (!fileExists(packagePath()))
        return;
    // Installed whole or not at all: installPackage refuses a package that is not whole.
    try {
        installPackageFile(packagePath(), meudir);
    } catch (const std::exception& error) {
        failureMessage_ = kFailureMessage + QStringLiteral("\r") + fromUtf8(error.what());
        throw;
    }
}

void UpdaterWindow::IdHTTP1WorkBegin(qint64 expectedSize) {
    const qint64 maximum =
        std::min<qint64>(std::max<qint64>(expectedSize, 0), std::numeric_limits<int>::max());
    ProgressBar1->setRange(0, static_cast<int>(maximum));
}

void UpdaterWindow::IdHTTP1Work(qint64 bytesSoFar) {
    ProgressBar1->setValue(static_cast<int>(std::min<qint64>(bytesSoFar, ProgressBar1->maximum())));
}

} // namespace quorvel::tabsync
