#include "platform/qtview/ListBoxView.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/qtview/CurrentOnFocus.h"
#include "platform/qtview/ListItems.h"

namespace qtview {
namespace {

// QListWidget with the item calls MatchEntries uses.  A person's click (or Space) on the entry
// that is already current, the focus mark's or the chosen one, changes no row, so Qt reports
// nothing: `chosenInPlace` hears it.
class EntryList : public QListWidget {
public:
    explicit EntryList(std::function<void(int row)> chosenInPlace)
        : chosenInPlace_(std::move(chosenInPlace)) {}
    QString itemText(int row) const { return item(row)->text(); }
    void setItemText(int row, const QString& text) { item(row)->setText(text); }
    void removeItem(int row) { delete takeItem(row); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const int before = currentRow();
        QListWidget::mousePressEvent(event);
        const QModelIndex at = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && at.isValid() && at.row() == before &&
            currentRow() == before)
            chosenInPlace_(before);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (event->key() == Qt::Key_Space && before >= 0 && currentRow() == before)
            chosenInPlace_(before);
    }

private:
    std::function<void(int row)> chosenInPlace_;
};

}  // namespace

ListBoxView::ListBoxView(forms::Control& control, FormWindow& window) : ViewBase(control, window) {
    const auto choose = [this](int row) {
        forms::ListControl& model = ListOf(Model());
        if (!Syncing() && row >= 0 && row < model.ListCount())
            model.SetListIndex(static_cast<vb::Integer>(row));
    };
    auto* list = new EntryList(choose);
    SetWidget(list);
    QObject::connect(list, &QListWidget::currentRowChanged, choose);
    // Without a choice the first entry carries the mark, still unchosen.
    ShowCurrentOnFocus(*list, [this, list] {
        if (list->count() > 0)
            Quietly([&] { list->setCurrentRow(0, QItemSelectionModel::NoUpdate); });
    });
}

void ListBoxView::Sync(std::string_view name) {
    auto& list = static_cast<EntryList&>(*Widget());
    const forms::ListControl& model = ListOf(Model());
    bool all = name.empty();
    if (all || name == "List") MatchEntries(list, EntriesOf(model));
    if (all || name == "List" || name == "ListIndex") list.setCurrentRow(model.ListIndex());
    if (all || name == "ForeColor" || name == "BackColor") ShowColors(list);
}

}  // namespace qtview
