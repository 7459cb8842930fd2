#include "platform/qtview/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/forms/Constants.h"
#include "platform/qtview/Convert.h"

namespace qtview {
namespace {

using Choice = std::pair<QMessageBox::StandardButton, int>;

std::vector<Choice> ButtonsOf(int style) {
    using B = QMessageBox;
    switch (style & 0x0F) {
        case forms::vbOKCancel:
            return {{B::Ok, forms::vbOK}, {B::Cancel, forms::vbCancel}};
        case forms::vbAbortRetryIgnore:
            return {{B::Abort, forms::vbAbort},
                    {B::Retry, forms::vbRetry},
                    {B::Ignore, forms::vbIgnore}};
        case forms::vbYesNoCancel:
            return {{B::Yes, forms::vbYes}, {B::No, forms::vbNo}, {B::Cancel, forms::vbCancel}};
        case forms::vbYesNo:
            return {{B::Yes, forms::vbYes}, {B::No, forms::vbNo}};
        case forms::vbRetryCancel:
            return {{B::Retry, forms::vbRetry}, {B::Cancel, forms::vbCancel}};
        default:
            return {{B::Ok, forms::vbOK}};
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case forms::vbCritical:
            return QMessageBox::Critical;
        case forms::vbQuestion:
            return QMessageBox::Question;
        case forms::vbExclamation:
            return QMessageBox::Warning;
        case forms::vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// How wide a line that names a path must be (a file or folder, alone or after words of its
// own: "Updated file /home/..."): broken at a hyphen or a slash the path reads as two names.
int PathLinesWidth(const QLabel& label) {
    static const QRegularExpression kLineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    static const QRegularExpression kPath(QStringLiteral("(^|\\s)/\\S"));
    int widest = 0;
    for (const QString& line : label.text().split(kLineEnd))
        if (line.contains(kPath))
            widest = std::max(widest, label.fontMetrics().horizontalAdvance(line) + 1);
    return widest;
}

// How wide the title bar must be for the title: the desktop writes it in a bold face, often
// larger than the window's, beside the window's icon and its buttons (a close box, and a
// minimise and maximise box on some desktops), and cuts what does not fit.
int TitleBarWidth(const QString& title) {
    if (title.isEmpty()) return 0;
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    face.setBold(true);
    face.setPointSizeF(face.pointSizeF() * 6 / 5);
    const QFontMetrics metrics(face);
    constexpr int kIconAndButtons = 4;
    return metrics.horizontalAdvance(title) + kIconAndButtons * 2 * metrics.height();
}

// Qt sizes a message box for its text alone, no wider than 500 pixels while the text wraps
// and never wider than 1000, and sizes it so again at each layout request.  The box widens,
// about its centre and as far as the screen allows, for what a person reads as one: each line
// that names a path, and the title; and it keeps that width.
class MessageBoxView : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        Widen();
    }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::LayoutRequest) return QMessageBox::event(event);
        const bool handled = QDialog::event(event);
        Widen();
        return handled;
    }

private:
    void Widen() {
        QLayout* grid = layout();
        if (!grid || !isVisible()) return;
        grid->activate();
        int wanted = std::max(width(), TitleBarWidth(windowTitle()));
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            wanted =
                std::max(wanted, width() - label->contentsRect().width() + PathLinesWidth(*label));
        if (const QScreen* place = screen())
            wanted = std::min(wanted, place->availableGeometry().width() * 3 / 4);
        const QSize before = size();
        const int height =
            grid->hasHeightForWidth() ? grid->totalHeightForWidth(wanted) : before.height();
        if (QSize(wanted, height) == before) return;
        setFixedSize(wanted, height);
        move(pos() - QPoint((wanted - before.width()) / 2, (height - before.height()) / 2));
    }
};

}  // namespace

int RunMessageBox(const std::string& prompt, int style, const std::string& title, QWidget* parent) {
    MessageBoxView box(IconOf(style), ToQt(title), ToQt(prompt), QMessageBox::NoButton, parent);
    std::vector<Choice> choices = ButtonsOf(style);
    for (const auto& [button, answer] : choices)
        box.addButton(button);
    size_t preferred = static_cast<size_t>((style & 0x300) >> 8);
    if (preferred < choices.size()) box.setDefaultButton(choices[preferred].first);
    // Escape answers Cancel where there is one, and OK in a box with OK alone.
    for (const auto& [button, answer] : choices)
        if (answer == forms::vbCancel || choices.size() == 1) box.setEscapeButton(button);
    box.exec();
    auto pressed = box.standardButton(box.clickedButton());
    for (const auto& [button, answer] : choices)
        if (button == pressed) return answer;
    return choices.back().second;
}

}  // namespace qtview
