#pragma once

#include <QHeaderView>
#include <vector>

class QTableView;

namespace qtview {

// A grid's fixed rows held at its top while the other rows scroll beneath them, as a flex
// grid's are: the table's column header draws them, so they follow the columns' widths and
// the sideways scrolling, and the table hides them among its own rows.
class FixedRowsHeader : public QHeaderView {
public:
    explicit FixedRowsHeader(QTableView& table);

    // Holds the table's first `rows` rows (0: none), at the heights their cells ask for.
    void Hold(int rows);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QTableView* table_;
    std::vector<int> heights_;  // of the rows held, grid line included
};

}  // namespace qtview
