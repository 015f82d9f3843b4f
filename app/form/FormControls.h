#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QSize>

class CQuillonDoc;
class CQuillonView;
class CSXButton;
class QWidget;

// The form's controls: where each one sits, how it grows with the window, its look and
// its tooltip. The controls themselves are the form's children and members.
class CFormControls {
    Q_DECLARE_TR_FUNCTIONS(CFormControls)

public:
    CFormControls(CQuillonView& form, CQuillonDoc& document);

    // Creates every control at its place in dialog units and wires it to the form.
    void Create();
    void RegisterAnchors();
    // The designed size, grown until the boxes show their text and no control lies over
    // another; the anchors must be registered.
    QSize MinimumFormSize() const;
    // The current character's own font: 12 points, bold italic, a Swiss face.
    void SetCurrentCharacterFont();
    void SetButtonIcons();
    // The segment displays' colours and styles, and what they show before a playback.
    void SetDisplayLook();
    void AddToolTips();

private:
    QWidget* Place(QWidget* pControl, int id, const QRect& units);
    void NameForScreenReaders();
    void AddCharacterButtons(int firstId, int lastId, int xDu, int yDu, const char* captions);
    QWidget* Control(int id) const;

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    CSXButton* m_btnTextToCode = nullptr;
    CSXButton* m_btnCodeToText = nullptr;
    CSXButton* m_btnRandom = nullptr;
};
