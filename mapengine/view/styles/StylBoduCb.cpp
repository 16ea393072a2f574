/*
 * Offers the codes of area and point styles in combo boxes and paints each point style as its
 * symbol with its name beside it. The constructors hand the column and code list to CCodeListCb,
 * and OfferedCount() cuts the tail off the list. Painting arrives through the delegate set in the
 * constructor, which calls DrawItem(). DrawItem() places the name with the screen height and scale
 * that FillFromRecordset() last stored.
 */
#include "mapengine/view/styles/StylBoduCb.h"

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "mapengine/view/styles/PointSymbol.h"
#include "mapengine/view/styles/StylBoduDelegate.h"

#include <QPainter>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QTextOption>

namespace {

constexpr SQelCodeListSpec kStylPlochy{.column = "StylPlochy", .codes = QelCodesOf<CStylPlochy>};
constexpr SQelCodeListSpec kStylBodu{.column = "StylBodu", .codes = QelCodesOf<CStylBodu>};

} // namespace

namespace QelCodeListSpecs {
// The header's extern declaration gives this constant external linkage; without it a constexpr at
// namespace scope would stay local to this source.
constexpr L StylUseku{.column = "StylUseku", .codes = QelCodesOf<CStylUseku>};
} // namespace QelCodeListSpecs

CStylPlochyCb::CStylPlochyCb(QWidget* parent) : CCodeListCb(kStylPlochy, QString(), parent) {}

long CStylPlochyCb::OfferedCount() const
{
    const long count = GetCodes().GetCount();
    // A list of three or fewer codes is offered whole, so the result never falls to zero or below
    // for a filled list: 4 codes give 1, 3 give 3.
    return count >= 4 ? count - 3 : count;
}

CStylBoduCb::CStylBoduCb(const char* column, bool iconOnlyStyle, QWidget* parent)
    : CCodeListCb(kStylBodu, QString::fromLatin1(column), parent), m_bIconOnlyStyle(iconOnlyStyle)
{
    // setItemDelegate() takes no ownership; the delegate is deleted as a child of the combo.
    setItemDelegate(new CStylBoduDelegate(this));
}

int CStylBoduCb::TextOffset(int dpiPercent, int screenHeight)
{
    if (dpiPercent <= 100)
        return 4;
    if (dpiPercent <= 150)
        return screenHeight <= 1080 ? 2 : 1;
    // The negative offset lifts the name above the symbol's top edge, for example at 200 % on 2160
    // lines.
    return screenHeight <= 1440 ? 1 : -1;
}

void CStylBoduCb::DrawItem(QPainter& painter, const QStyleOptionViewItem& option, int row) const
{
    const QPalette& palette = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor windowText = palette.color(QPalette::Text);
    const QColor background = selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
    // Selected text gets the inverted text colour, so black 000000 becomes white FFFFFF; the mask
    // drops the inverted alpha.
    const QColor textColour = selected ? QColor::fromRgb(~windowText.rgb() & 0xFFFFFF) : windowText;

    painter.save();
    painter.fillRect(option.rect, background);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.rect = option.rect;
        focus.state = option.state;
        focus.backgroundColor = background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    const QRect inner = option.rect.adjusted(2, 2, -2, -2);
    // The symbol's size follows the row: a row 20 high leaves 16 inside the margins, so the symbol
    // is 15 and the name starts 19 right of the inner edge.
    const int m = inner.height() - 1;
    if (row >= 0) {
        const QString text = itemText(row);
        QTextOption layout(Qt::AlignLeft | Qt::AlignTop);
        layout.setTabStopDistance(50);
        layout.setWrapMode(QTextOption::NoWrap);
        painter.setPen(textColour);
        const QPoint textTop(inner.left() + m + 4, inner.top() + TextOffset(m_nDpiPercent, m_nScreenHeight));
        painter.drawText(QRectF(textTop, QPointF(inner.right(), option.rect.bottom())), text, layout);
        // The preview draws with the painter's own pen and brush, as the picker always has.
        if (const long style = GetCodes().CodeListIndexOf(text); style >= 0 && style < GetCodes().GetCount()) {
            painter.setPen(Qt::black);
            painter.setBrush(Qt::lightGray);
            const SMapSymbolPoint centre{.x = inner.left() + m / 2, .y = inner.top() + m / 2};
            DrawPointSymbol(painter, centre, nullptr, nullptr, nullptr, unsigned(CStylBodu::GetSymbolId(style)), m,
                            false);
        }
    }
    // Also undoes the pen, brush and antialiasing that DrawPointSymbol() leaves behind, which
    // would otherwise carry over to the next item.
    painter.restore();
}

void CStylBoduCb::FillFromRecordset()
{
    CCodeListCb::FillFromRecordset();
    if (const QScreen* shown = screen()) {
        m_nScreenHeight = shown->geometry().height();
        // Rounds to a whole percentage of 96 dots per inch, so 120 gives 125 and 144 gives 150.
        // Without a screen the earlier values stay.
        m_nDpiPercent = int(shown->logicalDotsPerInchY() * 100 / 96 + 0.5);
    }
}

long CStylBoduCb::OfferedCount() const
{
    // kIconOnly is the index of the last style, so used as a count it leaves that style out, and
    // one more takes it in.
    return m_bIconOnlyStyle ? CStylBodu::kIconOnly + 1 : CStylBodu::kIconOnly;
}
