#pragma once

#include "model/PracticeTextGenerator.h"

#include <QCoreApplication>
#include <string>

class CExerciseBoxes;
class CListening;
class CQuillonDoc;
class CQuillonSettings;
class CQuillonView;
class IFormHost;

// The practice-text generator and the character selection it draws from: the 58
// character buttons, the menu's selection commands and the generator's count and size.
class CPracticeCommands {
    Q_DECLARE_TR_FUNCTIONS(CPracticeCommands)

public:
    CPracticeCommands(CQuillonView& form, CQuillonDoc& document, IFormHost& host,
                      CExerciseBoxes& boxes, CListening& listening);

    // The generator's stored count, size and switches into the form's members.
    void LoadGeneratorValues();
    // The stored choice of characters on their buttons.
    void ShowStoredSelection();
    void OnRandom();
    void OnRandomCallSigns();
    void OnRandomAllOn();
    void OnRandomAllOff();
    // Only the letters whose code the filter accepts stay chosen.
    void SelectLetters(CPracticeTextGenerator::ELetterFilter filter);
    void OnRandomToneCharacters(int tones);
    void OnRandomNumbersToggle();
    void OnRandomProSignsToggle();
    void OnRandomDoubleSpace();
    // Writes the state of all 58 character buttons to the settings store.
    void StoreCharacterSelection();
    // The characters whose buttons are on, in the code table's order.
    std::string SelectedCharacters() const;

private:
    void SetCharacterButtons(int firstId, int lastId, bool on);
    // The count and size of the groups, taken and stored; false when the exchange failed.
    bool TakeGeneratorValues();
    void ShowGeneratedText();
    CQuillonSettings& Settings() const;

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    IFormHost& m_host;
    CExerciseBoxes& m_boxes;
    CListening& m_listening;
};
