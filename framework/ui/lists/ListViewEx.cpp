/*
 * Shows the rows of a CZyrListModel as a table whose cells are painted by a delegate defined here.
 * The constructor creates both; InitialUpdateEx, left for derived classes to call, sets the font
 * and row height for the screen. For each cell the delegate asks the list for the background, the
 * shortened text and whether to draw in red, which depends on two virtual methods. Once the cells
 * are painted, paintEvent extends the highlight of selected rows.
 */
#include "framework/ui/lists/ListViewEx.h"

#include "framework/ui/lists/ZyrListModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

inline constexpr int kSqlNumeric = 2;
inline constexpr int kSqlMoney = 60;
// Margins and insets of the cell texts: the first column and the others.
inline constexpr int kFirstMargin = 4;
// Each margin is twice its inset, because the text is drawn with the inset kept free on both
// sides. Change them together, or the width a text is fitted to no longer matches the width it is
// drawn in.
inline constexpr int kFirstInset = 2;
inline constexpr int kOtherMargin = 12;
inline constexpr int kOtherInset = 6;
inline constexpr int kFontPixels = 11;
inline constexpr int kNaturalRows = 10;

// Draws one cell of a row: the row's background or highlight, the text shortened to the column
// and aligned by the column's format, red for a negative amount.
class CListRowDelegate : public QStyledItemDelegate
{
public:
    explicit CListRowDelegate(CListViewEx* list) : QStyledItemDelegate(list), m_pList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = m_pList->palette();
        painter->save();
        painter->fillRect(option.rect, selected ? palette.color(QPalette::Highlight) : m_pList->GetTextBackground());
        const QString text = index.data().toString();
        if (!text.isEmpty()) {
            const bool first = index.column() == 0;
            const int margin = first ? kFirstMargin : kOtherMargin;
            const int inset = first ? kFirstInset : kOtherInset;
            const QString shown = CListViewEx::FitTextToWidth(option.fontMetrics, text, option.rect.width(), margin);
            // A shortened text is drawn from the left whatever the column's format, so its
            // beginning and the dots stay in view; the format's alignment applies to a text that
            // fits whole.
            Qt::Alignment alignment = Qt::AlignLeft;
            if (shown == text)
                alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
            QColor colour = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
            // Red replaces the highlighted text colour too, so a negative amount stays red in a
            // selected row.
            if (m_pList->DrawsCellRed(index))
                colour = QColor(255, 0, 0);
            painter->setPen(colour);
            painter->setFont(option.font);
            painter->drawText(option.rect.adjusted(inset, 0, -inset, 0),
                              int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
        }
        if (index.column() == 0 && (option.state & QStyle::State_HasFocus) && m_pList->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = m_pList->visualRect(index).united(
                m_pList->visualRect(index.siblingAtColumn(m_pList->model()->columnCount() - 1)));
            m_pList->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_pList);
        }
        painter->restore();
    }

private:
    CListViewEx* m_pList;
};

} // namespace

CListViewEx::CListViewEx(QWidget* parent) : QTableView(parent), m_pModel(new CZyrListModel(this))
{
    m_crTextBack = palette().color(QPalette::Base);
    setModel(m_pModel);
    // The view does not take ownership of a delegate; the list passed as parent is what deletes
    // it.
    setItemDelegate(new CListRowDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    // The list's natural size follows its columns.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
    connect(horizontalHeader(), &QHeaderView::sectionCountChanged, this, [this] { updateGeometry(); });
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

QSize CListViewEx::sizeHint() const
{
    const int frame = 2 * frameWidth();
    // A list that takes its form's width asks for just the scroll bar and the frame; the form's
    // layout gives it the rest.
    const int columns = m_bTakesFormWidth ? 0 : horizontalHeader()->length();
    const int width = columns + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int height = horizontalHeader()->sizeHint().height() + kNaturalRows * verticalHeader()->defaultSectionSize();
    return {width + frame, height + frame};
}

bool CListViewEx::ShowNegativeInRed(int) const
{
    return false;
}

// The -1 matches neither type tested in DrawsCellRed, so a subclass must override this and
// ShowNegativeInRed to get red amounts.
int CListViewEx::GetColumnSqlType(int) const
{
    return -1;
}

bool CListViewEx::DrawsCellRed(const QModelIndex& index) const
{
    const int type = GetColumnSqlType(index.column());
    return (type == kSqlNumeric || type == kSqlMoney) && index.data().toString().startsWith(u'-') &&
           ShowNegativeInRed(index.column());
}

QString CListViewEx::FitTextToWidth(const QFontMetrics& metrics, const QString& text, int nWidth, int nMargin)
{
    // With width 100, margin 12 and dots 9 wide, a text of 88 is returned unchanged, while one of
    // 95 loses characters until at most 79 remain. The size test ends the loop in a very narrow
    // column, where one character and the dots may still be too wide.
    if (text.isEmpty() || metrics.horizontalAdvance(text) + nMargin <= nWidth)
        return text;
    const QString dots = QStringLiteral("...");
    const int dotsWidth = metrics.horizontalAdvance(dots);
    QString shortened = text;
    while (shortened.size() > 1 && metrics.horizontalAdvance(shortened) + nMargin + dotsWidth > nWidth)
        shortened.chop(1);
    return shortened + dots;
}

void CListViewEx::InitialUpdateEx()
{
    const int dpi = logicalDpiY();
    // Adding 48, half of 96, rounds to the nearest percent: 110 dpi gives 11048 / 96 = 115, and
    // 144 dpi gives 150. A resolution that is not positive counts as 100.
    m_nResolutionPercent = dpi > 0 ? (100 * dpi + 48) / 96 : 100;
    QFont listFont(QStringLiteral("Tahoma"));
    // The pixel size is rounded down: 11 at 150 percent gives 16.
    listFont.setPixelSize(kFontPixels * m_nResolutionPercent / 100);
    listFont.setWeight(QFont::Normal);
    setFont(listFont);
    // The row height set in the constructor came from the earlier font, so it is measured again,
    // after setFont.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void CListViewEx::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!m_bSelToClientEdge || !model() || model()->columnCount() == 0)
        return;
    // The highlight of the selected rows continues past the last column to the window's edge.
    const int last = model()->columnCount() - 1;
    // The column position already includes horizontal scrolling. With the columns ending at 300 in
    // a viewport 500 wide, the strip is 200 wide; when they reach the edge there is nothing to
    // fill.
    const int columnsEnd = columnViewportPosition(last) + columnWidth(last);
    const int clientWidth = viewport()->width();
    if (columnsEnd >= clientWidth)
        return;
    QPainter painter(viewport());
    for (const QModelIndex& row : selectionModel()->selectedRows()) {
        const int top = rowViewportPosition(row.row());
        if (top < 0 || isRowHidden(row.row()))
            continue;
        painter.fillRect(QRect(columnsEnd, top, clientWidth - columnsEnd, rowHeight(row.row())),
                         palette().color(QPalette::Highlight));
    }
}
