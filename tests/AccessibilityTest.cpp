// What a screen reader finds in the tutor's window through Qt's accessibility interfaces:
// a name for every control, the displays telling their characters without flooding it,
// the key picture as a toggle, and the focus where the learner types.
#include "FormFixture.h"
#include "app/MainFrame.h"
#include "app/form/QuillonView.h"
#include "controls/DigiStatic.h"
#include "controls/LayeredBitmapCtrl.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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

} // namespace
