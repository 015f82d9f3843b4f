#pragma once

#include <QString>

// Makes ".code" files known to the desktop as "Morse Code Document" opened by Quillon:
// a shared-mime-info package and a desktop entry in the user's data folder.
class CFileTypeRegistration {
public:
    static constexpr const char* kMimeType = "application/x-quillon-code";
    // The application's id: the name of its desktop entry and of its metainfo, and the
    // name the window gives the desktop so that it finds the entry's icon.
    static constexpr const char* kDesktopId = "io.github.vellamark.Quillon";

    // Writes both again on a thread of its own, so start-up does not wait for it;
    // failures are passed over, as the desktop simply keeps what it knew.
    static void RegisterInBackground(const QString& executable);
    // The same, on the calling thread; false when a file could not be written. An entry
    // that an earlier version wrote under the name "quillon.desktop" is removed, so the
    // menu does not show Quillon twice.
    static bool Register(const QString& dataHome, const QString& executable);

    static QString MimePackage();
    static QString DesktopEntry(const QString& executable);
};
