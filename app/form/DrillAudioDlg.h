#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// "Export Drill Audio": what the drill holds (the characters of a Koch lesson, or items
// typed in, separated by blanks), how often the code comes again after the answer, the
// pause around the answer, and whether the answer is spoken. OK is refused, with the
// reason shown under the items, while the items typed in are not items.
class CDrillAudioDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDrillAudioDlg(QWidget* pParent = nullptr);

    // Read once accepted.
    const std::vector<std::string>& Items() const { return m_items; }
    int Repeat() const;
    int PauseMs() const;
    bool Speech() const;

    QRadioButton* LessonChoice() const { return m_pLessonChoice; }
    QSpinBox* Lesson() const { return m_pLesson; }
    QRadioButton* ItemsChoice() const { return m_pItemsChoice; }
    QLineEdit* ItemsBox() const { return m_pItems; }
    QSpinBox* RepeatBox() const { return m_pRepeat; }
    QSpinBox* PauseBox() const { return m_pPause; }
    QComboBox* AnswerBox() const { return m_pAnswer; }
    QLabel* ErrorLabel() const { return m_pError; }

    void accept() override;

private:
    void ShowChoice();

    QRadioButton* m_pLessonChoice;
    QSpinBox* m_pLesson;
    QRadioButton* m_pItemsChoice;
    QLineEdit* m_pItems;
    QSpinBox* m_pRepeat;
    QSpinBox* m_pPause;
    QComboBox* m_pAnswer;
    QLabel* m_pError;
    std::vector<std::string> m_items;
};
