#include "app/FileTypeRegistration.h"
#include "app/QuillonApp.h"
#include "files/FileName.h"
#include "settings/QSettingsStore.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(CQSettingsStore::kOrganization);
    QApplication::setApplicationName(CQSettingsStore::kApplication);
    QApplication::setDesktopFileName(QString::fromLatin1(CFileTypeRegistration::kDesktopId));
    CQSettingsStore store;
    CQuillonApp quillon(store);
    // Qt decodes the arguments as UTF-8 and loses the bytes of names that are not; these
    // keep them, so that such an exercise opens and saves under its own name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << CFileName::Decode(QByteArray(argv[i]));
    if (!quillon.InitInstance(arguments))
        return 1;
    return application.exec();
}
