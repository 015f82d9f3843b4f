// What a screen reader finds in the tutor's window through Qt's accessibility interfaces:
// a name for every control, the displays telling their characters without flooding it,
// the key picture as a toggle, the focus where the learner types, and Tab through every
// control in reading order.
#include "FormFixture.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/document/PropSheet.h"
#include "app/form/QuillonView.h"
#include "app/practice/PracticeDialog.h"
#include "controls/DigiStatic.h"
#include "controls/LayeredBitmapCtrl.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using V = CQuillonView;

// The interactive controls of a window that a screen reader would read without a name.
QStringList Unnamed(QWidget& window) {
    QStringList unnamed;
    for (QWidget* pWidget : window.findChildren<QWidget*>()) {
        const bool interactive =
            qobject_cast<QAbstractButton*>(pWidget) || qobject_cast<QAbstractSlider*>(pWidget) ||
            qobject_cast<QLineEdit*>(pWidget) || qobject_cast<QTextEdit*>(pWidget) ||
            qobject_cast<QComboBox*>(pWidget);
        if (!interactive || !pWidget->isVisibleTo(&window) || pWidget->inherits("QScrollBar"))
            continue;
        QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(pWidget);
        if (!pInterface || pInterface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(pWidget->metaObject()->className(),
                                                   pWidget->objectName());
    }
    return unnamed;
}

// What a screen reader says for each control Tab reaches in a window or a part of one, in
// order, from the control that has the focus until Tab comes back to it or leaves the part.
QStringList TabOrder(QWidget& part) {
    QWidget& window = *part.window();
    if (!window.focusWidget())
        QTest::keyClick(&window, Qt::Key_Tab);
    QWidget* pStart = window.focusWidget();
    if (!pStart)
        return {QStringLiteral("no control has the focus")};
    QStringList order;
    QWidget* pFocus = pStart;
    do {
        QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(pFocus);
        QString name = pFocus->accessibleName();
        if (name.isEmpty() && pInterface)
            name = pInterface->text(QAccessible::Name);
        order << (name.isEmpty() ? QString::fromLatin1(pFocus->metaObject()->className()) + u' ' +
                                       pFocus->objectName()
                                 : name);
        QTest::keyClick(pFocus, Qt::Key_Tab);
        if (window.focusWidget() == pFocus)
            return order << QStringLiteral("Tab stays");
        pFocus = window.focusWidget();
    } while (pFocus && pFocus != pStart && part.isAncestorOf(pFocus) && order.size() < 200);
    return order;
}

class AccessibilityTest : public FormFixture {};

TEST_F(AccessibilityTest, EveryControlOfTheMainWindowHasAName) {
    Start();
    const QStringList unnamed = Unnamed(*m_pFrame);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u", ").toStdString();
    // The fields are named by the labels beside them, too, so Alt with a label's letter and
    // a reader's "labelled by" lead to them.
    auto* pFarnsworth = QAccessible::queryAccessibleInterface(View().Control(V::kFarnsworth));
    ASSERT_NE(pFarnsworth, nullptr);
    const auto labels = pFarnsworth->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Farnsworth Factor:");
}

TEST_F(AccessibilityTest, TheFocusStartsInTheTextBox) {
    Start();
    EXPECT_EQ(m_pFrame->focusWidget(), View().Control(V::kTextBox));
}

TEST_F(AccessibilityTest, DisplaysTellTheirCharactersAtMostOnceAPause) {
    Start();
    auto* pCurrent = static_cast<CDigiStatic*>(View().Control(V::kCurrent));
    // What the form showed as it started has been told.
    QTest::qWait(2 * CDigiStatic::kAnnounceMs);
    int told = 0;
    QObject::connect(pCurrent, &CDigiStatic::announced, [&told] { ++told; });
    for (const char* shown : {"P", "A", "R", "I", "S"})
        pCurrent->SetText(QString::fromLatin1(shown));
    // The first at once, the rest as one when the pause has passed, with the last shown.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(QTest::qWaitFor([&told] { return told == 2; }, 10 * CDigiStatic::kAnnounceMs))
        << "waited for the second announcement";
    QTest::qWait(2 * CDigiStatic::kAnnounceMs);
    EXPECT_EQ(told, 2);
    QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(pCurrent);
    EXPECT_EQ(pInterface->role(), QAccessible::StaticText);
    EXPECT_EQ(pInterface->text(QAccessible::Name), "Current character: S");
    EXPECT_EQ(pInterface->text(QAccessible::Value), "S");
}

