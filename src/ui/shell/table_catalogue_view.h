#pragma once
// "Tabelas": the catalogue of index tables (present, months, origin, calculators), with
// "Importar..." (a series file turned into a table after a preview) and "Abrir pasta".
#include <QDialog>
#include <QString>

#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace quorvel::ui {

// The import names no table until the user picks one.
inline constexpr const char* kChooseTable = "Escolha a tabela que a série vai substituir.";
// Asked before an existing table is replaced: %1 the table, %2 the calculators that read it,
// %3 the suffix of the copy kept.
inline constexpr const char* kReplaceReadTable =
    "A tabela %1 é lida por %2. Deseja substituí-la pela série importada? A tabela atual ficará "
    "guardada como %1%3.";

class TableImportDialog : public QDialog {
    Q_OBJECT
public:
    // The series file to import into the data directory.
    TableImportDialog(std::string dataDirectory, QString seriesFile, QWidget* parent = nullptr);

    QComboBox* CTabela; // target table (layouts A and B of the catalogue)
    QComboBox* CTipo;   // variacao, fator, acumulado
    QPlainTextEdit* Previa;
    QPushButton* BGravar;

    // Rebuilds the preview; the write button is enabled only for a series that builds.
    void refreshPreview();
    // Writes the table; false (with the reason in a message box) when it cannot.
    bool gravar();

private:
    std::string dataDirectory_;
    QString seriesFile_;
    std::string bytes_;
    QString readError_;
};

class TableCatalogueView : public QDialog {
    Q_OBJECT
public:
    TableCatalogueView(std::string dataDirectory, std::string shippedFolder,
                       QWidget* parent = nullptr);

    QTableWidget* Tabelas;
    QPushButton* BImportar;
    QPushButton* BSerie; // "Série do programa": the series shipped in data/series, offline
    QPushButton* BAbrirPasta;

    void refresh();
    // "Importar..." with the file already chosen (the button asks for it first).
    void importFile(const QString& path);

signals:
    // An import wrote the table file `name` of the data directory.
    void tableWritten(const QString& name);

private:
    std::string dataDirectory_;
    std::string shippedFolder_;
};

} // namespace quorvel::ui
