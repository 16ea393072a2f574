/*
 * Turns report styles into Qt fonts, pens and text sizes, and sets the defaults of the concrete
 * styles. A font height here is the cell height, ascent plus descent, while Qt takes the em size,
 * so MakeFont and Metrics convert through the font's design values. Measuring first lets
 * PrepareFontHeight derive the height from the size and keeps it, so face, weight and size belong
 * before the first measurement. A derived style runs its base's constructor first and then
 * overrides single settings.
 */
#include "framework/report/ZyrStyle.h"

#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportTemplate.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <cmath>

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kUnitsPerInch = 2540;

// The weights of the small letters and the space in the average character width of a font's
// first metrics table, per thousand.
constexpr int kLetterWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                    56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
constexpr int kSpaceWeight = 166;

QFont BaseFont(const SZyrLogFont& logFont)
{
    QFont font(logFont.face);
    font.setWeight(logFont.nWeight >= 600 ? QFont::Bold : QFont::Normal);
    // Without kerning and hinting, widths add up letter by letter and scale with the size.
    // NoFontMerging keeps Qt from taking missing glyphs from other fonts.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    return font;
}

// The design ascent, descent and leading of the font and its units per em.
struct SDesign
{
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double unitsPerEm = 1;
};

SDesign DesignOf(const QFont& font)
{
    QFont probe(font);
    probe.setPixelSize(100);
    QRawFont raw = QRawFont::fromFont(probe);
    SDesign design;
    if (!raw.isValid())
        return design;
    design.unitsPerEm = raw.unitsPerEm();
    // At a pixel size equal to the units per em, the raw font reports its ascent, descent and
    // leading in design units. The size of 100 above only serves to obtain it.
    raw.setPixelSize(design.unitsPerEm);
    design.ascent = raw.ascent();
    design.descent = raw.descent();
    design.leading = raw.leading();
    return design;
}

int Round(double value)
{
    return int(std::lround(value));
}

} // namespace

CZyrStyle::CZyrStyle() = default;

void CZyrStyle::SetFontSize(int size, bool inUnits)
{
    // Rounded as the system's MulDiv rounds.
    m_nFontSize = inUnits ? size : int((qint64(kUnitsPerInch) * size + kPointsPerInch / 2) / kPointsPerInch);
}

void CZyrStyle::SetDecoration(bool raised, bool shadow, bool face)
{
    m_bRaised = raised;
    m_bShadow = shadow;
    m_bFace = face;
}

QPen CZyrStyle::GetPen() const
{
    QPen pen(m_penColor, m_nPenWidth, m_penStyle);
    pen.setCosmetic(false);
    return pen;
}

int CZyrStyle::GetPageWidth() const
{
    // A style without a template measures against the A4 width.
    return m_pTemplate ? m_pTemplate->GetPageWidth() : CZyrReportTemplate::kA4Width;
}

QFont CZyrStyle::MakeFont(const SZyrLogFont& logFont)
{
    QFont font = BaseFont(logFont);
    const SDesign design = DesignOf(font);
    const double cell = design.ascent + design.descent;
    // With 2048 units per em and a cell of 2355, a height of 400 gives an em of 348 pixels.
    // Without usable design values the height itself is taken, and the result is at least 1
    // because Qt refuses smaller pixel sizes.
    font.setPixelSize(qMax(1, cell > 0 ? Round(logFont.nHeight * design.unitsPerEm / cell) : logFont.nHeight));
    return font;
}

SZyrTextMetrics CZyrStyle::Metrics(const SZyrLogFont& logFont)
{
    const QFont base = BaseFont(logFont);
    const SDesign design = DesignOf(base);
    const double cell = design.ascent + design.descent;
    SZyrTextMetrics metrics;
    if (cell <= 0)
        return metrics;
    const double scale = logFont.nHeight / cell;
    const double em = logFont.nHeight * design.unitsPerEm / cell;
    metrics.nHeight = logFont.nHeight;
    metrics.nAscent = Round(design.ascent * scale);
    // The part of the cell beyond the em: a height of 400 with an em of 348 leaves 52.
    metrics.nInternalLeading = metrics.nHeight - Round(em);
    metrics.nExternalLeading = Round(design.leading * scale);

    QFont font(base);
    font.setPixelSize(qMax(1, Round(design.unitsPerEm)));
    const QFontMetricsF fm(font);
    double weighted = kSpaceWeight * fm.horizontalAdvance(QLatin1Char(' '));
    for (int letter = 0; letter < 26; ++letter)
        weighted += kLetterWeights[letter] * fm.horizontalAdvance(QLatin1Char(char('a' + letter)));
    // The letter weights add up to 834 and the space brings them to 1000, so the division gives a
    // mean width in design units, which is then scaled to the em of this height.
    metrics.nAveCharWidth = Round(weighted / 1000 * em / design.unitsPerEm);
    return metrics;
}

