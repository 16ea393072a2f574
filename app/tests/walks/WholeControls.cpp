#include "app/tests/walks/WholeControls.h"

#include "framework/ui/ZyrWindowBorder.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The blank a line edit keeps at each side of its text.
constexpr int kLineEditMargin = 2;

QRect InArea(const QWidget* area, const QWidget* widget)
{
    return QRect(widget->mapTo(area, QPoint(0, 0)), widget->size());
}

} // namespace

std::vector<QWidget*> WalkVisibleControls(const QWidget* content)
{
    std::vector<QWidget*> shown;
    for (QWidget* widget : content->findChildren<QWidget*>()) {
        const bool control = ZyrGetControlId(widget) > 0 || dynamic_cast<QLabel*>(widget);
        if (!control || !widget->isVisible() || dynamic_cast<QGroupBox*>(widget) || dynamic_cast<QTabWidget*>(widget))
            continue;
        bool part = false;
        for (const QWidget* other : shown)
            part = part || other->isAncestorOf(widget);
        if (!part)
            shown.push_back(widget);
    }
    return shown;
}

QString WalkCut(const QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const auto plain = [](QString text) { return text.remove(u'&'); };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A label of a field that says nothing stands as a sliver before it.
        if (label->buddy() && label->text().isEmpty() && label->pixmap().isNull())
            return u"an empty label"_s;
        // What the label asks for shows its whole text, a rich one (a link) by what it shows, not by its markup;
        // a label that wraps asks for its height at its width.
        if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                              : label->width() < label->sizeHint().width() && !label->text().isEmpty())
            return u"cut"_s;
    } else if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        // The box or the dot, the gap and the whole text.
        if (!ZyrGetWindowText(widget).isEmpty() && widget->width() < widget->sizeHint().width())
            return u"cut"_s;
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
               button && !qobject_cast<const QToolButton*>(widget)) {
        // A push button's hint has a least width of the style's, which a narrow "..." needs not: its text inside
        // the frame is what it must show.
        const QString text = plain(button->text());
        if (!text.isEmpty() && metrics.horizontalAdvance(text) + 6 > button->width())
            return u"cut"_s;
    } else if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
               area && (qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))) {
        if (area->viewport()->height() < 2 * metrics.lineSpacing())
            return u"lower than two lines"_s;
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && edit->isReadOnly()) {
        // A value shown for reading only is read whole; what the user types may scroll.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        const QRect text = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        if (metrics.horizontalAdvance(edit->text()) > text.width() - 2 * kLineEditMargin)
            return u"cut"_s;
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // Whichever item the user chooses from a list shows whole, the longest too; what is typed may scroll.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.rect = combo->rect();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // A combo that draws more beside an item's text (a colour's swatch) leaves the text less.
        const auto* own = dynamic_cast<const CZyrComboBox*>(combo);
        const QRect text = own ? own->ItemTextRect(field) : field;
        for (int item = 0; !combo->isEditable() && item < combo->count(); ++item) {
            if (metrics.horizontalAdvance(combo->itemText(item)) > text.width())
                return u"cut: "_s + combo->itemText(item);
        }
        if (metrics.horizontalAdvance(combo->currentText()) > text.width())
            return u"cut"_s;
    } else if (const auto* list = qobject_cast<const QListView*>(widget);
               list && list->model() && !list->horizontalScrollBar()->isVisible()) {
        // Every item of a list reads whole where the list does not scroll sideways.
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex item = list->model()->index(row, list->modelColumn(), list->rootIndex());
            if (list->visualRect(item).left() + list->sizeHintForIndex(item).width() > list->viewport()->width())
                return u"cut: "_s + item.data().toString();
        }
    }
    return QString();
}

QString WalkUnfilled(const QWidget* widget)
{
    // A rich edit stands in a row of a form's layout, alone or beside its label.
    if (!qobject_cast<const QTextEdit*>(widget) || !widget->parentWidget())
        return QString();
    for (const QFormLayout* form : widget->parentWidget()->findChildren<QFormLayout*>()) {
        if (form->indexOf(widget) < 0)
            continue;
        const int right = form->contentsRect().right();
        if (widget->geometry().right() < right)
            return u"%1 of %2 px wide"_s.arg(widget->width()).arg(right - widget->geometry().left() + 1);
    }
    return QString();
}

