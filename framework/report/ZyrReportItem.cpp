/*
 * Draws the items of a report band with QPainter at the origin given by the draw info; without a
 * device these items paint nothing. Lines and boxes paint themselves from their style. The text
 * items meet in CZyrRIText::DrawText: page number, date, variable and field items first fetch
 * their text at draw time, so one item can show a new value on each pass. DrawText paints the
 * background, lets FitText break and shrink the text, and then places the lines. The band supplies
 * the recordset and the clock, the style the pen, brush, font and alignment.
 */
#include "framework/report/ZyrReportItem.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportVariable.h"
#include "framework/report/ZyrStyle.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"

#include <QPainter>
#include <QPolygon>
#include <QRegularExpression>

namespace {

const QColor kShadowGrey(128, 128, 128);
const QColor kNegativeRed(255, 0, 0);

// The rectangle between two corners as the graphics interface fills it: right and bottom edge
// excluded.
QRect Corners(int left, int top, int right, int bottom)
{
    // A QRect made from two points includes both of them, hence the minus one: 0 to 100 covers 0
    // to 99 and is 100 wide.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

const QRegularExpression& Letter()
{
    // Compiled once, on first use. The class covers letters of any script, so accented and
    // non-Latin words count as text too.
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return letter;
}

// Leaves its pen and brush set in the painter; a caller that goes on drawing has to set its own
// again.
void FillPolygon(QPainter& painter, const QPolygon& polygon, QColor color)
{
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    painter.drawPolygon(polygon);
}

// A rectangle outlined by the pen and filled by the brush set.
void Rectangle(QPainter& painter, int left, int top, int right, int bottom)
{
    painter.drawRect(Corners(left, top, right, bottom));
}

// An open polyline closed by repeating the first point. It ignores the brush, and unlike Corners
// it runs through the right and bottom coordinates themselves.
void Outline(QPainter& painter, int left, int top, int right, int bottom)
{
    painter.drawPolyline(QPolygon(
        {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom), QPoint(left, top)}));
}

} // namespace

// An item without a style is invisible, so code that has passed this test may dereference
// GetStyle(). Hiding on the last page applies to printing only; on screen the item stays.
bool CZyrReportItem::IsVisible(const CZyrReportDrawInfo& info) const
{
    if (!m_bVisible || !m_style)
        return false;
    return !(m_style->IsHiddenOnLastPage() && info.IsLastPrintedPage());
}

void CZyrReportItem::Draw(CZyrReportDrawInfo&) {}

CZyrRILine::CZyrRILine(int cx, int cy, CZyrStyle* pStyle) : CZyrReportItem(QSize(cx, cy), pStyle)
{
    SetMayBeCut(true);
}

void CZyrRILine::Draw(CZyrReportDrawInfo& info)
{
    QPainter* painter = info.GetDevice();
    if (!painter)
        return;
    painter->save();
    // A line without a style still draws, with the pen of CZyrStyleItemNormal.
    painter->setPen(GetStyle() ? GetStyle()->GetPen() : CZyrStyleItemNormal().GetPen());
    const QPoint origin = info.GetOrigin();
    // The size is the vector from start to end: a height of 0 gives a horizontal line, a width of
    // 0 a vertical one.
    painter->drawLine(origin, origin + QPoint(GetSize().width(), GetSize().height()));
    painter->restore();
}

// The shadow's 120 units are added to the size here and taken off again in Draw: a box asked for
// at 3000 wide becomes 3120, and its body is drawn 3000 wide. The style must therefore have its
// shadow before the box is built.
CZyrRIBox::CZyrRIBox(int cx, int cy, CZyrStyle* pStyle) : CZyrRILine(cx, cy, pStyle)
{
    SetBorder(QMargins(0, 0, 120, 120));
    if (pStyle && pStyle->HasShadow())
        SetSize(QSize(cx + 120, cy + 120));
}

