#pragma once

namespace qtview {

class FormWindow;

// Names each control of the window for a screen reader: its own caption, else the caption of
// the label before it in tab order (the one that lends it its Alt letter), else its frame's,
// else the window's; several that share one name are numbered in tab order ("Line 1", ...).
// A combo box is labelled by that label too, the relation a reader follows to it.
void NameControlsForReaders(FormWindow& window);

}  // namespace qtview
