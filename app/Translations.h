#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The tutor in the user's language: Qt's own texts (the standard buttons and dialogs) and
// the tutor's, each from its .qm file, for the first of the locale's languages that has
// them; English, the language of the sources, where none has.
class CTranslations {
public:
    // Where the tutor's own files are looked for: beside the program in the build tree,
    // then where the package installs them.
    static QStringList Folders();
    // Installs the translators in the application; returns the language taken, or an empty
    // string for English.
    static QString Install(QCoreApplication& application, const QLocale& locale = QLocale(),
                           const QStringList& folders = Folders());
};
