#pragma once
// The index updater's window: downloads the index package from the update server into the data
// directory and unpacks its tables there.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <string>

class QFrame;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

namespace quorvel::tabsync {

class MessageSink;

inline const QString kApplicationTitle = QStringLiteral("Instalador Quorvel");
inline const QString kFailureMessage = QStringLiteral("Download Cancelado");
// The reachability test fails: on Windows the browser's own off-line switch is the usual
// cause; elsewhere the message names the network connection.
#ifdef Q_OS_WIN
inline const QString kSiteNotFound =
    QStringLiteral("Site não encontrado. Veja se o computador está conectado à Internet\r"
                   "ou se o Internet Explorer está On-line e não Off-line");
#else
inline const QString kSiteNotFound =
    QStringLiteral("Site não encontrado. Veja se o computador está conectado à Internet\r"
                   "e se a conexão de rede (cabo ou Wi-Fi) está ativa");
#endif
inline const QString kDownloadDone = QStringLiteral("Download das tabelas Concluído");
// Shown under the failure message when the server went silent (%1: seconds).
inline const QString kStalled =
    QStringLiteral("O servidor ficou %1 segundos sem enviar nada e a transferência foi "
                   "interrompida. Nenhuma tabela foi alterada; tente novamente mais tarde.");
// Shown under the failure message when what arrived is not a whole package (%1: why).
inline const QString kPackageRefused =
    QStringLiteral("O pacote recebido não pode ser instalado: %1. Nenhuma tabela foi alterada.");
// Shown when the server announces a package larger than the limit, or sends more (%1: MiB).
inline const QString kTooLarge =
    QStringLiteral("O pacote é maior que %1 MB e a transferência foi interrompida. Nenhuma "
                   "tabela foi alterada.");
inline const QString kInstruction1 = QStringLiteral("Para iniciar a atualização dos índices");
inline const QString kInstruction2 = QStringLiteral("clique no botão Iniciar");
// Shown in place of the instruction while a transfer lasts longer than a package should
// (%1: minutes).
inline const QString kSlowTransfer =
    QStringLiteral("A transferência já dura mais de %1 minuto(s); o pacote costuma chegar em "
                   "segundos.");
inline const QString kSlowTransferCancel =
    QStringLiteral("Clique em Cancelar para interrompê-la ou aguarde.");
// A server silent this long ends the transfer.
inline constexpr std::chrono::milliseconds kStallTimeout{30000};
// A transfer lasting this long is told to the user.
inline constexpr std::chrono::milliseconds kSlowTransferNotice{std::chrono::minutes(3)};
// What Qt may hold of the body before the window reads it.
inline constexpr qint64 kReadAhead = 1024 * 1024;

class UpdaterWindow : public QWidget {
    Q_OBJECT
public:
    // The data directory is computed here (applicationDataFolder + Quorvel/viduvida); the
    // update server is read from servidor.ini there on every "Iniciar".
    explicit UpdaterWindow(MessageSink& messages, QWidget* parent = nullptr);
    ~UpdaterWindow() override;

    // True when the server answers url with status 200 or 302 (redirects are not followed).
    bool CheckUrl(const QString& url);
    // Downloads the package into package.pk; throws when the transfer fails or is cancelled,
    // leaving the previous package.pk as it was.
    void DoDownload();
    // Unpacks package.pk into the data directory; nothing when there is no package.pk.
    void instala();

    const std::string& dataDirectory() const { return meudir; }
    // How long the server may stay silent before the transfer is given up (kStallTimeout).
    void setStallTimeout(std::chrono::milliseconds timeout) { stallTimeout_ = timeout; }
    // How long a transfer may last before the window says it is slow (kSlowTransferNotice).
    void setSlowTransferNotice(std::chrono::milliseconds notice) { slowTransferNotice_ = notice; }
    // The largest package accepted (kMaxPackageBytes).
    void setSizeLimit(qint64 bytes) { sizeLimit_ = bytes; }

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label3; // heading: name
    QLabel* Label4; // heading: what the program does
    QLabel* Label5; // heading: the update server
    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1; // "Iniciar"
    QPushButton* Button3; // "Cancelar"
    QPushButton* Button2; // "Fechar"

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void IdHTTP1WorkBegin(qint64 expectedSize);
    void IdHTTP1Work(qint64 bytesSoFar);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The program-wide error handler: whatever ends an action unexpectedly (a failed or
    // cancelled transfer, a file that cannot be written) lands here.
    void ApplicationException();
    void setBusy(bool busy);
    void resetProgress();
    std::string packagePath() const;
    QString stalledMessage() const;

    MessageSink& messages_;
    QNetworkAccessManager* IdHTTP1;
    std::string meudir;
    std::string updateServer_;
    QString failureMessage_ = kFailureMessage;
    bool cancelled_ = false;
    bool busy_ = false;
    bool closing_ = false;
    bool centred_ = false;
    std::chrono::milliseconds stallTimeout_ = kStallTimeout;
    std::chrono::milliseconds slowTransferNotice_ = kSlowTransferNotice;
    qint64 sizeLimit_;
    // The request in progress, aborted by "Cancelar" and "Fechar".
    QPointer<QNetworkReply> transfer_;
};

} // namespace quorvel::tabsync
