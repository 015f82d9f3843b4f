#pragma once

#include <cstddef>

class CProgressCtrlST;
class IFormHost;

// The status bar's progress bar for a command that steps it once for each unit of its
// work. The bar keeps its range in 16 bits, so a longer piece of work counts its first
// 32767 units. A fill of 0 keeps the bar's gradient.
void PrepareStatusProgress(CProgressCtrlST& bar, std::size_t units, int fillBitmap = 0);
// The same on a bar made anew, at its start; null when the host has no bar to give.
CProgressCtrlST* StartStatusProgress(IFormHost& host, std::size_t units, int fillBitmap = 0);