int CZyrStyle::TextWidth(const QFont& font, const QString& text)
{
    return text.isEmpty() ? 0 : Round(QFontMetricsF(font).horizontalAdvance(text));
}

void CZyrStyle::PrepareFontHeight()
{
    if (m_logFont.nHeight != 0)
        return;
    // The size first serves as a trial cell height, and the leadings measured at it are added: 318
    // with leadings of 41 and 10 becomes 369. The early return above keeps them from being added
    // again on a later call.
    m_logFont.nHeight = m_nFontSize;
    const SZyrTextMetrics metrics = Metrics(m_logFont);
    m_logFont.nHeight = metrics.nHeight + metrics.nInternalLeading + metrics.nExternalLeading;
}

bool CZyrStyle::CreateGdiObjects()
{
    PrepareFontHeight();
    m_font = MakeFont(m_logFont);
    m_bGdiReady = true;
    return m_bGdiReady;
}

QSize CZyrStyle::GetWiderPairEnd(QSize a, QSize b, QSize c, QSize d) const
{
    // Only widths count: pairs 3000 and 3500 wide give 3600, and the height stays 0.
    return QSize(qMax(a.width() + b.width(), c.width() + d.width()) + 100, 0);
}

QSize CZyrStyle::GetTitlePosById(int)
{
    return QSize(0, 0);
}

QSize CZyrStyle::GetTitlePos(const QString&)
{
    return QSize(0, 0);
}

QSize CZyrStyle::MeasureChars(int n)
{
    PrepareFontHeight();
    const SZyrTextMetrics metrics = Metrics(m_logFont);
    // Adds 15 percent to the average width: 10 characters of 170 give 1955. Multiplying before
    // dividing keeps the fraction until the end.
    return QSize(n * metrics.nAveCharWidth * 115 / 100, metrics.nHeight);
}

QSize CZyrStyle::MeasureText(const QString& text)
{
    PrepareFontHeight();
    const int width = TextWidth(MakeFont(m_logFont), text);
    return QSize(width * 105 / 100, Metrics(m_logFont).nHeight);
}

QSize CZyrStyle::MeasureTextById(int nStringId)
{
    return MeasureText(ZyrReportString(nStringId));
}

CZyrStyleItemNormal::CZyrStyleItemNormal()
{
    SetWeight(400);
    SetFaceName(QStringLiteral("Arial"));
    SetFontSize(9);
    SetBackColor(QColor(255, 255, 255));
    SetDecoration(false, false, false);
}

CZyrStyleItemBold::CZyrStyleItemBold()
{
    SetWeight(700);
}

CZyrStyleHeader::CZyrStyleHeader()
{
    SetBackColor(QColor(223, 223, 223));
    SetFill(true);
    SetDecoration(true, false, false);
}

QSize CZyrStyleHeader::MeasureText(const QString& text)
{
    // The qualified call is needed, as a plain MeasureText would call this method again. The
    // header is 100 units higher than its text.
    const QSize size = CZyrStyleItemBold::MeasureText(text);
    return QSize(size.width(), size.height() + 100);
}

CZyrStyleTitle::CZyrStyleTitle()
{
    SetFaceName(QStringLiteral("Times New Roman"));
    SetFontSize(24);
}

QSize CZyrStyleTitle::GetTitlePosById(int nStringId)
{
    return GetTitlePos(ZyrReportString(nStringId));
}

QSize CZyrStyleTitle::GetTitlePos(const QString& text)
{
    // A title 9000 wide on a page of 21000 starts at 6000; one wider than the page starts at 0.
    const int x = (GetPageWidth() - MeasureText(text).width()) / 2;
    return QSize(qMax(0, x), 500);
}

CZyrStyleLabel::CZyrStyleLabel()
{
    SetCenterVertically(true);
    SetWeight(700);
    SetEllipsis(false);
}

CZyrStyleLabelNormal::CZyrStyleLabelNormal()
{
    SetWeight(400);
}

CZyrStyleFrame::CZyrStyleFrame()
{
    SetDecoration(true, false, false);
    SetBackColor(QColor(223, 223, 223));
    SetFill(true);
}

CZyrStyleFrameShadow::CZyrStyleFrameShadow()
{
    // SetDecoration replaces all three flags, so the raised one has to be given again along with
    // the shadow.
    SetDecoration(true, true, false);
}

CZyrStyleField::CZyrStyleField()
{
    SetFrame(true);
    SetFrameInset(true);
    SetEllipsis(false);
    SetDecoration(false, true, false);
}
