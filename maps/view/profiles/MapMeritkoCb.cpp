/*
 * Fills the scale combos from one table of denominators and converts between a denominator and its
 * padded text. The lower and upper scale share the code and differ in column, caption and
 * direction of the list. Reading a selection strips the padding and parses the text again.
 */
#include "maps/view/profiles/MapMeritkoCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrNumber.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Kept in ascending order, since the upper scale's list is this table walked backwards.
constexpr long kScales[] = {1,      2,      5,       10,      20,      50,      75,      100,     200,
                            500,    750,    1000,    2000,    5000,    7500,    10000,   15000,   20000,
                            25000,  30000,  50000,   75000,   100000,  150000,  200000,  250000,  300000,
                            500000, 750000, 1000000, 1500000, 2000000, 2500000, 3000000, 5000000, 7500000};

constexpr int kScaleTextLength = 9;

} // namespace

CMapMeritkoOdCb::CMapMeritkoOdCb(const QString& column, int captionId, QWidget* parent)
    : CQelComboBoxWithN(column, QString(), parent), m_nCaptionId(captionId)
{
}

QString CMapMeritkoOdCb::ScaleText(long denominator)
{
    CZyrNumber number(0);
    number.SetValue(double(denominator));
    return number.Format().leftJustified(kScaleTextLength, u' ');
}

void CMapMeritkoOdCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    addItem(QString(), qlonglong(kPseudoNullLong));
    auto add = [this](long scale) { addItem(ScaleText(scale), qlonglong(scale)); };
    if (Descending())
        std::for_each(std::rbegin(kScales), std::rend(kScales), add);
    else
        std::for_each(std::begin(kScales), std::end(kScales), add);
}

long CMapMeritkoOdCb::GetSelectedKey() const
{
    const int index = currentIndex();
    if (index < 0)
        return CQelComboBoxWithN::GetSelectedKey();
    QString text = itemText(index);
    // Without the trailing blanks an item of blanks alone counts as empty.
    while (text.endsWith(u' '))
        text.chop(1);
    // A text without a digit is turned away before it reaches the parser.
    if (text.isEmpty() || !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return kPseudoNullLong;
    CZyrNumber number(6);
    number.ParseText(text);
    // The fraction is cut, not rounded: 2.9 gives 2.
    return long(std::trunc(number.GetValue()));
}

QString CMapMeritkoOdCb::GetValueText()
{
    return m_pLong && *m_pLong != kPseudoNullLong ? ScaleText(*m_pLong) : QString();
}
