#include "app/QuillonApp.h"
#include "app/QuillonDoc.h"
#include "settings/QSettingsStore.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(CQSettingsStore::kOrganization);
    QApplication::setApplicationName(CQSettingsStore::kApplication);
    QApplication::setDesktopFileName(QStringLiteral("quillon"));
    QString warning;
    const std::unique_ptr<ISettingsStore> pStore = CQuillonApp::OpenUserSettings(warning);
    if (!warning.isEmpty())
        QMessageBox::warning(nullptr, CQuillonDoc::AppName(), warning);
    CQuillonApp quillon(*pStore);
    if (!quillon.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    return application.exec();
}
