#pragma once

// Command numbers of the menu, the tool bar and the accelerators.
namespace QuillonCommand {
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kFilePrint = 57607;
constexpr int kGenerateFile = 32795;
constexpr int kExportAudio = 32796;
constexpr int kExportDrillAudio = 32810;
constexpr int kCopyPractice = 32797;
constexpr int kStatistics = 32798;
constexpr int kSendPractice = 32799;
constexpr int kInstantRecognition = 32802;
constexpr int kReceive = 32815;
constexpr int kCallSignTest = 32817;
constexpr int kPileup = 32819;
constexpr int kAppExit = 57665;
constexpr int kEditUndo = 57643;
constexpr int kEditCut = 57635;
constexpr int kEditCopy = 57634;
constexpr int kEditPaste = 57637;
constexpr int kEditConfig = 32774;
constexpr int kViewToolbar = 59392;
constexpr int kViewStatusBar = 59393;
constexpr int kCompletionTime = 32791;
constexpr int kVolumeControl = 32783;
constexpr int kRandomAllOn = 32771;
constexpr int kRandomAllOff = 32772;
constexpr int kDitCharacters = 32775;
constexpr int kDahCharacters = 32776;
constexpr int kNumbersToggle = 32786;
constexpr int kProSignsToggle = 32790;
constexpr int kOneTone = 32778;
constexpr int kTwoTones = 32779;
constexpr int kThreeTones = 32780;
constexpr int kFourTones = 32781;
constexpr int kCallSigns = 32793;
constexpr int kDoubleSpace = 32785;
constexpr int kReadBack = 32792;
constexpr int kAppAbout = 57664;
constexpr int kNextPane = 57680;
constexpr int kPrevPane = 57681;
} // namespace QuillonCommand
