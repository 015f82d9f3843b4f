#include "app/FileTypeRegistration.h"
#include "app/QuillonApp.h"
#include "settings/QSettingsStore.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(CQSettingsStore::kOrganization);
    QApplication::setApplicationName(CQSettingsStore::kApplication);
    QApplication::setDesktopFileName(QString::fromLatin1(CFileTypeRegistration::kDesktopId));
    CQSettingsStore store;
    CQuillonApp quillon(store);
    if (!quillon.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    return application.exec();
}
