#pragma once

#include <QString>

// Makes the pictures compiled into the library available under ":/res"; the library is
// static, so its resources are registered by hand. Safe to call any number of times.
void LoadQuillonResources();

// The pictures' numbers, as the form and the status bar ask for them.
namespace QuillonBitmap {
constexpr int kKeyUp = 160;
constexpr int kKeyDown = 161;
constexpr int kGeneratingFill = 26019; // the progress bar's fill while a practice text is made
constexpr int kPlayingFill = 26020;    // its fill while code plays or a sound file is written
} // namespace QuillonBitmap

// The key picture's layers.
namespace QuillonLayer {
constexpr unsigned kKeyUp = 100;
constexpr unsigned kKeyDown = 101;
} // namespace QuillonLayer

// The resource path of a picture by its number; empty for a number with no picture.
QString BitmapPath(int bitmapId);
