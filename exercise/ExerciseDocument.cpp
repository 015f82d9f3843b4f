/*
 * Holds the state of one exercise and moves its two texts between the form and the file. Opening
 * and saving go through CExerciseFile, and path, flag and title change only after that has
 * succeeded. Texts opened while no form is set wait in m_pendingExercise until SetView passes them
 * on.
 */
#include "exercise/ExerciseDocument.h"

#include "exercise/ExerciseView.h"
#include "files/FileName.h"
#include "model/CodeNotation.h"
#include "model/CodeTable.h"
#include "model/PracticeTextGenerator.h"

CExerciseDocument::~CExerciseDocument() = default;

std::string CExerciseDocument::TextToCode(std::string text) const {
    std::string code = CCodeNotation::TextToCode(text, false);
    if (m_settings.GetDblSpace() != 0)
        code += ' ';
    return code;
}

std::string CExerciseDocument::CodeToText(std::string code, bool proSigns) const {
    return CCodeTable::CodeToText(code, proSigns);
}

std::string CExerciseDocument::TranslateText(std::string_view text) const {
    // The same as TextToCode character by character, with the setting read once: the
    // store is not touched a million times for a long text.
    return CCodeNotation::TextToCode(text, m_settings.GetDblSpace() != 0);
}

std::string CExerciseDocument::MakeCallSign(std::uint32_t seed) const {
    // The draw is reseeded first, so a fresh generator gives what a shared one would.
    return CPracticeTextGenerator().MakeCallSign(seed);
}

void CExerciseDocument::SetView(IExerciseView* pView) {
    m_pView = pView;
    // Handed over once: the reset keeps a form set later from getting the old texts again. A null
    // view leaves them waiting.
    if (m_pView && m_pendingExercise) {
        m_pView->SetExercise(*m_pendingExercise);
        m_pendingExercise.reset();
    }
}

void CExerciseDocument::SetTitle(const QString& title) {
    m_strTitle = title;
    if (m_titleListener)
        m_titleListener();
}

QString CExerciseDocument::FileNameOf(const QString& path) {
    // Both separators count on every platform, and the later one wins: "a/b\c.code" gives
    // "c.code". Without one both searches give -1 and the path is returned whole.
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return separator < 0 ? path : path.mid(separator + 1);
}

void CExerciseDocument::SetCurrentFile(const QString& path) {
    m_strPathName = path;
    m_strFileName = FileNameOf(path);
}

bool CExerciseDocument::OnNewDocument() {
    SetCurrentFile(QString());
    SetModifiedFlag(false);
    SetTitle(QString());
    return true;
}

bool CExerciseDocument::OpenDocumentFile(const QString& path, QString& strError) {
    CExerciseFile::SReadResult result = CExerciseFile::ReadFile(path);
    if (!result.exercise) {
        strError = result.strError;
        return false;
    }
    if (m_pView)
        m_pView->SetExercise(*result.exercise);
    else
        m_pendingExercise = std::move(*result.exercise);
    // The title is built from m_strFileName, so the path must be set first. The flag is cleared
    // after the form has taken the texts, so a change it reports meanwhile does not leave the
    // document modified.
    SetCurrentFile(path);
    SetModifiedFlag(false);
    SetTitle(CFileName::Display(m_strFileName));
    return true;
}

bool CExerciseDocument::SaveDocumentFile(const QString& path, QString& strError) {
    // Without a form, the texts still waiting for one are written, or two empty strings if there
    // are none.
    const SExercise exercise =
        m_pView ? m_pView->GetExercise() : m_pendingExercise.value_or(SExercise{});
    if (!CExerciseFile::WriteFile(path, exercise, strError))
        return false;
    SetCurrentFile(path);
    SetModifiedFlag(false);
    SetTitle(CFileName::Display(m_strFileName));
    return true;
}