void CZyrRIBox::Draw(CZyrReportDrawInfo& info)
{
    QPainter* painter = info.GetDevice();
    if (!painter || !IsVisible(info))
        return;
    const CZyrStyle& style = *GetStyle();
    const QPoint origin = info.GetOrigin();
    int left = origin.x();
    int top = origin.y();
    int right = left + GetSize().width();
    int bottom = top + GetSize().height();
    if (style.HasShadow()) {
        right -= GetBorder().right();
        bottom -= GetBorder().bottom();
    }
    // The overhang lies outside the item's size: a body 3000 wide is drawn to 3025, so a neighbour
    // at its right or bottom edge is overlapped.
    if (style.HasOverhang()) {
        right += 25;
        bottom += 25;
    }
    painter->save();
    const QPen pen = style.GetPen();
    painter->setBrush(style.GetBrush());
    // Drawn before the body, which then covers the part lying under it. The pen is centred on its
    // outline and adds 60 on either side, so strips ending at about 60 past the edge reach about
    // 120, the depth of the border.
    if (style.HasShadow()) {
        painter->setPen(QPen(QColor(64, 64, 64), 120));
        Rectangle(*painter, left + 120, bottom, right + 60, bottom + 60);
        Rectangle(*painter, right, top + 120, right + 60, bottom + 60);
    }
    painter->setPen(pen);
    Rectangle(*painter, left, top, right, bottom);
    // The raised look is built in layers: white strips at the top and left, the light faces over
    // them if the style has a face, then the grey edge. Later layers cover earlier ones, so the
    // order matters.
    if (style.IsRaised()) {
        painter->setPen(QPen(Qt::white, 60));
        Rectangle(*painter, left + 30, top + 17, right - 30, top + 77);
        Rectangle(*painter, left + 30, top + 17, left + 77, bottom - 17);
        if (style.HasFace()) {
            FillPolygon(*painter,
                        QPolygon({QPoint(left, bottom), QPoint(left + 80, bottom - 80), QPoint(left + 80, top + 80),
                                  QPoint(left, top)}),
                        QColor(240, 240, 240));
            FillPolygon(*painter,
                        QPolygon({QPoint(left + 80, top + 80), QPoint(right - 80, top + 80), QPoint(right, top),
                                  QPoint(left, top)}),
                        QColor(218, 218, 218));
        }
        // Six points form an L along the bottom and right edges, 80 deep, with slanted ends at the
        // lower left and upper right corners.
        FillPolygon(*painter,
                    QPolygon({QPoint(left, bottom), QPoint(left + 80, bottom - 80), QPoint(right - 80, bottom - 80),
                              QPoint(right - 80, top + 80), QPoint(right, top), QPoint(right, bottom)}),
                    kShadowGrey);
    }
    // FillPolygon has changed pen and brush, so both are set again for the outline, which goes on
    // top of the other layers.
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    Outline(*painter, left, top, right, bottom);
    painter->restore();
}

CZyrRIText::CZyrRIText(const QString& text, int cx, int cy, CZyrStyle* pStyle)
    : CZyrReportItem(QSize(cx, cy), pStyle), m_strText(text)
{
}

CZyrRIText::CZyrRIText(int nStringId, int cx, int cy, CZyrStyle* pStyle)
    : CZyrRIText(ZyrReportString(nStringId), cx, cy, pStyle)
{
}

// Shortens one character at a time until text, dots and margin fit. With letters 10 wide, dots 9
// wide and a width of 100, twelve letters are cut to nine, since 90 + 9 fits. At least one letter
// stays, even when the result is still too wide.
QString CZyrRIText::TruncateWithEllipsis(const QFont& font, const QString& text, int width, int margin)
{
    const int n = int(text.size());
    if (n == 0 || CZyrStyle::TextWidth(font, text) + margin <= width)
        return text;
    const QString dots = QStringLiteral("...");
    const int d = CZyrStyle::TextWidth(font, dots);
    int i = n - 1;
    while (i > 0 && d + margin + CZyrStyle::TextWidth(font, text.left(i)) > width)
        --i;
    return text.left(qMax(i, 1)) + dots;
}

