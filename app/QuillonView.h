#pragma once

#include "app/CommandTarget.h"
#include "settings/ExerciseView.h"

#include <QWidget>
#include <string>

class QPlainTextEdit;
class CQuillonDoc;

// The working surface of the main window. For now it holds the exercise's two boxes,
// the code box and the text box, and serves the edit commands on the focused one.
class CQuillonView : public QWidget, public IExerciseView, public ICommandTarget {
    Q_OBJECT
public:
    explicit CQuillonView(CQuillonDoc& document, QWidget* pParent = nullptr);

    // The first update: the document reaches the form's texts from here on.
    void OnInitialUpdate();

    SExercise GetExercise() override;
    void SetExercise(const SExercise& exercise) override;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, SCommandState& state) override;

    QPlainTextEdit* CodeBox() const { return m_pCodeBox; }
    QPlainTextEdit* TextBox() const { return m_pTextBox; }

    std::string m_strText; // text box 1002
    std::string m_strCode; // code box 1001

private:
    QPlainTextEdit* FocusedBox() const;

    CQuillonDoc& m_document;
    QPlainTextEdit* m_pCodeBox;
    QPlainTextEdit* m_pTextBox;
};
