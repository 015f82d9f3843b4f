#pragma once

// Makes the pictures compiled into the library available under ":/res"; the library is
// static, so its resources are registered by hand. Safe to call any number of times.
void LoadQuillonResources();
