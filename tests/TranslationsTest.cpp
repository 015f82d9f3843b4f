// The tutor in the learner's language: the menus in German, French and Spanish from the
// .qm files the build made, English where no language of the locale has one, and no text
// of any window left in English once German is loaded.
#include "app/Translations.h"
#include "FormFixture.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/document/PropSheet.h"
#include "app/practice/CallSignTestWindow.h"
#include "app/practice/PileupWindow.h"
#include "app/practice/PracticeDialog.h"
#include "app/practice/ReceiveWindow.h"
#include "app/practice/RecognitionWindow.h"
#include "app/practice/SendPracticeWindow.h"
#include "app/practice/StatisticsWindow.h"
#include "controls/PPToolTip.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QStringList MenuTitles(CMainFrame& frame) {
    QStringList titles;
    for (QAction* pAction : frame.menuBar()->actions())
        titles << pAction->text();
    return titles;
}

// A text a window shows or a screen reader says, and where it is.
struct SShownText {
    QString where;
    QString text;
};

// Where a widget is, for a message: its class and name, or its owner's.
QString Where(const QObject* pObject) {
    QString where = QString::fromLatin1(pObject->metaObject()->className());
    for (const QObject* pNamed = pObject; pNamed; pNamed = pNamed->parent()) {
        if (!pNamed->objectName().isEmpty())
            return where + u' ' + pNamed->objectName();
    }
    return where;
}

// Texts that are the same in German and in English.
const QSet<QString> kSameInGerman{
    "Koch",     "Text",     "Standard", "Contest",     "Bug",     "Ultimatic", "Band",
    "Iambic A", "Iambic B", "&Pause:",  "Lancashire",  "Pile-up", "Pile-ups",  "Status",
    "Sprint",   "WPX",      "CQ WW",    "Pile-&up...", "F1 CQ",   "F3 TU",     "F8 AGN"};

// Whether a text is a caption at all: figures, characters, code and groups of capitals
// (a lesson's letters, a call sign) are the same in every language.
bool IsWords(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}\\p{Ll}"));
    return word.match(text).hasMatch();
}

// Every text of a window and of its children that the tutor gives: captions, titles, list
// items, tab titles, tool tips, status tips and the names and descriptions a screen reader
// says. What Qt writes itself (the standard buttons, a tab bar's scroll buttons, its own
// parts) and the names of the machine's ports are left out.
QList<SShownText> ShownTexts(QWidget& window) {
    QList<SShownText> shown;
    const auto add = [&shown](const QObject* pObject, const QString& text) {
        const QString plain =
            Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        if (IsWords(plain))
            shown.append({Where(pObject), plain.trimmed()});
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* pWidget : widgets) {
        if (pWidget->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QTabBar*>(pWidget->parent()))
            continue;
        if (pWidget->isWindow())
            add(pWidget, pWidget->windowTitle());
        add(pWidget, pWidget->toolTip());
        add(pWidget, pWidget->statusTip());
        add(pWidget, pWidget->accessibleName());
        add(pWidget, pWidget->accessibleDescription());
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
            add(pLabel, pLabel->text());
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget);
            pButton && !qobject_cast<QDialogButtonBox*>(pButton->parent()))
            add(pButton, pButton->text());
        if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
            add(pGroup, pGroup->title());
        if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
            add(pEdit, pEdit->placeholderText());
        if (auto* pMenu = qobject_cast<QMenu*>(pWidget))
            add(pMenu, pMenu->title());
        if (auto* pTabs = qobject_cast<QTabBar*>(pWidget)) {
            for (int i = 0; i < pTabs->count(); ++i)
                add(pTabs, pTabs->tabText(i));
        }
        if (auto* pList = qobject_cast<QComboBox*>(pWidget)) {
            for (int i = 0; i < pList->count(); ++i) {
                // An item that is its own value is a name from the machine, a port's.
                if (pList->itemData(i).toString() != pList->itemText(i))
                    add(pList, pList->itemText(i));
                add(pList, pList->itemData(i, Qt::ToolTipRole).toString());
            }
        }
    }
    for (const QAction* pAction : window.findChildren<QAction*>()) {
        add(pAction, pAction->text());
        add(pAction, pAction->toolTip());
        add(pAction, pAction->statusTip());
    }
    for (const CPPToolTip* pTips : window.findChildren<CPPToolTip*>()) {
        for (const QWidget* pWidget : widgets)
            add(pWidget, pTips->GetToolText(const_cast<QWidget*>(pWidget)));
    }
    return shown;
}

