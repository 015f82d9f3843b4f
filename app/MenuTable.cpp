/*
 * Holds the frame's commands as constant tables joined by command id: a menu row, its
 * accelerators, its tool bar place and its image row are separate entries sharing one id. Callers
 * walk the tables through spans, or look up one command with FindItem and FindImage. The texts are
 * stored in English and only marked for translation, so each has to pass through Translated before
 * it is shown. Adding or renumbering a command means checking every table, as nothing here
 * compares them with each other.
 */
#include "app/MenuTable.h"

#include "app/common/CommandIds.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>

namespace {

using namespace QuillonCommand;
// A short name for the class constant, so that kToolBar below can use it unqualified. Its value,
// 0, is also what an array slot without an initializer would hold, so a tool bar size set too
// large would end in extra gaps.
constexpr int kSeparator = CMenuTable::kSeparator;

// The popup titles, in the same order in which their items first appear in kItems. An item names
// its popup by this exact text, ampersand included, so a title changed here has to be changed in
// each of its rows as well. The translation mark stands only here, because the rows repeat the
// title as a plain key.
constexpr std::array<const char*, 7> kPopups{
    QT_TRANSLATE_NOOP("CMenuTable", "&File"),    QT_TRANSLATE_NOOP("CMenuTable", "&Edit"),
    QT_TRANSLATE_NOOP("CMenuTable", "&View"),    QT_TRANSLATE_NOOP("CMenuTable", "R&andom"),
    QT_TRANSLATE_NOOP("CMenuTable", "R&echeck"), QT_TRANSLATE_NOOP("CMenuTable", "&Practice"),
    QT_TRANSLATE_NOOP("CMenuTable", "&Help")};

// Rows of one popup stand together, in menu order. The two flags at the end of a row are
// bSeparatorBefore and bCheckable: Numbers Toggle has true, true, so it starts a new group and can
// be checked, while Toolbar has false, true. In the File popup the flags give three groups,
// starting at New, Generate File and Exit. The shortcut after the tab is only text; the working
// key comes from kAccelerators, so the two must be changed together. The array size is written
// out: a surplus row fails to compile, but a missing one leaves a zeroed row with null texts.
constexpr std::array<SMenuItem, 38> kItems{{
    {"&File", kFileNew, QT_TRANSLATE_NOOP("CMenuTable", "&New\tCtrl+N"),
     QT_TRANSLATE_NOOP("CMenuTable", "Create a new document"),
     QT_TRANSLATE_NOOP("CMenuTable", "New"), false, false},
    {"&File", kFileOpen, QT_TRANSLATE_NOOP("CMenuTable", "&Open...\tCtrl+O"),
     QT_TRANSLATE_NOOP("CMenuTable", "Open an existing document"),
     QT_TRANSLATE_NOOP("CMenuTable", "Open"), false, false},
    {"&File", kFileSave, QT_TRANSLATE_NOOP("CMenuTable", "&Save\tCtrl+S"),
     QT_TRANSLATE_NOOP("CMenuTable", "Save the active document"),
     QT_TRANSLATE_NOOP("CMenuTable", "Save"), false, false},
    {"&File", kFileSaveAs, QT_TRANSLATE_NOOP("CMenuTable", "Save &As..."),
     QT_TRANSLATE_NOOP("CMenuTable", "Save the active document with a new name"),
     QT_TRANSLATE_NOOP("CMenuTable", "Save As"), false, false},
    {"&File", kGenerateFile, QT_TRANSLATE_NOOP("CMenuTable", "&Generate File"),
     QT_TRANSLATE_NOOP("CMenuTable", "Generate a sound file"),
     QT_TRANSLATE_NOOP("CMenuTable", "Create Sound File"), true, false},
    {"&File", kExportAudio, QT_TRANSLATE_NOOP("CMenuTable", "&Export Audio..."),
     QT_TRANSLATE_NOOP("CMenuTable",
                       "Write the code as it is heard to a WAV, FLAC, Ogg or MP3 file"),
     QT_TRANSLATE_NOOP("CMenuTable", "Export Audio"), false, false},
    {"&File", kExportDrillAudio, QT_TRANSLATE_NOOP("CMenuTable", "Export &Drill Audio..."),
     QT_TRANSLATE_NOOP(
         "CMenuTable",
         "Write each item's code, its spoken answer and its code again to a sound file"),
     QT_TRANSLATE_NOOP("CMenuTable", "Export Drill Audio"), false, false},
    {"&File", kAppExit, QT_TRANSLATE_NOOP("CMenuTable", "E&xit"),
     QT_TRANSLATE_NOOP("CMenuTable", "Quit the application; prompts to save documents"),
     QT_TRANSLATE_NOOP("CMenuTable", "Exit"), true, false},
    {"&Edit", kEditUndo, QT_TRANSLATE_NOOP("CMenuTable", "&Undo\tCtrl+Z"),
     QT_TRANSLATE_NOOP("CMenuTable", "Undo the last action"),
     QT_TRANSLATE_NOOP("CMenuTable", "Undo"), false, false},
    {"&Edit", kEditCut, QT_TRANSLATE_NOOP("CMenuTable", "Cu&t\tCtrl+X"),
     QT_TRANSLATE_NOOP("CMenuTable", "Cut the selection and put it on the Clipboard"),
     QT_TRANSLATE_NOOP("CMenuTable", "Cut"), true, false},
    {"&Edit", kEditCopy, QT_TRANSLATE_NOOP("CMenuTable", "&Copy\tCtrl+C"),
     QT_TRANSLATE_NOOP("CMenuTable", "Copy the selection and put it on the Clipboard"),
     QT_TRANSLATE_NOOP("CMenuTable", "Copy"), false, false},
    {"&Edit", kEditPaste, QT_TRANSLATE_NOOP("CMenuTable", "&Paste\tCtrl+V"),
     QT_TRANSLATE_NOOP("CMenuTable", "Insert Clipboard contents"),
     QT_TRANSLATE_NOOP("CMenuTable", "Paste"), false, false},
    {"&Edit", kEditConfig, QT_TRANSLATE_NOOP("CMenuTable", "C&onfig"),
     QT_TRANSLATE_NOOP("CMenuTable", "Edit Config"), QT_TRANSLATE_NOOP("CMenuTable", "Config"),
     true, false},
    {"&View", kViewToolbar, QT_TRANSLATE_NOOP("CMenuTable", "&Toolbar"),
     QT_TRANSLATE_NOOP("CMenuTable", "Show or hide the toolbar"),
     QT_TRANSLATE_NOOP("CMenuTable", "Toggle ToolBar"), false, true},
    {"&View", kViewStatusBar, QT_TRANSLATE_NOOP("CMenuTable", "&Status Bar"),
     QT_TRANSLATE_NOOP("CMenuTable", "Show or hide the status bar"),
     QT_TRANSLATE_NOOP("CMenuTable", "Toggle StatusBar"), false, true},
    {"&View", kCompletionTime, QT_TRANSLATE_NOOP("CMenuTable", "&Calculate Completion Time"),
     QT_TRANSLATE_NOOP(
         "CMenuTable",
         "Run the estimation tool to get exercise completion time\\Calculate Time to Complete"),
     "", true, false},
    {"&View", kVolumeControl, QT_TRANSLATE_NOOP("CMenuTable", "Volume Control"),
     QT_TRANSLATE_NOOP("CMenuTable", "Launch the volume control utility"),
     QT_TRANSLATE_NOOP("CMenuTable", "Adjust Volume"), true, false},
    {"R&andom", kRandomAllOn, QT_TRANSLATE_NOOP("CMenuTable", "All &On"),
     QT_TRANSLATE_NOOP("CMenuTable",
                       "Turn On all characters to be used for random text generation"),
     QT_TRANSLATE_NOOP("CMenuTable", "Random On"), false, false},
    {"R&andom", kRandomAllOff, QT_TRANSLATE_NOOP("CMenuTable", "All O&ff"),
     QT_TRANSLATE_NOOP("CMenuTable",
                       "Turn Off all characters to be used for random text generation"),
     QT_TRANSLATE_NOOP("CMenuTable", "Random Off"), false, false},
    {"R&andom", kDitCharacters, QT_TRANSLATE_NOOP("CMenuTable", "D&it Characters"),
     QT_TRANSLATE_NOOP("CMenuTable", "Select all letters that start with a Dit"),
     QT_TRANSLATE_NOOP("CMenuTable", "Starts with dit"), true, false},
    {"R&andom", kDahCharacters, QT_TRANSLATE_NOOP("CMenuTable", "D&ah Characters"),
     QT_TRANSLATE_NOOP("CMenuTable", "Select all letters that start with a Dah"),
     QT_TRANSLATE_NOOP("CMenuTable", "Starts with dah"), false, false},
    {"R&andom", kNumbersToggle, QT_TRANSLATE_NOOP("CMenuTable", "&Numbers Toggle"),
     QT_TRANSLATE_NOOP("CMenuTable", "Toggle numbers to be used for random text generation"),
     QT_TRANSLATE_NOOP("CMenuTable", "Toggle Numbers"), true, true},
    {"R&andom", kProSignsToggle, QT_TRANSLATE_NOOP("CMenuTable", "&Pro Signs Toggle"),
     QT_TRANSLATE_NOOP("CMenuTable", "Toggle Pro Signs to be used for random text generation"),
     QT_TRANSLATE_NOOP("CMenuTable", "Toggle Pro Signs"), true, true},
    {"R&andom", kOneTone, QT_TRANSLATE_NOOP("CMenuTable", "&1 Tone Characters"),
     QT_TRANSLATE_NOOP("CMenuTable", "Select all letters that contain a single tone"),
     QT_TRANSLATE_NOOP("CMenuTable", "Single tone characters"), true, false},
    {"R&andom", kTwoTones, QT_TRANSLATE_NOOP("CMenuTable", "&2 Tone Characters"),
     QT_TRANSLATE_NOOP("CMenuTable", "Select all letters that contain two tones"),
     QT_TRANSLATE_NOOP("CMenuTable", "Double tone characters"), false, false},
    {"R&andom", kThreeTones, QT_TRANSLATE_NOOP("CMenuTable", "&3 Tone Characters"),
     QT_TRANSLATE_NOOP("CMenuTable", "Select all letters that contain three tones"),
     QT_TRANSLATE_NOOP("CMenuTable", "Triple tone characters"), false, false},
    {"R&andom", kFourTones, QT_TRANSLATE_NOOP("CMenuTable", "&4 Tone Characters"),
     QT_TRANSLATE_NOOP("CMenuTable", "Select all letters that contain four tones"),
     QT_TRANSLATE_NOOP("CMenuTable", "Quad tone characters"), false, false},
    {"R&andom", kCallSigns, QT_TRANSLATE_NOOP("CMenuTable", "&US Call Signs"),
     QT_TRANSLATE_NOOP("CMenuTable", "Random US Calls Signs"),
     QT_TRANSLATE_NOOP("CMenuTable", "Call Signs"), true, false},
    {"R&andom", kDoubleSpace, QT_TRANSLATE_NOOP("CMenuTable", "&Double Space"),
     QT_TRANSLATE_NOOP("CMenuTable", "Double Space when Generating"),
     QT_TRANSLATE_NOOP("CMenuTable", "Double Space"), true, true},
    {"R&echeck", kReadBack, QT_TRANSLATE_NOOP("CMenuTable", "Read &Back\tCtrl+B"),
     QT_TRANSLATE_NOOP("CMenuTable", "Read the Letters back to me for checking my answers"),
     QT_TRANSLATE_NOOP("CMenuTable", "Read Back"), false, false},
    {"&Practice", kCopyPractice, QT_TRANSLATE_NOOP("CMenuTable", "&Copy Practice..."),
     QT_TRANSLATE_NOOP(
         "CMenuTable",
         "Hear code, copy it and see your score: a text, a Koch lesson, a drill or random groups"),
     QT_TRANSLATE_NOOP("CMenuTable", "Copy Practice"), false, false},
    {"&Practice", kSendPractice, QT_TRANSLATE_NOOP("CMenuTable", "Se&nd Practice..."),
     QT_TRANSLATE_NOOP(
         "CMenuTable",
         "Send a text on a key or paddles, see it decoded and learn how good your fist is"),
     QT_TRANSLATE_NOOP("CMenuTable", "Send Practice"), false, false},
    {"&Practice", kInstantRecognition, QT_TRANSLATE_NOOP("CMenuTable", "&Instant Recognition..."),
     QT_TRANSLATE_NOOP("CMenuTable",
                       "Hear one character or word at a time and answer as fast as you know it"),
     QT_TRANSLATE_NOOP("CMenuTable", "Instant Recognition"), false, false},
    {"&Practice", kStatistics, QT_TRANSLATE_NOOP("CMenuTable", "&Statistics..."),
     QT_TRANSLATE_NOOP(
         "CMenuTable",
         "Your progress: accuracy over time, each character, confusions and minutes practised"),
     QT_TRANSLATE_NOOP("CMenuTable", "Statistics"), false, false},
    {"&Practice", kReceive, QT_TRANSLATE_NOOP("CMenuTable", "&Receive..."),
     QT_TRANSLATE_NOOP("CMenuTable",
                       "Decode Morse code from the sound input, the tutor's own output or a file"),
     QT_TRANSLATE_NOOP("CMenuTable", "Receive"), false, false},
    {"&Practice", kCallSignTest, QT_TRANSLATE_NOOP("CMenuTable", "Call Sign &Test..."),
     QT_TRANSLATE_NOOP("CMenuTable",
                       "Copy call signs one at a time at a speed that climbs with each one right"),
     QT_TRANSLATE_NOOP("CMenuTable", "Call Sign Test"), false, false},
    {"&Practice", kPileup, QT_TRANSLATE_NOOP("CMenuTable", "Pile-&up..."),
     QT_TRANSLATE_NOOP(
         "CMenuTable",
         "Work a pile-up of callers in a contest or a first contact, and see your score"),
     QT_TRANSLATE_NOOP("CMenuTable", "Pile-up"), false, false},
    {"&Help", kAppAbout, QT_TRANSLATE_NOOP("CMenuTable", "&About Quillon..."),
     QT_TRANSLATE_NOOP("CMenuTable", "Display program information, version number and copyright"),
     QT_TRANSLATE_NOOP("CMenuTable", "About"), false, false},
}};

// Nine commands and four gaps. A reader must test for kSeparator before looking an id up. Every
// command here has a row in kItems except kFilePrint, for which FindItem returns null and
// PrintPrompt supplies the text. The entries are command ids, not picture indexes.
constexpr std::array<int, 13> kToolBar{kFileNew,    kFileOpen,  kFileSave,  kSeparator, kEditCut,
                                       kEditCopy,   kEditPaste, kSeparator, kFilePrint, kSeparator,
                                       kEditConfig, kSeparator, kAppAbout};

// A command may have several keys, one row for each: Undo answers to Ctrl+Z and Alt+Backspace, Cut
// to Ctrl+X and Shift+Del. Only the first of such a pair is shown in the menu text. A key sequence
// should stand in one row only, since Qt treats a sequence shared by two active shortcuts as
// ambiguous. kNextPane and kPrevPane have no menu row, so code that walks only Items() misses
// them.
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

// Each row gives the command, its image when unchecked and its image when checked, as indexes into
// the menu strip. With 16-pixel images, index 21 for Undo starts at x = 336. A -1 means a blank
// picture in that state, so a checkable command needs both indexes, as kViewStatusBar has with 11
// and 10, or no row at all. Without a row, IconFor uses kCheckedImage for the checked state; a row
// with -1 there would suppress that fallback.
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

// The span refers to a constant array with static storage, so it and pointers to its rows stay
// valid for the whole run. The same holds for the other four tables.
std::span<const SMenuItem> CMenuTable::Items() {
    return kItems;
}

// The titles come back untranslated. Match them against pszPopup in that form and translate only
// the text to be displayed, or the items of a translated popup are not found.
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

// Searches from the top and returns the first match, so a second row with the same id would never
// be found here. The result is null for a command that has no menu row, such as kFilePrint or
// kNextPane, and callers must allow for that. A found row is owned by the table and must not be
// deleted.
const SMenuItem* CMenuTable::FindItem(int id) {
    for (const SMenuItem& item : Items()) {
        if (item.nId == id)
            return &item;
    }
    return nullptr;
}

// Null and a row holding -1 mean different things to IconFor. kViewToolbar has no row, so as a
// checkable item it gets image 10 when checked; kAppExit has a row with 9 and -1, so its checked
// state is blank.
const SMenuImage* CMenuTable::FindImage(int id) {
    for (const SMenuImage& image : Images()) {
        if (image.nId == id)
            return &image;
    }
    return nullptr;
}

// Returns the English source text, like the table rows do, so it also has to go through
// Translated. The macro only marks the literal for the translation tools and leaves it unchanged.
const char* CMenuTable::PrintPrompt() {
    return QT_TRANSLATE_NOOP("CMenuTable", "Print the active document");
}

// The context must be the same "CMenuTable" that the QT_TRANSLATE_NOOP marks carry, or no
// translation is found. The lookup happens on each call, with the translators installed at that
// moment: text fetched before a translator is installed stays in English until it is fetched
// again.
QString CMenuTable::Translated(const char* text) {
    return QCoreApplication::translate("CMenuTable", text);
}