// Returns the lines with two factors of at most 1: scale narrows the letters and height lowers
// them. It tries one line, then two and so on, and keeps the layout with the largest scale,
// because breaking a long text often costs less than squeezing it.
CZyrRIText::SFittedText CZyrRIText::FitText(const QFont& font, const QString& text, int width, int height,
                                            int lineHeight, bool ellipsis)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    const auto widest = [&font](const QStringList& lines) {
        int most = 0;
        for (const QString& line : lines)
            most = qMax(most, CZyrStyle::TextWidth(font, line));
        return most;
    };
    // The paragraphs' lines, no line wider than the limit where the text allows: a paragraph breaks after a comma
    // (between two telephones, two titles), and only a part of words still too wide at its blanks; a telephone or a
    // number stays on its line.
    const auto wrap = [&font](const QStringList& texts, int limit) {
        QStringList lines;
        for (const QString& paragraph : texts) {
            QString line;
            const auto add = [&](const QString& piece) {
                const QString longer = line.isEmpty() ? piece : line + QLatin1Char(' ') + piece;
                // A piece wider than the limit still gets a line of its own; the narrowing further
                // down makes up for it.
                if (!line.isEmpty() && CZyrStyle::TextWidth(font, longer) > limit) {
                    lines << line;
                    line = piece;
                } else {
                    line = longer;
                }
            };
            // The split removes the comma, which is put back on all parts but the last. "Tel 12,
            // Tel 34" becomes "Tel 12," and "Tel 34", which share a line again if they fit.
            const QStringList parts = paragraph.split(QStringLiteral(", "));
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const QString part = i + 1 < parts.size() ? parts[i] + QLatin1Char(',') : parts[i];
                if (CZyrStyle::TextWidth(font, part) <= limit || !part.contains(Letter())) {
                    add(part);
                    continue;
                }
                for (const QString& word : part.split(QLatin1Char(' ')))
                    add(word);
            }
            // Also runs for an empty paragraph, so a blank line in the text is kept.
            lines << line;
        }
        return lines;
    };
    // The text on at most n lines, as even as its blanks allow: the paragraphs share lines when they are more.
    const auto onLines = [&](int n) {
        const QStringList texts =
            int(paragraphs.size()) > n ? QStringList{paragraphs.join(QLatin1Char(' '))} : paragraphs;
        // Searches for the smallest limit that needs no more than n lines, which evens them out
        // instead of leaving a full line above a short one. The starting value of high is the
        // widest text, at which no text breaks, and high later moves only to limits that fit, so
        // the final wrap keeps to n lines.
        int low = 1;
        int high = qMax(1, widest(texts));
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (int(wrap(texts, middle).size()) <= n)
                high = middle;
            else
                low = middle + 1;
        }
        return wrap(texts, high);
    };
    // On more lines the font is lower; of the ways, the one that keeps its letters widest, the fewest lines first.
    SFittedText best;
    // Lines may be added only until each would be lower than kLeastHeight allows; if that were
    // 0.5, a height of 1000 with lines of 400 would allow five. Without a line height there is one
    // line and no lowering.
    const int most = lineHeight > 0 ? qMax(1, int(height / (lineHeight * kLeastHeight))) : 1;
    for (int n = 1; n <= most; ++n) {
        // Three lines of 400 in a height of 1000 are lowered to 1000 / 1200, about 0.83; lines
        // that fit keep 1.0.
        const double lower = lineHeight > 0 ? qMin(1.0, double(height) / (n * lineHeight)) : 1.0;
        const QStringList lines = onLines(n);
        const int longest = widest(lines);
        const double narrower = longest > width && longest > 0 ? double(width) / longest : 1.0;
        const SFittedText fitted{.lines = lines, .scale = qMin(lower, narrower), .height = lower};
        // The strict comparison lets the fewer lines win a tie.
        if (n == 1 || fitted.scale > best.scale)
            best = fitted;
        // Once the longest line fits the width, further lines could only lower the letters more.
        if (narrower >= 1.0)
            break;
    }
    // A number, a date, a telephone or an identifier (a text without a letter, or of one word) is never cut; a
    // longer text is, where the style cuts so, once narrowing would make it hard to read.
    const QString joined = paragraphs.join(QLatin1Char(' '));
    const bool whole = !joined.contains(Letter()) || !joined.trimmed().contains(QLatin1Char(' '));
    if (best.scale < kLeastScale && ellipsis && !whole) {
        // The cut is measured at the font's full width: if kLeastScale were 0.5, a width of 1000
        // would hold 2000 of unscaled text. The scale is then computed again, because the one
        // letter that is always kept may still be too wide.
        const QString cut = TruncateWithEllipsis(font, joined, int(width / kLeastScale), 0);
        const int cutWidth = CZyrStyle::TextWidth(font, cut);
        best = {.lines = {cut},
                .scale = qMin(kLeastScale, cutWidth > 0 ? double(width) / cutWidth : 1.0),
                .height = qMin(1.0, lineHeight > 0 ? double(height) / lineHeight : 1.0)};
    }
    return best;
}

void CZyrRIText::Draw(CZyrReportDrawInfo& info)
{
    DrawText(info, false);
}

