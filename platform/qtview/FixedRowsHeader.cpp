#include "platform/qtview/FixedRowsHeader.h"

#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>
#include <numeric>

namespace qtview {

FixedRowsHeader::FixedRowsHeader(QTableView& table)
    : QHeaderView(Qt::Horizontal, &table), table_(&table) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    hide();
}

void FixedRowsHeader::Hold(int rows) {
    const int before = static_cast<int>(heights_.size());
    const QAbstractItemView& view = *table_;  // where the row's size hint is public
    heights_.clear();
    for (int r = 0; r < std::max(before, rows) && r < table_->model()->rowCount(); ++r) {
        table_->setRowHidden(r, r < rows);
        if (r < rows) heights_.push_back(view.sizeHintForRow(r));
    }
    setVisible(!heights_.empty());
    // The table makes room for the header's new height.
    emit geometriesChanged();
    viewport()->update();
}

QSize FixedRowsHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(std::accumulate(heights_.begin(), heights_.end(), 0));
    return size;
}

// Each held cell as the table draws its own: its delegate on the cell, the grid's lines
// right and below.
void FixedRowsHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QStyleOptionViewItem option;
    option.initFrom(table_);
    option.widget = table_;
    // Fixed cells take neither the focus nor the pointer's hover.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    const QColor line = static_cast<QRgb>(
        table_->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, table_));
    int top = rect.top();
    for (size_t r = 0; r < heights_.size(); ++r) {
        option.rect = QRect(rect.left(), top, rect.width() - 1, heights_[r] - 1);
        const QModelIndex index = model()->index(static_cast<int>(r), logicalIndex);
        table_->itemDelegateForIndex(index)->paint(painter, option, index);
        painter->setPen(line);
        painter->drawLine(option.rect.topRight() + QPoint(1, 0),
                          option.rect.bottomRight() + QPoint(1, 1));
        painter->drawLine(option.rect.bottomLeft() + QPoint(0, 1),
                          option.rect.bottomRight() + QPoint(1, 1));
        top += heights_[r];
    }
}

}  // namespace qtview
