/*
 * Puts a small built-in table of file-kind names behind Qt's Brazilian Portuguese catalogue, which
 * is loaded from the first of two folders that has it.
 */
#include "ui/widgets/translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorvel::ui {

namespace {

// The texts Qt 6 asks for under contexts its Portuguese catalogue does not carry yet.
class Supplement : public QTranslator {
public:
    using QTranslator::QTranslator;
    // A QTranslator with no file loaded reports itself empty; this one's texts are in its code, so
    // it must say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        static const QHash<QByteArray, QString> fileKinds = {
            {"Folder", QStringLiteral("Pasta")},       {"File Folder", QStringLiteral("Pasta")},
            {"Drive", QStringLiteral("Unidade")},      {"File", QStringLiteral("Arquivo")},
            {"%1 File", QStringLiteral("Arquivo %1")}, {"Alias", QStringLiteral("Atalho")},
            {"Shortcut", QStringLiteral("Atalho")},    {"Unknown", QStringLiteral("Desconhecido")},
        };
        if (qstrcmp(context, "QAbstractFileIconProvider") == 0 ||
            qstrcmp(context, "QFileIconProvider") == 0)
            return fileKinds.value(QByteArray(sourceText));
        // A null string tells Qt to go on to the next translator. A source text missing from the
        // table gives one too.
        return {};
    }
};

} // namespace

bool installPortugueseTranslations(QCoreApplication& app) {
    // Installed first, so Qt's catalogue, installed after, is asked first.
    QCoreApplication::installTranslator(new Supplement(&app));
    // The Qt installation's folder is tried before the one beside the program, and the first
    // catalogue that loads ends the search.
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + "/translations"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_pt_BR"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        // Otherwise `app`, its parent, would keep the unloaded translator until exit.
        delete translator;
    }
    return false;
}

} // namespace quorvel::ui
