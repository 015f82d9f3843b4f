#pragma once

// The messages the players post to their notify target, all with wParam 1 and lParam 1
// except the work-finished message, which carries the player's address and 0.
namespace QuillonMessage {
constexpr unsigned kPlayFinished = 0x8001; // back to the idle look
constexpr unsigned kNextChar = 0x8002;     // a character that is not a space begins
constexpr unsigned kToneOff = 0x8003;      // key up
constexpr unsigned kToneOn = 0x8004;       // key down
// Posted right before kPlayFinished at the end of every playback; no window acts on it.
constexpr const char* kWorkFinishedName = "CCodeSoundGen_WM_WORK_FINISHED";
} // namespace QuillonMessage
