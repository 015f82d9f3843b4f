#include "app/MenuTable.h"

#include "app/common/CommandIds.h"

#include <array>

namespace {

using namespace QuillonCommand;
constexpr int kSeparator = CMenuTable::kSeparator;

constexpr std::array<const char*, 7> kPopups{"&File",    "&Edit",     "&View", "R&andom",
                                             "R&echeck", "&Practice", "&Help"};

constexpr std::array<SMenuItem, 33> kItems{{
    {"&File", kFileNew, "&New\tCtrl+N", "Create a new document", "New", false, false},
    {"&File", kFileOpen, "&Open...\tCtrl+O", "Open an existing document", "Open", false, false},
    {"&File", kFileSave, "&Save\tCtrl+S", "Save the active document", "Save", false, false},
    {"&File", kFileSaveAs, "Save &As...", "Save the active document with a new name", "Save As",
     false, false},
    {"&File", kGenerateFile, "&Generate File", "Generate a sound file", "Create Sound File", true,
     false},
    {"&File", kExportAudio, "&Export Audio...",
     "Write the code as it is heard to a WAV, FLAC, Ogg or MP3 file", "Export Audio", false, false},
    {"&File", kAppExit, "E&xit", "Quit the application; prompts to save documents", "Exit", true,
     false},
    {"&Edit", kEditUndo, "&Undo\tCtrl+Z", "Undo the last action", "Undo", false, false},
    {"&Edit", kEditCut, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard", "Cut",
     true, false},
    {"&Edit", kEditCopy, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard", "Copy",
     false, false},
    {"&Edit", kEditPaste, "&Paste\tCtrl+V", "Insert Clipboard contents", "Paste", false, false},
    {"&Edit", kEditConfig, "C&onfig", "Edit Config", "Config", true, false},
    {"&View", kViewToolbar, "&Toolbar", "Show or hide the toolbar", "Toggle ToolBar", false, true},
    {"&View", kViewStatusBar, "&Status Bar", "Show or hide the status bar", "Toggle StatusBar",
     false, true},
    {"&View", kCompletionTime, "&Calculate Completion Time",
     "Run the estimation tool to get exercise completion time\\Calculate Time to Complete", "",
     true, false},
    {"&View", kVolumeControl, "Volume Control", "Launch the volume control utility",
     "Adjust Volume", true, false},
    {"R&andom", kRandomAllOn, "All &On",
     "Turn On all characters to be used for random text generation", "Random On", false, false},
    {"R&andom", kRandomAllOff, "All O&ff",
     "Turn Off all characters to be used for random text generation", "Random Off", false, false},
    {"R&andom", kDitCharacters, "D&it Characters", "Select all letters that start with a Dit",
     "Starts with dit", true, false},
    {"R&andom", kDahCharacters, "D&ah Characters", "Select all letters that start with a Dah",
     "Starts with dah", false, false},
    {"R&andom", kNumbersToggle, "&Numbers Toggle",
     "Toggle numbers to be used for random text generation", "Toggle Numbers", true, true},
    {"R&andom", kProSignsToggle, "&Pro Signs Toggle",
     "Toggle Pro Signs to be used for random text generation", "Toggle Pro Signs", true, true},
    {"R&andom", kOneTone, "&1 Tone Characters", "Select all letters that contain a single tone",
     "Single tone characters", true, false},
    {"R&andom", kTwoTones, "&2 Tone Characters", "Select all letters that contain two tones",
     "Double tone characters", false, false},
    {"R&andom", kThreeTones, "&3 Tone Characters", "Select all letters that contain three tones",
     "Triple tone characters", false, false},
    {"R&andom", kFourTones, "&4 Tone Characters", "Select all letters that contain four tones",
     "Quad tone characters", false, false},
    {"R&andom", kCallSigns, "&US Call Signs", "Random US Calls Signs", "Call Signs", true, false},
    {"R&andom", kDoubleSpace, "&Double Space", "Double Space when Generating", "Double Space", true,
     true},
    {"R&echeck", kReadBack, "Read &Back\tCtrl+B",
     "Read the Letters back to me for checking my answers", "Read Back", false, false},
    {"&Practice", kCopyPractice, "&Copy Practice...",
     "Hear code, copy it and see your score: a text, a Koch lesson, a drill or random groups",
     "Copy Practice", false, false},
    {"&Practice", kSendPractice, "Se&nd Practice...",
     "Send a text on a key or paddles, see it decoded and learn how good your fist is",
     "Send Practice", false, false},
    {"&Practice", kStatistics, "&Statistics...",
     "Your progress: accuracy over time, each character, confusions and minutes practised",
     "Statistics", false, false},
    {"&Help", kAppAbout, "&About Quillon...",
     "Display program information, version number and copyright", "About", false, false},
}};

constexpr std::array<int, 13> kToolBar{kFileNew,    kFileOpen,  kFileSave,  kSeparator, kEditCut,
                                       kEditCopy,   kEditPaste, kSeparator, kFilePrint, kSeparator,
                                       kEditConfig, kSeparator, kAppAbout};

constexpr std::array<SAccelerator, 15> kAccelerators{{
    {"Ctrl+N", kFileNew},
    {"Ctrl+O", kFileOpen},
    {"Ctrl+S", kFileSave},
    {"Ctrl+Z", kEditUndo},
    {"Alt+Backspace", kEditUndo},
    {"Ctrl+X", kEditCut},
    {"Shift+Del", kEditCut},
    {"Ctrl+C", kEditCopy},
    {"Ctrl+Ins", kEditCopy},
    {"Ctrl+V", kEditPaste},
    {"Shift+Ins", kEditPaste},
    {"Ctrl+B", kReadBack},
    {"Ctrl+T", kCompletionTime},
    {"F6", kNextPane},
    {"Shift+F6", kPrevPane},
}};

constexpr std::array<SMenuImage, 14> kImages{{
    {kFileNew, 0, -1},
    {kFileOpen, 1, -1},
    {kFileSave, 2, -1},
    {kEditCut, 3, -1},
    {kEditCopy, 4, -1},
    {kEditPaste, 5, -1},
    {kAppAbout, 8, -1},
    {kAppExit, 9, -1},
    {kEditUndo, 21, -1},
    {kEditConfig, 27, -1},
    {kVolumeControl, 29, -1},
    {kDitCharacters, 30, -1},
    {kDahCharacters, 31, -1},
    {kViewStatusBar, 11, 10},
}};

} // namespace

std::span<const SMenuItem> CMenuTable::Items() {
    return kItems;
}

std::span<const char* const> CMenuTable::Popups() {
    return kPopups;
}

std::span<const int> CMenuTable::ToolBar() {
    return kToolBar;
}

std::span<const SAccelerator> CMenuTable::Accelerators() {
    return kAccelerators;
}

std::span<const SMenuImage> CMenuTable::Images() {
    return kImages;
}

const SMenuItem* CMenuTable::FindItem(int id) {
    for (const SMenuItem& item : Items()) {
        if (item.nId == id)
            return &item;
    }
    return nullptr;
}

const SMenuImage* CMenuTable::FindImage(int id) {
    for (const SMenuImage& image : Images()) {
        if (image.nId == id)
            return &image;
    }
    return nullptr;
}
