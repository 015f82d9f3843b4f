#pragma once

class CProgressCtrlST;

// Values of the form that the listening, generating and estimating commands share.
// User-interface thread only.
extern int g_nWordRate;                    // words per minute
extern int g_nToneHz;                      // tone in hertz
extern CProgressCtrlST* g_pStatusProgress; // the status bar's progress bar
extern bool g_bSoundOn;                    // Mute is off
