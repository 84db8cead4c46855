/*
 * Builds the whole start page as one HTML string from fixed text, a table of calculators and two
 * lists of files. Names and descriptions are HTML-escaped on the way in, and link targets are
 * percent-encoded file URLs. Nothing is kept between calls, so the page must be built again to
 * show a changed list.
 */
#include "ui/shell/start_page.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <iterator>

namespace quorvel::ui {

namespace {

struct Calculator {
    const char* menu;
    const char* line;
};

// The page lists the calculators in this order. Each second text follows a colon on the page, and
// both are UTF-8 and escaped when used.
constexpr Calculator kCalculators[] = {
    {"Poupança Diária - com opções de configuração",
     "perdas dos planos Bresser, Verão e Collor com as tabelas de índices, conta a conta."},
    {"Poupança - configurado",
     "perdas a partir dos valores creditados que constam dos extratos do banco."},
    {"Poupança Configurada - com Plano Collor I e II",
     "o mesmo, com os meses dos planos Collor I e II."},
    {"Débitos Judiciais São Paulo e ENCOGE e TJMG/TJDF",
     "atualização de débitos judiciais pelas tabelas dos tribunais estaduais."},
    {"Débitos Judiciais (mês a mês)", "a atualização estadual com a planilha mês a mês."},
    {"Justiça Federal", "atualização pela tabela da Justiça Federal."},
    {"FGTS", "expurgos do FGTS e juros progressivos."},
};

QString links(const QString& heading, const QStringList& files) {
    QString html = QStringLiteral("<h3>%1</h3><ul>").arg(heading.toHtmlEscaped());
    for (const QString& file : files) {
        const QFileInfo info(file);
        html += QStringLiteral("<li><a href=\"%1\">%2</a> <small>%3</small></li>")
                    .arg(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded),
                         info.fileName().toHtmlEscaped(),
                         QDir::toNativeSeparators(info.absolutePath()).toHtmlEscaped());
    }
    return html + QStringLiteral("</ul>");
}

} // namespace

QString startPageHtml(const QStringList& recent, const QStringList& examples) {
    QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
        "body{font-family:sans-serif;margin:24px;color:#222}"
        "h2{margin-top:0}small{color:#777}li{margin:3px 0}"
        "</style></head><body>"
        "<h2>Cálculo de expurgos da poupança, do FGTS e de débitos judiciais</h2>"
        "<p>Escolha a calculadora em <b>Calcular</b> (ou no menu <b>Arquivos</b>), preencha os "
        "passos do assistente e clique em <b>Finalizar</b>: o relatório aparece aqui, pronto "
        "para imprimir, exportar em PDF ou editar. <b>Salvar</b> guarda o cálculo para "
        "reabri-lo depois.</p><h3>Calculadoras</h3><ul>");
    for (const Calculator& c : kCalculators)
        html += QStringLiteral("<li><b>%1</b>: %2</li>")
                    .arg(QString::fromUtf8(c.menu).toHtmlEscaped(),
                         QString::fromUtf8(c.line).toHtmlEscaped());
    html += QStringLiteral("</ul>");
    // links() writes its heading even for an empty list, so emptiness is tested here.
    if (!recent.isEmpty())
        html += links(QStringLiteral("Cálculos recentes"), recent);
    if (!examples.isEmpty())
        html += links(QStringLiteral("Exemplos"), examples);
    return html + QStringLiteral("</body></html>");
}

} // namespace quorvel::ui
