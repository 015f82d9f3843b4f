#include "app/common/FormGlobals.h"

int g_nWordRate = 15;
int g_nToneHz = 1000;
CProgressCtrlST* g_pStatusProgress = nullptr;
bool g_bSoundOn = true;
