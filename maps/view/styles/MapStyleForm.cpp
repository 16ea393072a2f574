/*
 * Lets the user pick a map style's label font and checks the style's sizes when the form is saved.
 * The font command first takes the typed values into the record, turns the font columns into a
 * QFont for the dialog, and after OK writes the chosen font back and refreshes the controls.
 * LabelFont and TakeLabelFont are a pair and must be given the same dpi, or the point size changes
 * on the way.
 */
#include "maps/view/styles/MapStyleForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/controls/ZyrNamedColours.h"
#include "framework/ui/dialogs/ZyrFontDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/styles/MapCb.h"
#include "product/core/ids/QelControlIds.h"

#include <QFont>
#include <cmath>

namespace {

constexpr int kPointsPerInch = 72;

// a × b / c rounded half away from zero, as the logical font heights are computed.
long MulDiv(long a, long b, long c)
{
    // The product is formed in double, so it cannot overflow a 32-bit long. The divisor must not
    // be 0.
    return long(std::lround(double(a) * b / c));
}

} // namespace

CMapStyleForm::CMapStyleForm(const CZyrFormDecl& decl, const CRules& rules, std::vector<SSizeRange> ranges)
    : CEntityForm(decl, rules), m_ranges(std::move(ranges))
{
}

bool CMapStyleForm::PrepareRecord(CRsMapAtrib& style)
{
    style.Initialize();
    return true;
}

bool CMapStyleForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdFont) {
        ChooseLabelFont();
        return true;
    }
    return CEntityForm::OnCommand(nId, argument);
}

void CMapStyleForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // Ranges are checked only when the whole form is saved, after the base class has moved the
    // values; loading or exchanging a single control skips them.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    for (const SSizeRange& range : m_ranges) {
        // An id whose control is not a CZyrEditLong is passed over without a check.
        if (auto* field = dynamic_cast<CZyrEditLong*>(GetControl(range.id))) {
            pDX->PrepareCtrl(range.id);
            field->ValidateRange(pDX, 1, range.largest);
        }
    }
}

QFont CMapStyleForm::LabelFont(const CRsMapAtrib& style, int dpi)
{
    // The size is rounded to whole pixels: 10 points at 96 dpi give the height -13, and so a font
    // of 9.75 points.
    const long height = -MulDiv(style.m_nFontSize, dpi, kPointsPerInch);
    QFont font(style.m_strFontFaceName);
    font.setPointSizeF(double(-height) * kPointsPerInch / dpi);
    // A stored weight outside Thin to Black, such as 0, is shown as Normal.
    const bool weighted = style.m_nFontWeight >= QFont::Thin && style.m_nFontWeight <= QFont::Black;
    font.setWeight(weighted ? QFont::Weight(style.m_nFontWeight) : QFont::Normal);
    // Only 1 switches a flag on; any other stored value counts as off.
    font.setItalic(style.m_nFontItalic == 1);
    font.setUnderline(style.m_nFontUnderline == 1);
    font.setStrikeOut(style.m_nFontStrikeOut == 1);
    return font;
}

void CMapStyleForm::TakeLabelFont(CRsMapAtrib& style, const QFont& font, int dpi)
{
    // Undoes the rounding of LabelFont: 9.75 points at 96 dpi give -13 again, and 13 × 72 / 96 =
    // 9.75 is stored as 10, so an unchanged font keeps its size.
    const long height = -long(std::lround(font.pointSizeF() * dpi / kPointsPerInch));
    style.m_nFontSize = -MulDiv(height, kPointsPerInch, dpi);
    style.m_strFontFaceName = font.family();
    style.m_nFontWeight = font.weight();
    style.m_nFontItalic = font.italic() ? 1 : 0;
    style.m_nFontStrikeOut = font.strikeOut() ? 1 : 0;
    style.m_nFontUnderline = font.underline() ? 1 : 0;
}

void CMapStyleForm::ChooseLabelFont()
{
    if (!GetRecordset())
        return;
    // What was typed counts, taken or not.
    UpdateFormData(true);
    const int dpi = logicalDpiY();
    const QFont shown = LabelFont(Record(), dpi);
    CZyrFontDialog dialog(this);
    dialog.SetPreviewFont(&shown);
    dialog.m_crText = ZyrColorFromColorref((unsigned long)(Record().m_nFontKodBarvy));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Sent only after OK, so a cancelled dialog does not start an edit, and before the record's
    // font columns change.
    ZyrSendCommand(this, kCmdBeginEdit);
    TakeLabelFont(Record(), dialog.m_font, dpi);
    UpdateFormData(false);
}

std::vector<CZyrControlDecl> CMapStyleForm::WithLabelControls(std::vector<CZyrControlDecl> controls,
                                                              const char* labelCheck)
{
    controls.push_back({.id = kJeNadpis, .field = ZyrCheckField, .column = "JeNadpis", .label = labelCheck});
    controls.push_back(
        {.id = kFontKodBarvy, .field = QelField<QS::KodBarvy>, .column = "FontKodBarvy", .label = "Barva nadpisu:"});
    // Read only, because the face is stored together with the size, weight and flags by the font
    // command of the button below.
    controls.push_back({.id = kCtrlFontName,
                        .field = ZyrReadOnlyField,
                        .column = "FontFaceName",
                        .label = "Písmo nadpisu: ",
                        .resize = EZyrResize::Right});
    controls.push_back(
        {.id = kCmdFont, .field = ZyrCommandButtonField, .label = "...", .resize = EZyrResize::RightMove});
    return controls;
}
