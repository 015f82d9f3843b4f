#include "app/FileTypeRegistration.h"
#include "app/QuillonApp.h"
#include "app/Translations.h"
#include "app/document/QuillonDoc.h"
#include "files/FileName.h"
#include "files/StandardDescriptors.h"
#include "settings/QSettingsStore.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    CStandardDescriptors::HoldClosed("quillon");
    QApplication application(argc, argv);
    QApplication::setOrganizationName(CQSettingsStore::kOrganization);
    QApplication::setApplicationName(CQSettingsStore::kApplication);
    QApplication::setDesktopFileName(QString::fromLatin1(CFileTypeRegistration::kDesktopId));
    CTranslations::Install(application);
    QString warning;
    const std::unique_ptr<ISettingsStore> pStore = CQuillonApp::OpenUserSettings(warning);
    if (!warning.isEmpty())
        QMessageBox::warning(nullptr, CQuillonDoc::AppName(), warning);
    CQuillonApp quillon(*pStore);
    // Qt decodes the arguments as UTF-8 and loses the bytes of names that are not; these
    // keep them, so that such an exercise opens and saves under its own name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << CFileName::Decode(QByteArray(argv[i]));
    if (!quillon.InitInstance(arguments))
        return 1;
    return application.exec();
}
