#pragma once

namespace qtview {

// Lets a screen reader meet a combo box as it meets every other control: by its name, the
// caption of the label that lends it its Alt letter, with the value it shows as its text.
// Qt names a combo box on Linux by its value, so that two showing "01" side by side could not
// be told apart.  Installed once for the run.
void ReadComboBoxesByTheirNames();

}  // namespace qtview
