#pragma once

#include <QPalette>

#include "platform/gdi/SystemColors.h"

namespace qtview {

// The system colours a window description names, taken from one desktop palette: each
// background with the text that goes on it, so that a dark theme darkens both together.
gdi::SystemColorTable SystemColorsOf(const QPalette& palette);

}  // namespace qtview
