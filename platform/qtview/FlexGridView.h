#pragma once

#include "platform/qtview/ViewBase.h"

namespace qtview {

// A grid of Rows by Cols cells: each cell's text with its own alignment, bold and font size,
// the fixed rows and columns shaded, the fixed rows held at the top while the others scroll,
// the columns at the model's widths.  It follows the model whenever redrawing is on, and shows
// its first rows when filled.  Taking the focus, it marks the model's current cell (Row, Col)
// when that is in sight, else the first cell in sight.
class FlexGridView : public ViewBase {
public:
    FlexGridView(forms::Control& control, FormWindow& window);

protected:
    void Sync(std::string_view name) override;

private:
    void ShowCells();
    void ShowColumnWidths();
    void NameColumns();
    void ShowCurrentCell();
};

}  // namespace qtview
