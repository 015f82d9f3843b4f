#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

// The main menu, tool bar, accelerators and menu images of the frame, as tables.
struct SMenuItem {
    const char* pszPopup; // the popup it stands in
    int nId;
    const char* pszText;      // with "&" and, after a tab, the shortcut shown
    const char* pszPrompt;    // status-bar prompt
    const char* pszShortName; // tool tip; empty when the prompt has no short name
    bool bSeparatorBefore;
    bool bCheckable;
};

struct SAccelerator {
    const char* pszKeys; // in QKeySequence's portable form
    int nId;
};

struct SMenuImage {
    int nId;
    int nUnchecked; // index into the menu image strip, or -1
    int nChecked;
};

class CMenuTable {
public:
    static constexpr int kSeparator = 0;
    static constexpr int kCheckedImage = 10; // for checked items without a row of their own

    static std::span<const SMenuItem> Items();
    static std::span<const char* const> Popups();
    // Tool bar 128, left to right; kSeparator stands for a gap.
    static std::span<const int> ToolBar();
    static std::span<const SAccelerator> Accelerators();
    static std::span<const SMenuImage> Images();
    static const SMenuItem* FindItem(int id);
    // The image row of a command, or null.
    static const SMenuImage* FindImage(int id);
    // Prompt and short name of a tool-bar command without a menu item (Print).
    static const char* PrintPrompt();
    // A text of the table in the user's language, English where it has no translation.
    static QString Translated(const char* text);
};