// Paints from back to front: fill or frame, then the text. The painter is saved at the start and
// restored at the end, so pens, brushes and the font do not reach the next item.
void CZyrRIText::DrawText(CZyrReportDrawInfo& info, bool redIfNegative)
{
    QPainter* painter = info.GetDevice();
    if (!painter || !IsVisible(info))
        return;
    CZyrStyle& style = *GetStyle();
    // Creates the style's drawing objects on first use, before its pen, brush and font are
    // fetched.
    if (!style.IsGdiReady())
        style.CreateGdiObjects();
    const QPoint origin = info.GetOrigin();
    int x = origin.x();
    int y = origin.y();
    const int cx = GetSize().width();
    const int cy = GetSize().height();
    painter->save();
    const QPen pen = style.GetPen();
    if (style.HasFill() && !style.HasFrame())
        painter->fillRect(Corners(x, y, x + cx, y + cy), style.GetBrush());
    if (style.HasFrame()) {
        // The frame lies outside the item's own rectangle, by 50 at the sides and 25 above and
        // below, so the layout needs room around it.
        int left = x - 50;
        int right = x + cx + 50;
        int top = y - 25;
        int bottom = y + cy + 25;
        if (style.HasFrameInset()) {
            // Takes 15 percent off the frame's height, half at each edge: an item 400 high has a
            // frame of 450, of which 67 / 2 = 33 go at the top and at the bottom.
            const int g = ((bottom - top) * 15 / 100) / 2;
            top += g;
            bottom -= g;
        }
        painter->setBrush(style.GetBrush());
        // Comes before the fill, which covers the inner half of these thick lines and leaves the
        // outer half as shadow.
        if (style.HasShadow()) {
            painter->setPen(QPen(kShadowGrey, 80));
            painter->drawLine(QPoint(right, bottom), QPoint(right, top + 40));
            painter->drawLine(QPoint(right, bottom), QPoint(left + 40, bottom));
        }
        painter->fillRect(Corners(left, top, right, bottom), style.GetBrush());
        if (style.IsRaised()) {
            painter->setPen(QPen(Qt::white, 45));
            Rectangle(*painter, left + 22, top + 9, right - 22, top + 54);
            Rectangle(*painter, left + 22, top + 9, left + 40, bottom - 9);
            FillPolygon(*painter,
                        QPolygon({QPoint(left, bottom), QPoint(left + 35, bottom - 49), QPoint(right - 62, bottom - 49),
                                  QPoint(right - 62, top + 49), QPoint(right, top), QPoint(right, bottom)}),
                        kShadowGrey);
        }
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        Outline(*painter, left, top, right, bottom);
    }
    const SZyrLogFont& logFont = style.GetLogFont();
    const QFont& font = style.GetFont();
    const SFittedText fitted = FitText(font, m_strText, cx, cy, logFont.nHeight, style.HasEllipsis());
    const int lines = int(fitted.lines.size());
    const double step = logFont.nHeight * fitted.height;
    // Centres the block of lines, not each line: two lines of 200 in a height of 500 start 50
    // lower. Framed and filled texts are centred even if the style does not ask for it.
    if (style.CentersVertically() || style.HasFrame() || style.HasFill())
        y += int((cy - lines * step) / 2);
    painter->setFont(font);

    const int alignment = style.GetAlignment();
    const bool baseline = style.HasBaseline();
    // Only a minus as the very first character counts. Such a text turns red when it is
    // right-aligned or when the caller asks for it, and a left-aligned plain text stays black.
    const bool startsNegative = m_strText.startsWith(QLatin1Char('-'));
    QColor color = Qt::black;
    if ((m_bRight || alignment == CZyrStyle::kAlignRight) && startsNegative)
        color = kNegativeRed;
    if (redIfNegative && startsNegative)
        color = kNegativeRed;
    const int ascent = CZyrStyle::Metrics(logFont).nAscent;
    painter->setPen(color);
    for (int line = 0; line < lines; ++line) {
        const QString& text = fitted.lines[line];
        // Alignment uses the narrowed width: a text of 1200 at scale 0.8 takes 960, so in a field
        // of 1000 it starts 40 from the left when right-aligned.
        const double width = CZyrStyle::TextWidth(font, text) * fitted.scale;
        double left = x;
        if (m_bRight || alignment == CZyrStyle::kAlignRight)
            left = x + cx - width;
        else if (alignment == CZyrStyle::kAlignCenter)
            left = x + (cx - width) / 2;
        const double top = y + line * step;
        painter->save();
        // QPainter draws text from its baseline, so the lowered ascent is added to the line's top,
        // unless the style says that the position already is the baseline. Saving and restoring
        // around each line keeps the scaling from adding up.
        painter->translate(left, baseline ? top : top + ascent * fitted.height);
        painter->scale(fitted.scale, fitted.height);
        painter->drawText(QPointF(0, 0), text);
        painter->restore();
    }
    painter->restore();
}

CZyrRITextRight::CZyrRITextRight(const QString& text, int cx, int cy, CZyrStyle* pStyle)
    : CZyrRIText(text, cx, cy, pStyle)
{
}

// The flag overrides the style's alignment and must be set before the base class draws.
void CZyrRITextRight::Draw(CZyrReportDrawInfo& info)
{
    m_bRight = true;
    CZyrRIText::Draw(info);
}

