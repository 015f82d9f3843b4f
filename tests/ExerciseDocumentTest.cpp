/*
 * Checks how an exercise document moves texts between a file and its view while keeping path,
 * title and modified flag in step. CHeldTexts takes the place of the form, and the fixture gives
 * each test a fresh folder, settings store, document and view. A view has to be attached with
 * SetView before texts can be shown or saved, but a file may be opened earlier. Failed opening and
 * failed saving must leave the document as it was.
 */
#include "exercise/ExerciseDocument.h"

#include "TestSupport.h"
#include "exercise/ExerciseView.h"
#include "settings/MemorySettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Holds the texts in memory and counts in m_nShown how often the document sets them. Tests write
// m_exercise directly to act as the user typing, which leaves the count alone.
class CHeldTexts : public IExerciseView {
public:
    SExercise GetExercise() override { return m_exercise; }
    void SetExercise(const SExercise& exercise) override {
        m_exercise = exercise;
        ++m_nShown;
    }
    void ClearBoxes() override { m_exercise = {}; }
    SExercise m_exercise;
    int m_nShown = 0;
};

class ExerciseDocumentTest : public testing::Test {
protected:
    QTemporaryDir m_dir;
    CMemorySettingsStore m_store;
    // Takes the store at construction, so it must stay declared after m_store.
    CExerciseDocument m_document{m_store};
    CHeldTexts m_view;
};

TEST_F(ExerciseDocumentTest, OpeningMakesTheFileCurrent) {
    // Each string is a length byte and its characters: 01 45 is "E", and 02 20 2E is a space and a
    // dot.
    WriteFileBytes(m_dir.filePath("e.code"), Hex("01 45 02 20 2E"));
    m_document.SetView(&m_view);
    m_document.SetModifiedFlag(true);
    int titles = 0;
    // Set after the modified flag, so the count covers the opening alone. Path, title and flag all
    // change, yet the listener must hear of it once.
    m_document.SetTitleListener([&] { ++titles; });
    QString error;
    ASSERT_TRUE(m_document.OpenDocumentFile(m_dir.filePath("e.code"), error));
    EXPECT_EQ(m_view.m_exercise, (SExercise{"E", " ."}));
    EXPECT_EQ(m_document.GetPathName(), m_dir.filePath("e.code"));
    EXPECT_EQ(m_document.GetFileName(), "e.code");
    EXPECT_EQ(m_document.GetTitle(), "e.code");
    EXPECT_FALSE(m_document.IsModified());
    EXPECT_EQ(titles, 1);
}

TEST_F(ExerciseDocumentTest, ADamagedFileChangesNothing) {
    m_document.SetView(&m_view);
    m_view.m_exercise = {"kept", " -.- . .--. -"};
    m_document.SetTitle("lesson.code");
    m_document.SetCurrentFile("/exercises/lesson.code");
    m_document.SetModifiedFlag(true);
    // The prefix announces five 16-bit characters, 10 bytes, but only 2 bytes follow.
    WriteFileBytes(m_dir.filePath("bad.code"), Hex("FF FE FF 05 41 00"));
    QString error;
    EXPECT_FALSE(m_document.OpenDocumentFile(m_dir.filePath("bad.code"), error));
    EXPECT_TRUE(error.contains("bad.code"));
    // The file has to be read completely before the view is touched; a count of 0 shows that it
    // was not even set and put back.
    EXPECT_EQ(m_view.m_nShown, 0);
    EXPECT_EQ(m_document.GetTitle(), "lesson.code");
    EXPECT_EQ(m_document.GetPathName(), "/exercises/lesson.code");
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(ExerciseDocumentTest, TextsReadBeforeTheFormExistsReachItAtItsFirstUpdate) {
    WriteFileBytes(m_dir.filePath("e.code"), Hex("01 45 02 20 2E"));
    QString error;
    ASSERT_TRUE(m_document.OpenDocumentFile(m_dir.filePath("e.code"), error));
    // Nothing was attached during the opening, so the document has to keep the texts and hand them
    // over here.
    m_document.SetView(&m_view);
    EXPECT_EQ(m_view.m_exercise, (SExercise{"E", " ."}));
}

TEST_F(ExerciseDocumentTest, SavingWritesTheFormsTextsAndMakesTheFileCurrent) {
    m_document.SetView(&m_view);
    m_view.m_exercise = {"E", " ."};
    m_document.SetModifiedFlag(true);
    QString error;
    ASSERT_TRUE(m_document.SaveDocumentFile(m_dir.filePath("new.code"), error));
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("new.code")), Hex("01 45 02 20 2E"));
    EXPECT_EQ(m_document.GetTitle(), "new.code");
    EXPECT_FALSE(m_document.IsModified());
    // new.code is a regular file and cannot serve as a folder, so this save fails on any system.
    // The title must still name the last file saved.
    EXPECT_FALSE(m_document.SaveDocumentFile(m_dir.filePath("new.code/x.code"), error));
    EXPECT_EQ(m_document.GetTitle(), "new.code");
}

// Both kinds of slash count as separators whatever the platform, and a path ending in one has an
// empty name.
TEST(ExerciseDocument, FileNameIsThePartAfterTheLastSeparator) {
    EXPECT_EQ(CExerciseDocument::FileNameOf("/home/ham/lesson.code"), "lesson.code");
    EXPECT_EQ(CExerciseDocument::FileNameOf("C:\\Morse\\lesson.code"), "lesson.code");
    EXPECT_EQ(CExerciseDocument::FileNameOf("lesson.code"), "lesson.code");
    EXPECT_EQ(CExerciseDocument::FileNameOf("folder/"), "");
}

} // namespace