// The Alt keys of one menu or of the controls a window shows at once that more than one
// caption claims, each with the captions.
QStringList SharedAltKeys(const QList<QString>& captions) {
    QMap<QString, QStringList> byKey;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            byKey[key.toString()] << caption;
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    }
    return shared;
}

// The captions with an Alt key of the controls a window shows: buttons and the labels of
// fields (Qt's standard buttons, named in Qt's own translations, left out).
QList<QString> ShownCaptions(QWidget& window) {
    QList<QString> captions;
    for (QWidget* pWidget : window.findChildren<QWidget*>()) {
        if (!pWidget->isVisibleTo(&window) || qobject_cast<QDialogButtonBox*>(pWidget->parent()))
            continue;
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            captions << pButton->text();
        else if (auto* pLabel = qobject_cast<QLabel*>(pWidget); pLabel && pLabel->buddy())
            captions << pLabel->text();
    }
    return captions;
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

    static void InstallGerman() {
        ASSERT_EQ(CTranslations::Install(*qApp, QLocale(QStringLiteral("de_DE")),
                                         {QStringLiteral(QUILLON_TRANSLATIONS_DIR)}),
                  "de_DE");
    }

    // The texts of every window: the main window, each page of the sheet, the drill audio
    // dialog and the four practice windows with each of their pages.
    QList<SShownText> EveryWindowsTexts() {
        Start();
        QList<SShownText> texts = ShownTexts(*m_pFrame);
        for (const auto& [command, pszDialog] :
             {std::pair{QuillonCommand::kEditConfig, "CPropSheet"},
              std::pair{QuillonCommand::kExportDrillAudio, "CDrillAudioDlg"}}) {
            bool answered = false;
            AnswerNextModal([&](QWidget* pModal) {
                EXPECT_TRUE(pModal->inherits(pszDialog)) << pszDialog;
                texts += ShownTexts(*pModal);
                answered = true;
                if (auto* pDialog = qobject_cast<QDialog*>(pModal))
                    pDialog->reject();
            });
            m_pFrame->RouteCommand(command);
            EXPECT_TRUE(answered) << pszDialog;
        }
        for (const int command :
             {QuillonCommand::kCopyPractice, QuillonCommand::kSendPractice,
              QuillonCommand::kInstantRecognition, QuillonCommand::kStatistics,
              QuillonCommand::kReceive, QuillonCommand::kCallSignTest, QuillonCommand::kPileup})
            m_pFrame->RouteCommand(command);
        for (QWidget* pWindow : {static_cast<QWidget*>(m_pFrame->PracticeDialog()),
                                 static_cast<QWidget*>(m_pFrame->SendPracticeWindow()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CRecognitionWindow*>()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CStatisticsWindow*>()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CReceiveWindow*>()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CCallSignTestWindow*>()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CPileupWindow*>())}) {
            EXPECT_NE(pWindow, nullptr);
            if (pWindow) {
                texts += ShownTexts(*pWindow);
                pWindow->close();
            }
        }
        return texts;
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

// A text that reaches a widget without tr(), or whose translation is missing, shows in
// English in the German windows: each is named with where it is.
TEST_F(TranslationsTest, NoTextOfAnyWindowStaysEnglishInGerman) {
    QSet<QString> english;
    for (const SShownText& shown : EveryWindowsTexts())
        english.insert(shown.text);
    ASSERT_GT(english.size(), 300) << "the English windows' texts were not all found";
    TearDown();

    InstallGerman();
    QStringList untranslated;
    const QList<SShownText> german = EveryWindowsTexts();
    for (const SShownText& shown : german) {
        if (english.contains(shown.text) && !kSameInGerman.contains(shown.text))
            untranslated << shown.where + QStringLiteral(": \"") + shown.text + u'"';
    }
    untranslated.removeDuplicates();
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
    // The German windows are the same windows: as many texts, and the ones asked for.
    EXPECT_GT(german.size(), 300);
    const auto shows = [&german](const QString& text) {
        return std::any_of(german.begin(), german.end(),
                           [&text](const SShownText& shown) { return shown.text == text; });
    };
    for (const char* pszText : {"Rufzeichen", "Koch-Lektion", "Handtaste", "Sitzung aufnehmen"})
        EXPECT_TRUE(shows(QString::fromUtf8(pszText))) << pszText;
}

// In each language an Alt key leads to one place: within each menu, among the menu bar and
// the form, and among the controls each window and each page of the sheet shows at once.
TEST_F(TranslationsTest, EachAltKeyLeadsToOnePlace) {
    for (const char* pszLocale : {"de_DE", "fr_FR", "es_ES"}) {
        ASSERT_FALSE(CTranslations::Install(*qApp, QLocale(QString::fromLatin1(pszLocale)),
                                            {QStringLiteral(QUILLON_TRANSLATIONS_DIR)})
                         .isEmpty());
        Start();
        QStringList shared;
        const auto check = [&shared](const QString& where, const QList<QString>& captions) {
            for (const QString& keys : SharedAltKeys(captions))
                shared << where + QStringLiteral(": ") + keys;
        };
        QList<QString> bar = ShownCaptions(*m_pFrame);
        for (QAction* pMenu : m_pFrame->menuBar()->actions()) {
            bar << pMenu->text();
            QList<QString> items;
            for (QAction* pItem : pMenu->menu()->actions())
                items << pItem->text();
            check(pMenu->text(), items);
        }
        check(QStringLiteral("main window"), bar);
        AnswerNextModal([&](QWidget* pModal) {
            auto* pTabs = pModal->findChild<QTabWidget*>();
            for (int i = 0; pTabs && i < pTabs->count(); ++i) {
                pTabs->setCurrentIndex(i);
                check(pTabs->tabText(i), ShownCaptions(*pModal));
            }
            qobject_cast<QDialog*>(pModal)->reject();
        });
        m_pFrame->RouteCommand(QuillonCommand::kEditConfig);
        AnswerNextModal([&](QWidget* pModal) {
            check(pModal->windowTitle(), ShownCaptions(*pModal));
            qobject_cast<QDialog*>(pModal)->reject();
        });
        m_pFrame->RouteCommand(QuillonCommand::kExportDrillAudio);
        for (const int command : {QuillonCommand::kCopyPractice, QuillonCommand::kSendPractice,
                                  QuillonCommand::kInstantRecognition, QuillonCommand::kReceive,
                                  QuillonCommand::kCallSignTest, QuillonCommand::kPileup})
            m_pFrame->RouteCommand(command);
        for (QWidget* pWindow : {static_cast<QWidget*>(m_pFrame->PracticeDialog()),
                                 static_cast<QWidget*>(m_pFrame->SendPracticeWindow()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CRecognitionWindow*>()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CReceiveWindow*>()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CCallSignTestWindow*>()),
                                 static_cast<QWidget*>(m_pFrame->findChild<CPileupWindow*>())}) {
            ASSERT_NE(pWindow, nullptr);
            check(pWindow->windowTitle(), ShownCaptions(*pWindow));
            pWindow->close();
        }
        EXPECT_TRUE(shared.isEmpty()) << pszLocale << ":\n" << shared.join(u'\n').toStdString();
        TearDown();
    }
}

} // namespace