CZyrRIPageNo::CZyrRIPageNo(CZyrStyle* pStyle) : CZyrRIText(QString(), 1600, 500, pStyle) {}

// Page numbers belong to printed pages, so nothing is drawn on screen. The text is built anew for
// each page from a pattern whose %u is replaced.
void CZyrRIPageNo::Draw(CZyrReportDrawInfo& info)
{
    if (!info.IsPrinting())
        return;
    SetText(ZyrReportString(kStrPageNumber).replace(QStringLiteral("%u"), QString::number(info.GetPageNumber())));
    CZyrRIText::Draw(info);
}

CZyrRIDate::CZyrRIDate(int cx, int cy, CZyrStyle* pStyle) : CZyrRIText(QString(), cx, cy, pStyle) {}

void CZyrRIDate::Draw(CZyrReportDrawInfo& info)
{
    if (!info.IsPrinting())
        return;
    // The day comes from the band's clock, with day and month padded to two digits. Without a band
    // only the prefix is printed.
    const CZyrReportBar* band = GetBand();
    QString date;
    if (band) {
        const CZyrDateTime today = band->GetClock().Now();
        date = QString::asprintf("%02d.%02d.%04d", today.GetDay(), today.GetMonth(), today.GetYear());
    }
    SetText(m_strPrefix + date);
    CZyrRIText::Draw(info);
}

CZyrRIVarText::CZyrRIVarText(CZyrReportVariable* pVariable, int cx, int cy, CZyrStyle* pStyle)
    : CZyrRIText(QString(), cx, cy, pStyle), m_pVariable(pVariable)
{
}

// Reads the variable at each draw, since its value can change between bands. FormatValue may
// rewrite the text before it is measured and drawn; number and currency items use this step.
void CZyrRIVarText::Draw(CZyrReportDrawInfo& info)
{
    if (!m_pVariable)
        return;
    SetText(m_pVariable->GetValue());
    FormatValue();
    CZyrRIText::Draw(info);
}

void CZyrRIVarNum::Draw(CZyrReportDrawInfo& info)
{
    // Numbers go to the right only where the style leaves the alignment open. The flag also makes
    // DrawText show a leading minus in red.
    if (!GetStyle() || GetStyle()->GetAlignment() == CZyrStyle::kAlignNone)
        m_bRight = true;
    CZyrRIVarText::Draw(info);
}

void CZyrRIVarNum::FormatValue()
{
    // An empty value stays empty instead of being formatted as a number.
    if (m_strText.isEmpty())
        return;
    CZyrNumber number(3);
    number.SetText(m_strText);
    m_strText = number.Format(true);
}

void CZyrRIVarCurrency::FormatValue()
{
    if (!m_strText.isEmpty())
        m_strText = FormatCurrencyText(m_strText);
}

CZyrRIField::CZyrRIField(const QString& field, int cx, int cy, CZyrStyle* pStyle)
    : CZyrRIText(QString(), cx, cy, pStyle), m_strFieldName(field)
{
}

// Shows the field from the band's recordset as it stands at this moment, and draws nothing without
// a band or a recordset. For a numeric field a leading minus is red under any alignment; a prefix
// before the minus keeps the text black.
void CZyrRIField::Draw(CZyrReportDrawInfo& info)
{
    CZyrRecordset* recordset = GetBand() ? GetBand()->GetRecordset() : nullptr;
    if (!recordset)
        return;
    SetText(m_strPrefix + recordset->GetFieldTextByName(m_strFieldName, false, true));
    DrawText(info, m_bNumeric);
}

void CZyrRIFieldNum::Draw(CZyrReportDrawInfo& info)
{
    // Both flags are read further down in the drawing, so they are set before the base class runs.
    m_bNumeric = true;
    if (!GetStyle() || GetStyle()->GetAlignment() == CZyrStyle::kAlignNone)
        m_bRight = true;
    CZyrRIField::Draw(info);
}

CZyrRIFieldMulti::CZyrRIFieldMulti(const CZyrListFieldsMf& fields, int cx, int cy, CZyrStyle* pStyle)
    : CZyrRIText(QString(), cx, cy, pStyle)
{
    m_fields.Assign(fields);
}

void CZyrRIFieldMulti::Draw(CZyrReportDrawInfo& info)
{
    // The recordset is only a condition here; the text itself comes from the item's own field
    // list.
    if (!GetBand() || !GetBand()->GetRecordset())
        return;
    SetText(m_fields.GetText());
    CZyrRIText::Draw(info);
}
