/*
 * Every dialog call ends in Take, which records the question and hands out the oldest queued
 * answer without showing anything. A test therefore queues its answers before the code under test
 * asks.
 */
#include "FakeFileChooser.h"

#include <gtest/gtest.h>

CFakeFileChooser::~CFakeFileChooser() {
    EXPECT_TRUE(m_answers.isEmpty())
        << "file dialog answers never asked for: " << m_answers.join(u", ").toStdString();
}

// The reference points into m_questions, so the next question may invalidate it; copy what must
// last.
const CFakeFileChooser::SQuestion& CFakeFileChooser::LastQuestion() const {
    static const SQuestion kNone{EKind::Open, nullptr, {}};
    if (m_questions.empty()) {
        ADD_FAILURE() << "no file dialog was asked for";
        return kNone;
    }
    return m_questions.back();
}

QString CFakeFileChooser::GetOpenFileName(QWidget* pParent, const SFileRequest& request) {
    return Take(EKind::Open, pParent, request);
}

QString CFakeFileChooser::GetSaveFileName(QWidget* pParent, const SFileRequest& request) {
    return Take(EKind::Save, pParent, request);
}

QString CFakeFileChooser::GetExistingDirectory(QWidget* pParent, const QString& caption,
                                               const QString& folder) {
    return Take(EKind::Folder, pParent, {caption, folder, {}, {}, {}});
}

QString CFakeFileChooser::Take(EKind kind, QWidget* pParent, const SFileRequest& request) {
    // Recorded before an answer is looked for, so a question that fails for want of one can still
    // be read afterwards.
    m_questions.push_back({kind, pParent, request});
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "a file dialog \"" << request.strCaption.toStdString()
                      << "\" was asked for with no answer given; it is cancelled";
        return {};
    }
    return m_answers.takeFirst();
}
