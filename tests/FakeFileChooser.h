#pragma once

#include "app/common/FileChooser.h"

#include <QStringList>
#include <vector>

// Answers the window's file and folder questions at once with the paths a test gave it,
// in order, and keeps what each question asked. An empty answer is Cancel. A question
// with no answer left fails the test and is cancelled; answers never asked for fail it
// when the chooser goes.
class CFakeFileChooser : public IFileChooser {
public:
    enum class EKind { Open, Save, Folder };
    struct SQuestion {
        EKind eKind;
        QWidget* pParent;
        SFileRequest request; // a folder question has a caption and a folder only
    };

    ~CFakeFileChooser() override;

    void Answer(const QString& path) { m_answers.append(path); }
    void Cancel() { m_answers.append(QString()); }
    const std::vector<SQuestion>& Questions() const { return m_questions; }
    const SQuestion& LastQuestion() const;

    QString GetOpenFileName(QWidget* pParent, const SFileRequest& request) override;
    QString GetSaveFileName(QWidget* pParent, const SFileRequest& request) override;
    QString GetExistingDirectory(QWidget* pParent, const QString& caption,
                                 const QString& folder) override;

private:
    QString Take(EKind kind, QWidget* pParent, const SFileRequest& request);

    QStringList m_answers;
    std::vector<SQuestion> m_questions;
};
