/*
 * Lists the index tables of a data folder with their state and lets the user replace one from a
 * series file. TableCatalogueView opens a TableImportDialog for a file the user picks or for a
 * series that comes with the program. The dialog reads the file once, previews the result for the
 * chosen table and kind, and writes only when "Gravar" is pressed. After an accepted import the
 * view reads the catalogue again and then emits tableWritten() with the table's file name.
 */
#include "ui/shell/table_catalogue_view.h"

#include "common/file_io.h"
#include "tables/currency_reforms.h"
#include "tables/shipped_series.h"
#include "tables/table_catalogue.h"
#include "ui/widgets/message_box.h"

#include <QBrush>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
QString text(std::string_view utf8) {
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(utf8.data(), utf8.size());
}

int currentMonth() {
    const QDate today = QDate::currentDate();
    return monthNumber(today.year(), today.month());
}

constexpr int kPreviewRows = 3;

} // namespace

// Reads the series file once, while the dialog is built. A failure is kept in readError_ instead
// of thrown, so the dialog still opens and shows the reason where the preview would be.
TableImportDialog::TableImportDialog(std::string dataDirectory, QString seriesFile, QWidget* parent)
    : QDialog(parent), dataDirectory_(std::move(dataDirectory)),
      seriesFile_(std::move(seriesFile)) {
    setWindowTitle(QStringLiteral("Importar tabela"));
    CTabela = new QComboBox;
    CTabela->setObjectName(QStringLiteral("CTabela"));
    // Tables of other layouts are left out of the choice. The visible text adds the layout, while
    // the item's data holds the bare file name that the lookups and the write use.
    for (const CatalogueTable& table : tableCatalogue())
        if (table.layout == TableLayout::A || table.layout == TableLayout::B)
            CTabela->addItem(text(table.file) + " (layout " + text(layoutName(table.layout)) + ")",
                             text(table.file));
    // No table is chosen for the user: one click on "Gravar" must not replace a table that a
    // calculator reads.
    CTabela->setPlaceholderText(QString::fromUtf8(kChooseTable));
    // Adding items to the empty box selected the first one; -1 takes that back. currentData() is
    // then invalid and turns into an empty name.
    CTabela->setCurrentIndex(-1);
    CTipo = new QComboBox;
    CTipo->setObjectName(QStringLiteral("CTipo"));
    // The second string of each item is what parseSeriesKind() receives, so it must stay in step
    // with that function; the label can change freely.
    CTipo->addItem(QStringLiteral("Variação mensal (%)"), QStringLiteral("variacao"));
    CTipo->addItem(QStringLiteral("Fator mensal (1 + variação)"), QStringLiteral("fator"));
    CTipo->addItem(QStringLiteral("Índice acumulado (fatores do tribunal)"),
                   QStringLiteral("acumulado"));
    Previa = new QPlainTextEdit;
    Previa->setObjectName(QStringLiteral("Previa"));
    Previa->setReadOnly(true);
    BGravar = new QPushButton(QStringLiteral("Gravar"));
    BGravar->setObjectName(QStringLiteral("BGravar"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Arquivo:"), new QLabel(QDir::toNativeSeparators(seriesFile_)));
    form->addRow(QStringLiteral("Tabela:"), CTabela);
    form->addRow(QStringLiteral("Tipo:"), CTipo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BGravar);
    buttons->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Prévia (nada é gravado antes de \"Gravar\"):")));
    layout->addWidget(Previa, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    try {
        // The size is checked before the read, so a file over the limit is not brought into
        // memory.
        requireFileSizeAtMost(seriesFile_.toStdString(), kMaxSeriesFileBytes);
        bytes_ = readFileBytes(seriesFile_.toStdString());
    } catch (const std::exception& e) {
        readError_ = QString::fromUtf8(e.what());
    }
    // Connected only after both boxes are filled, so filling them draws no preview; the call at
    // the end of the constructor draws the first one.
    connect(CTabela, &QComboBox::currentIndexChanged, this, [this] { refreshPreview(); });
    connect(CTipo, &QComboBox::currentIndexChanged, this, [this] { refreshPreview(); });
    connect(BGravar, &QPushButton::clicked, this, [this] {
        // The dialog closes only when the table was written. After a refused replacement or an
        // error it stays open, and the user can choose again.
        if (gravar())
            accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    refreshPreview();
}

// Builds the table in memory exactly as gravar() will, without writing it. The button is disabled
// first and enabled only as the last step, so an unreadable file, a missing choice or a series
// that cannot be built leaves it disabled.
void TableImportDialog::refreshPreview() {
    BGravar->setEnabled(false);
    if (!readError_.isEmpty()) {
        Previa->setPlainText(readError_);
        return;
    }
    const std::string name = CTabela->currentData().toString().toStdString();
    const CatalogueTable* table = findCatalogueTable(name);
    SeriesKind kind = SeriesKind::Variation;
    parseSeriesKind(CTipo->currentData().toString().toStdString(), kind);
    try {
        const std::vector<SeriesLine> series = readSeries(bytes_);
        QStringList lines;
        // Each arg() call fills the lowest markers still left, so the calls must stay in the order
        // of %1 to %5. front() and back() need a series with at least one month.
        lines << QStringLiteral("%1 meses na série, de %2 a %3 (linhas %4 a %5 do arquivo).")
                     .arg(series.size())
                     .arg(text(monthKeyOf(series.front().month)),
                          text(monthKeyOf(series.back().month)))
                     .arg(series.front().line)
                     .arg(series.back().line);
        // Without a table the user still sees the span of the series, followed by the request to
        // choose one.
        if (!table) {
            lines << QString::fromUtf8(kChooseTable);
            Previa->setPlainText(lines.join('\n'));
            return;
        }
        const BuiltTable built = buildIndexTable(series, table->layout, kind);
        // One row of the grid is not a month: a grid of 13 rows is announced as 12 months.
        const int rows = built.grid.rowCount() - 1;
        lines << QStringLiteral("A tabela %1 terá %2 meses, de %3 a %4:")
                     .arg(text(name))
                     .arg(rows)
                     .arg(text(monthKeyOf(built.firstMonth)), text(monthKeyOf(built.lastMonth)));
        for (const std::string& line : previewLines(built, table->layout, kPreviewRows))
            lines << "   " + text(line);
        if (fileExists(joinPath(dataDirectory_, name)))
            lines << QStringLiteral("A tabela atual ficará guardada como %1%2.")
                         .arg(text(name), QString::fromLatin1(kPreviousTableSuffix));
        Previa->setPlainText(lines.join('\n'));
        BGravar->setEnabled(true);
    } catch (const SeriesError& e) {
        Previa->setPlainText(QString::fromUtf8(e.what()));
    }
}

// Reads the boxes again and rebuilds the table from the same bytes, keeping nothing from the
// preview. Returns true only once writeImportedTable() has returned; a missing choice, a refusal
// or an error gives false.
bool TableImportDialog::gravar() {
    const std::string name = CTabela->currentData().toString().toStdString();
    const CatalogueTable* table = findCatalogueTable(name);
    if (!table)
        return false;
    // The question comes only when a table of that name already exists in the data folder; it
    // names the table's readers and the suffix the old one is kept under. A new table is written
    // without asking.
    if (fileExists(joinPath(dataDirectory_, name)) &&
        !MessageBox::question(this, QString::fromUtf8(kReplaceReadTable)
                                        .arg(text(name), text(table->readers),
                                             QString::fromLatin1(kPreviousTableSuffix))))
        return false;
    SeriesKind kind = SeriesKind::Variation;
    parseSeriesKind(CTipo->currentData().toString().toStdString(), kind);
    try {
        const BuiltTable built = buildIndexTable(readSeries(bytes_), table->layout, kind);
        // The origin handed over with the grid is the absolute path of the series, its kind and
        // today's date. A relative path would lose its meaning once the program runs from another
        // folder.
        writeImportedTable(
            dataDirectory_, name, table->layout, built.grid,
            {QDir::toNativeSeparators(QFileInfo(seriesFile_).absoluteFilePath()).toStdString(),
             kind, QDate::currentDate().toString("dd/MM/yyyy").toStdString()});
        return true;
    } catch (const std::exception& e) {
        MessageBox::critical(this, QString::fromUtf8(e.what()));
        return false;
    }
}

TableCatalogueView::TableCatalogueView(std::string dataDirectory, std::string shippedFolder,
                                       QWidget* parent)
    : QDialog(parent), dataDirectory_(std::move(dataDirectory)),
      shippedFolder_(std::move(shippedFolder)) {
    setObjectName(QStringLiteral("FormTabelas"));
    setWindowTitle(QStringLiteral("Tabelas"));
    Tabelas = new QTableWidget;
    Tabelas->setObjectName(QStringLiteral("Tabelas"));
    Tabelas->setColumnCount(7);
    Tabelas->setHorizontalHeaderLabels(
        {"Tabela", "Layout", "Existe", "Meses", "Origem", "Situação", "Lida por"});
    Tabelas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelas->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelas->verticalHeader()->hide();
    BImportar = new QPushButton(QStringLiteral("Importar..."));
    BImportar->setObjectName(QStringLiteral("BImportar"));
    BSerie = new QPushButton(QStringLiteral("Série do programa"));
    BSerie->setObjectName(QStringLiteral("BSerie"));
    auto* series = new QMenu(BSerie);
    for (const ShippedSeries& shipped : shippedSeries()) {
        // The menu action runs long after this loop, so it captures its own copy of the name.
        const std::string name(shipped.name);
        series->addAction(text(shipped.title), this, [this, name] {
            // The file is looked for at each click, not when the menu is built, so a series that
            // appears in the folders meanwhile is found.
            if (const auto path = findShippedSeries(name, dataDirectory_, shippedFolder_))
                importFile(text(*path));
            else
                MessageBox::critical(
                    this, QStringLiteral("A série %1 não foi encontrada.").arg(text(name)));
        });
    }
    BSerie->setMenu(series);
    BAbrirPasta = new QPushButton(QStringLiteral("Abrir pasta"));
    BAbrirPasta->setObjectName(QStringLiteral("BAbrirPasta"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BImportar);
    buttons->addWidget(BSerie);
    buttons->addWidget(BAbrirPasta);
    buttons->addStretch();
    buttons->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabelas, 1);
    layout->addLayout(buttons);
    resize(1000, 520);

    connect(BImportar, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, QStringLiteral("Importar série"), QString(),
            QStringLiteral("Séries (*.csv *.json *.tsv *.txt);;Todos os arquivos (*)"));
        // Cancelling the file dialog gives an empty path, and nothing is opened.
        if (!path.isEmpty())
            importFile(path);
    });
    connect(BAbrirPasta, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(text(dataDirectory_))); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

// Fills the grid anew from the files on disk. When reading fails, the catalogue stays empty and
// the grid is cleared after the message, so no old rows remain that could pass for the current
// state.
void TableCatalogueView::refresh() {
    std::vector<TableStatus> catalogue;
    try {
        catalogue = readCatalogue(dataDirectory_, shippedFolder_, currentMonth());
    } catch (const std::exception& e) {
        MessageBox::critical(this, QString::fromUtf8(e.what()));
    }
    Tabelas->setRowCount(static_cast<int>(catalogue.size()));
    for (int row = 0; row < static_cast<int>(catalogue.size()); ++row) {
        const TableStatus& status = catalogue[row];
        // Joins the remarks with "; ": an outdated table with the problems a and b reads
        // "desatualizada; a; b", and one that is not outdated reads "a; b".
        QString situation = status.outOfDate ? QStringLiteral("desatualizada") : QString();
        for (const std::string& problem : status.problems)
            situation += (situation.isEmpty() ? "" : "; ") + text(problem);
        // The cells must keep the order and number of the seven header labels set in the
        // constructor.
        const QStringList cells{text(status.table.file),
                                text(layoutName(status.table.layout)),
                                status.present ? QStringLiteral("sim") : QStringLiteral("não"),
                                text(monthsText(status)),
                                text(originText(status)),
                                situation,
                                text(status.table.readers)};
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            // Red goes before grey: a missing table that also has a problem is red, one that is
            // merely missing is grey, and the others keep the normal colour.
            if (status.outOfDate || !status.problems.empty())
                item->setForeground(QBrush(Qt::darkRed));
            else if (!status.present)
                item->setForeground(QBrush(Qt::gray));
            // The grid takes ownership of the item and deletes the one that was in the cell, so
            // repeated refreshes do not pile up.
            Tabelas->setItem(row, col, item);
        }
    }
    Tabelas->resizeColumnsToContents();
}

void TableCatalogueView::importFile(const QString& path) {
    TableImportDialog dialog(dataDirectory_, path, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    refresh();
    // The dialog still exists after exec(), so its choice can be read here. It is a real table,
    // because accept() is reached only through a successful gravar(). The grid is refreshed first,
    // so listeners run when it already shows the new state.
    emit tableWritten(dialog.CTabela->currentData().toString());
}

} // namespace quorvel::ui