QString WalkOutOfLine(const QWidget* content)
{
    QStringList out;
    for (const QFormLayout* rows : content->findChildren<QFormLayout*>()) {
        // The run of rows whose heads stand alike, with the left edge of its column's first field.
        QRect head;
        int left = -1;
        int first = 0;
        for (int row = 0; row < rows->rowCount(); ++row) {
            QLayoutItem* field = rows->itemAt(row, QFormLayout::FieldRole);
            QLayout* line = field ? field->layout() : nullptr;
            const QWidget* start = line && line->count() > 2 ? line->itemAt(0)->widget() : nullptr;
            const auto* label = start ? qobject_cast<const QLabel*>(line->itemAt(1)->widget()) : nullptr;
            const QWidget* joined = label ? line->itemAt(2)->widget() : nullptr;
            if (!joined || !start->isVisible() || !joined->isVisible()) {
                head = QRect();
                continue;
            }
            const QRect place = start->geometry();
            if (head.isValid() && place.left() == head.left() && place.width() == head.width()) {
                if (joined->x() != left)
                    out << u"%1 not under %2"_s.arg(ZyrGetControlId(joined)).arg(first);
            } else {
                left = joined->x();
                first = ZyrGetControlId(joined);
            }
            head = place;
        }
    }
    return out.join(u", "_s);
}

void ExpectWholeIn(const QWidget* area, const QWidget* content)
{
    const std::vector<QWidget*> controls = WalkVisibleControls(content);
    EXPECT_FALSE(controls.empty());
    for (const QWidget* control : controls) {
        const QRect place = InArea(area, control);
        EXPECT_TRUE(area->rect().contains(place))
            << ZyrGetControlId(control) << " " << ZyrGetWindowText(control).toStdString();
        EXPECT_EQ(WalkCut(control), QString())
            << ZyrGetControlId(control) << " " << ZyrGetWindowText(control).toStdString();
        EXPECT_EQ(WalkUnfilled(control), QString()) << ZyrGetControlId(control);
        for (const QWidget* other : controls) {
            if (other != control && !other->isAncestorOf(control) && !control->isAncestorOf(other)) {
                EXPECT_FALSE(place.intersects(InArea(area, other)))
                    << ZyrGetWindowText(control).toStdString() << " over " << ZyrGetWindowText(other).toStdString();
            }
        }
    }
    EXPECT_EQ(WalkOutOfLine(content), QString());
    for (const QGroupBox* group : content->findChildren<QGroupBox*>()) {
        if (group->isVisible()) {
            EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width())
                << "group " << group->title().toStdString();
        }
    }
}

void ExpectWholeOnEveryTab(const QWidget* area, const QWidget* content)
{
    ExpectWholeIn(area, content);
    for (QTabWidget* tabs : content->findChildren<QTabWidget*>()) {
        const int first = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == first || !tabs->isTabVisible(page))
                continue;
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            SCOPED_TRACE(tabs->tabText(page).toStdString());
            ExpectWholeIn(area, content);
        }
        tabs->setCurrentIndex(first);
    }
}

void ExpectFormWhole(const CZyrRecordView* form, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    ASSERT_NE(form, nullptr);
    // As the user sees it: what a save or a typed value changed is laid out once the events are handled.
    QApplication::processEvents();
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u'/' + name + u".png"_s);
    EXPECT_FALSE(form->GetScrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->GetScrollArea()->verticalScrollBar()->isVisible());
    ExpectWholeOnEveryTab(form->GetScrollArea()->viewport(), form->GetContent());
}

void WriteGeometry(const QString& key, const QWidget* area, const QWidget* content, const char* phase)
{
    const QString path = qEnvironmentVariable("QELZYR_GEOMETRY_FILE");
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (const QWidget* widget : content->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const int id = ZyrGetControlId(label && label->buddy() ? label->buddy() : widget);
        if (!id)
            continue;
        const QRect place = InArea(area, widget);
        out << key << ' ' << phase << ' ' << (label ? "label " : "control ") << id << ' ' << place.x() << ' '
            << place.y() << ' ' << place.width() << ' ' << place.height() << ' ' << widget->isVisibleTo(area) << '\n';
    }
}

QRect WalkOuterGeometry(const QWidget* window)
{
    return window->geometry().marginsAdded(ZyrWindowBorder(window));
}

void ExpectOnScreen(const QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    const QRect outer = WalkOuterGeometry(window);
    EXPECT_TRUE(screen.contains(outer)) << "the window stands at " << outer.x() << "," << outer.y() << " "
                                        << outer.width() << "x" << outer.height() << " on a screen of "
                                        << screen.width() << "x" << screen.height();
}
