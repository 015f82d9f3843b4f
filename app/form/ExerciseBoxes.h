#pragma once

#include "app/form/EditFocus.h"
#include "controls/EditorFormatter.h"
#include "exercise/ExerciseView.h"

#include <QCoreApplication>
#include <QString>
#include <string>

class CListening;
class CQuillonDoc;
class CQuillonView;
class IFormHost;
class QEvent;
class QObject;
class QPoint;
class QWidget;

// The two exercise boxes: the text and its code, the translations between them, their
// look, the edit commands and the boxes' context menu.
class CExerciseBoxes {
    Q_DECLARE_TR_FUNCTIONS(CExerciseBoxes)

public:
    CExerciseBoxes(CQuillonView& form, CQuillonDoc& document, IFormHost& host,
                   CListening& listening);

    // The boxes hold Unicode with bare line feeds; the form's members and the exercise
    // file hold the 8-bit code page with CR LF line ends.
    static QString FromAnsi(const std::string& text);
    static std::string ToAnsi(const QString& text);
    // The exercise as the boxes show it, taken into the form's members.
    SExercise GetExercise();
    // Shows an opened exercise without marking the document modified.
    void SetExercise(const SExercise& exercise);
    // From now on every edit of either box marks the document modified.
    void MarkEditsModified();
    // Alt letters and context-menu requests on the boxes; true when the event was taken.
    bool FilterEvent(QObject* pWatched, QEvent* pEvent);
    // A context-menu request at a screen point; keyboard requests carry none.
    void OnContextMenu(QWidget* pWindow, const QPoint* pScreenPoint);
    void OnTextToMorse();
    void OnMorseToText();
    void RefreshTextBox();
    void RefreshCodeBox();
    void ClearBoxes();
    // The edit commands act on the focused text box or number field.
    void EditCommand(int id);
    bool CanEdit() const;

private:
    CQuillonView& m_form;
    CQuillonDoc& m_document;
    IFormHost& m_host;
    CListening& m_listening;
    CEditorFormatter m_formatter;
    CEditFocus m_editFocus; // the window the edit commands act on
};
