#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QStringList CTranslations::Folders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"),
            QDir::cleanPath(program + QStringLiteral("/../share/quillon/translations"))};
}

QString CTranslations::Install(QCoreApplication& application, const QLocale& locale,
                               const QStringList& folders) {
    auto* pOwn = new QTranslator(&application);
    QString taken;
    for (const QString& folder : folders) {
        if (pOwn->load(locale, QStringLiteral("quillon"), QStringLiteral("_"), folder)) {
            taken = pOwn->language();
            break;
        }
    }
    if (taken.isEmpty()) {
        delete pOwn;
        return {};
    }
    QCoreApplication::installTranslator(pOwn);
    // Qt's own texts in the same language, where the system has them.
    auto* pQt = new QTranslator(&application);
    if (pQt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(pQt);
    else
        delete pQt;
    return taken;
}
