// The tutor in the learner's language: the menus in German, French and Spanish from the
// .qm files the build made, English where no language of the locale has one.
#include "app/Translations.h"
#include "FormFixture.h"
#include "app/MainFrame.h"

#include <QApplication>
#include <QMenuBar>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QStringList MenuTitles(CMainFrame& frame) {
    QStringList titles;
    for (QAction* pAction : frame.menuBar()->actions())
        titles << pAction->text();
    return titles;
}

class TranslationsTest : public FormFixture {
protected:
    void TearDown() override {
        // The next test reads the English texts again.
        for (QTranslator* pTranslator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(pTranslator);
            delete pTranslator;
        }
        FormFixture::TearDown();
    }
};

TEST_F(TranslationsTest, TheMenusSpeakTheLocalesLanguage) {
    struct SCase {
        const char* locale;
        const char* language;
        QStringList menus;
    };
    const SCase cases[] = {
        {"de_DE",
         "de_DE",
         {"&Datei", "&Bearbeiten", "&Ansicht", "&Zufall", "&Kontrolle", "&Übung", "&Hilfe"}},
        {"fr_CA",
         "fr_FR",
         {"&Fichier", "É&dition", "&Affichage", "&Hasard", "&Vérification", "E&ntraînement",
          "A&ide"}},
        {"es_AR",
         "es_ES",
         {"&Archivo", "&Editar", "&Ver", "Aleato&rio", "&Comprobar", "&Práctica", "Ay&uda"}},
        {"ja_JP", "", {"&File", "&Edit", "&View", "R&andom", "R&echeck", "&Practice", "&Help"}},
    };
    for (const SCase& c : cases) {
        const QString taken = CTranslations::Install(*qApp, QLocale(QString::fromLatin1(c.locale)),
                                                     {QStringLiteral(QUILLON_TRANSLATIONS_DIR)});
        EXPECT_EQ(taken, QString::fromLatin1(c.language)) << c.locale;
        Start();
        EXPECT_EQ(MenuTitles(*m_pFrame), c.menus) << c.locale;
        TearDown();
    }
}

} // namespace