TEST_F(AccessibilityTest, TheKeyPictureIsAToggleAReaderCanPress) {
    Start();
    QWidget* pPicture = View().Control(V::kKeyPicture);
    QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(pPicture);
    ASSERT_NE(pInterface, nullptr);
    EXPECT_EQ(pInterface->role(), QAccessible::CheckBox);
    EXPECT_EQ(pInterface->text(QAccessible::Name), "Key follows the tones");
    const bool before = pInterface->state().checked;
    ASSERT_NE(pInterface->actionInterface(), nullptr);
    pInterface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_NE(pInterface->state().checked, before);
    EXPECT_EQ(m_document.Settings().GetAntimateKey(), !before);
}

// Tab goes through the form row by row from the text box, where the focus starts; the
// text boxes pass Tab on rather than take it as a character. (The volume slider is off
// in the tests, which have no master volume, so Tab passes it by.)
TEST_F(AccessibilityTest, TabGoesThroughTheMainWindowRowByRow) {
    Start();
    QStringList expected{"Text",
                         "Text to Morse Code",
                         "Morse Code to Text",
                         "Morse code",
                         "Farnsworth factor",
                         "Speech",
                         "Mute",
                         "Words per minute",
                         "Word count",
                         "Word size",
                         "Listen",
                         "Record Session",
                         "Random"};
    for (const char* pszButtons : {"123456789", "0"}) {
        for (const char* p = pszButtons; *p; ++p)
            expected << QString(QChar::fromLatin1(*p));
    }
    expected << "Pitch";
    for (const char* pszCaption : {"\"", "#", "+", "&", "=", "/", "--", "@", "_", "^", "%",
                                   "(",  ")", ";", "*", "!", "$", ":",  "'", "?", ",", "."})
        expected << QString::fromLatin1(pszCaption);
    for (char ch = 'A'; ch <= 'Z'; ++ch)
        expected << QString(QChar::fromLatin1(ch));
    EXPECT_EQ(TabOrder(*m_pFrame).join(u" | ").toStdString(), expected.join(u" | ").toStdString());
}

TEST_F(AccessibilityTest, TabGoesThroughCopyPracticesSetUpInOrder) {
    Start();
    m_pFrame->RouteCommand(QuillonCommand::kCopyPractice);
    CPracticeDialog* pDialog = m_pFrame->PracticeDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(TabOrder(*pDialog).join(u" | ").toStdString(),
              "Koch lesson | Lesson: | Hear the new character | Length: | minutes | "
              "Character speed (wpm): | Effective speed (wpm): | Start");
    pDialog->close();
}

// The band page's fields were made column by column; Tab reads them row by row.
TEST_F(AccessibilityTest, TabGoesThroughTheBandPageRowByRow) {
    Start();
    QStringList order;
    AnswerNextModal([&order](QWidget* pModal) {
        auto* pSheet = qobject_cast<CPropSheet*>(pModal);
        ASSERT_NE(pSheet, nullptr);
        auto* pTabs = pSheet->findChild<QTabWidget*>();
        ASSERT_NE(pTabs, nullptr);
        QWidget* pBand = pSheet->findChild<QWidget*>("PropPageBand");
        ASSERT_NE(pBand, nullptr);
        pTabs->setCurrentWidget(pBand);
        // A preset on the air, so that every field takes part.
        auto* pPreset = pBand->findChild<QComboBox*>();
        pPreset->setCurrentIndex(2);
        emit pPreset->activated(2);
        pPreset->setFocus();
        order = TabOrder(*pBand);
        pSheet->reject();
    });
    m_pFrame->RouteCommand(QuillonCommand::kEditConfig);
    EXPECT_EQ(order.join(u" | ").toStdString(),
              "Noisy band | Signal to noise (dB): | In a bandwidth (Hz): | Receiver filter (Hz): | "
              "Slow and deep | Other stations: | Static crashes | Pitch drift (Hz): | Seed: | "
              "Uneven sending (%): | Reset to Defaults");
}

} // namespace
