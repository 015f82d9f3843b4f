#include "sound/ClipPlayer.h"

// Out of line, so that the interface's type information lives in one object file.
IClipPlayer::~IClipPlayer() = default;
