#pragma once

#include <QString>

// Makes ".code" files known to the desktop as "Morse Code Document" opened by Quillon:
// a shared-mime-info package and a desktop entry in the user's data folder.
class CFileTypeRegistration {
public:
    static constexpr const char* kMimeType = "application/x-quillon-code";

    // Writes both again on a thread of its own, so start-up does not wait for it;
    // failures are passed over, as the desktop simply keeps what it knew.
    static void RegisterInBackground(const QString& executable);
    // The same, on the calling thread; false when a file could not be written.
    static bool Register(const QString& dataHome, const QString& executable);

    static QString MimePackage();
    static QString DesktopEntry(const QString& executable);
};
