/*
 * Declares three chapter forms as data: each constructor hands the base form a list of controls,
 * boxes, captions and checks built by a function in the unnamed namespace. Groups and NameTags
 * pass their declaration through WithGroupPicker, which puts the choice of the group in front;
 * Clearances has no group. Only the name-tag form adds behaviour. Its font button opens a dialog
 * on the current line, and the line's font columns are translated to a QFont before the dialog and
 * back after it.
 */
#include "plan/forms/view/KpObjSkupinyForms.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBoxColor.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFontDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/RsKpData.h"
#include "plan/documents/view/KpDataList.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <cmath>

namespace {

using F = CKpObjDeclForm;
using J = CKpObjJmenovkyForm;

CZyrListView* NameTagLines(CZyrRecordset* rows)
{
    return new CKpDataJmenovkyList(rows);
}

QWidget* WordColour(const CZyrControlDecl& declaration)
{
    return new CZyrComboBoxWordColor(declaration.column);
}

// The declaration in NameTags keeps only the address of this constant, so it has to stay at
// namespace scope and not become a local there.
const SKpDataDecl kNameTagLines{
    .list = NameTagLines, .listControl = kCtrlListKpObjDecl, .keyControl = kCtrlKodJmenovky, .newButton = kCmdNewRow};

// The group picker of the chapter in its box, which a typed identifier must name.
F::CDecl WithGroupPicker(F::CDecl decl)
{
    // The picker's controls go before the chapter's own, and its box before the chapter's boxes,
    // so both sequences start with the group.
    std::vector<CZyrControlDecl> rows = F::GroupPicker(kCtrlGroupGroup);
    rows.insert(rows.end(), decl.controls.begin(), decl.controls.end());
    decl.controls = rows;
    decl.groups.insert(decl.groups.begin(),
                       {.id = kCtrlGroupGroup, .caption = QStringLiteral("Vyberte skupinu krizového řízení")});
    // Added to the flags the chapter brings along: Groups arrives with kKpLookupZpr, which a plain
    // assignment would lose.
    decl.lookups |= kKpLookupSkupiny;
    decl.codeListChecks.push_back(kIdeSkupiny);
    decl.moreAbouts.push_back(
        {.button = kSkupinaVice, .field = kIdeSkupiny, .templateId = kTplSkupinyForm, .row = EKpRowOf::Group});
    return decl;
}

F::CDecl Groups()
{
    // The ids do not run with the columns (Log001 has 6635, Log002 has 6608), so each id, column
    // and label must be kept together as written.
    std::vector<CZyrControlDecl> rows{
        F::Flag(6635, "Log001", "Zobrazit název skupiny ?"), F::Flag(6608, "Log002", "Zobrazit ident. skupiny ?"),
        F::Flag(6662, "Log003", "Zobrazit typ skupiny ?"),   F::Flag(6652, "Log004", "Zobrazit poznámku ke skupině ?"),
        F::Flag(6648, "Log005", "Zobrazit popis skupiny ?"),
    };
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return WithGroupPicker({.dialogId = CKpObjSkupinyForm::kDialog,
                            .kind = 46,
                            .controls = rows,
                            .groups = {{.id = kCtrlPartsGroup,
                                        .caption = QStringLiteral(
                                            "Které části zdrojů služby a jak je vygenerovat do dokumentu MS Word ?")}},
                            .lookups = kKpLookupZpr});
}

F::CDecl Clearances()
{
    std::vector<CZyrControlDecl> rows{F::Flag(9184, "Log001", "Jenom aktualně platná oprávnění?")};
    // The three radios share the one column Int001, so the chapter holds a single order, not three
    // separate answers.
    for (const CZyrControlDecl& radio : F::Radios({{9175, "Třídít podle osob"},
                                                   {9176, "Třídit podle osvědčení do a osob"},
                                                   {9177, "Třídit podle určení do a osob"}},
                                                  "Int001"))
        rows.push_back(radio);
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = CKpObjOpravneniForm::kDialog,
            .kind = 53,
            .controls = rows,
            .groups = {{.id = kCtrlPartsGroup, .caption = QString()}},
            .chapterOnly = true};
}

CZyrControlDecl SheetField(int id, const char* column, const char* label, CZyrFieldFactory field = F::PlainEdit)
{
    // Column names are plain ASCII and can go through Latin-1; the labels hold Czech letters,
    // which only the UTF-8 conversion keeps intact.
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .group = kCtrlSheetGroup};
}

// The columns given here carry the KpData prefix, which binds them to the current text line, while
// SheetField names columns of the chapter itself.
CZyrControlDecl LineField(int id, const char* column, const char* label, CZyrFieldFactory field)
{
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .group = kCtrlListGroup};
}

F::CDecl NameTags()
{
    std::vector<CZyrControlDecl> rows{
        SheetField(kCtrlColumns, "Int003", "Počet sloupců:", ZyrLongField),
        SheetField(7941, "Des001", "Šířka jmenovky [cm]:"),
        SheetField(8118, "Des002", "Výška jmenovky [cm]:"),
        SheetField(7503, "Des003", "Horní okraj [cm]:"),
        SheetField(7505, "Des004", "Levý okraj [cm]:"),
        {.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = kCtrlListGroup},
        LineField(kCtrlKodJmenovky, "KpData.KodJmenovky", "Typ textu:", QelField<QL::KodJmenovky>),
        LineField(kCtrlOrder, "KpData.PorCisKpData", "Pořadí:", ZyrLongField),
        LineField(kIdeSkupinyProstr, "KpData.UzivText", "Uživ. text:", F::PlainEdit),
        LineField(kCtrlFontName, "KpData.FontFaceName", "Písmo:", ZyrReadOnlyField),
        F::Button(kCmdFont, "...", kCtrlListGroup),
        LineField(kKodBarvy, "KpData.FontKodBarvy", "Barva:", WordColour),
        F::Button(kCmdNewRow, "Nový text", kCtrlListGroup),
    };
    // Resize and JoinRow take the declared rows and pick controls out by id, so they come after
    // the rows they name.
    F::Resize(rows, EZyrResize::BottomRightMove, {kCmdNewRow});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    F::JoinRow(rows, kCtrlFontName, {kCmdFont});
    for (const CZyrControlDecl& text : F::TextButtons(false))
        rows.push_back(text);
    F::CDecl decl =
        WithGroupPicker({.dialogId = J::kDialog,
                         .kind = 41,
                         .controls = rows,
                         .groups = {{.id = kCtrlSheetGroup, .caption = QStringLiteral("Nastavení jmenovek")},
                                    {.id = kCtrlListGroup,
                                     .caption = QStringLiteral("Texty na jmenovce"),
                                     .resize = EZyrResize::BottomRight}},
                         .checks = {{.control = kCtrlColumns, .minimum = 1, .maximum = 9}},
                         .data = &kNameTagLines});
    // This works on decl.controls and not on the local rows, because the group's identifier comes
    // in with the picker and is missing from rows.
    F::Require(decl.controls, {{kIdeSkupiny, kCapIdeSkupiny}, {kCtrlFontName, J::kCapFontName}});
    return decl;
}

// An unset flag holds the null marker and must not count as switched on: 1 gives true, 0 and the
// null marker give false.
bool IsOn(long value)
{
    return value != 0 && value != kPseudoNullLong;
}

} // namespace

CKpObjSkupinyForm::CKpObjSkupinyForm() : CKpObjDeclForm(Groups()) {}

CKpObjOpravneniForm::CKpObjOpravneniForm() : CKpObjDeclForm(Clearances()) {}

CKpObjJmenovkyForm::CKpObjJmenovkyForm() : CKpObjDeclForm(NameTags()) {}

// Sets only what the line really holds. A null, zero or negative size or weight is skipped, which
// leaves QFont's default in place. A line with size 12, no weight and italic 1 gives a 12-point
// italic font of default weight.
QFont CKpObjJmenovkyForm::LineFont(const CRsKpData& line)
{
    QFont font(line.m_strFontFaceName);
    if (line.m_nFontSize > 0 && line.m_nFontSize != kPseudoNullLong)
        font.setPointSize(int(line.m_nFontSize));
    if (line.m_nFontWeight > 0 && line.m_nFontWeight != kPseudoNullLong)
        font.setWeight(QFont::Weight(line.m_nFontWeight));
    font.setItalic(IsOn(line.m_nFontItalic));
    font.setUnderline(IsOn(line.m_nFontUnderline));
    font.setStrikeOut(IsOn(line.m_nFontStrikeOut));
    return font;
}

void CKpObjJmenovkyForm::TakeLineFont(CRsKpData& line, const QFont& font)
{
    line.m_strFontFaceName = font.family();
    // The column takes whole points, so 9.5 is stored as 10. A font measured in pixels reports -1
    // here, which LineFont later skips as no size.
    line.m_nFontSize = std::lround(font.pointSizeF());
    line.m_nFontWeight = font.weight();
    line.m_nFontItalic = font.italic() ? 1 : 0;
    line.m_nFontUnderline = font.underline() ? 1 : 0;
    line.m_nFontStrikeOut = font.strikeOut() ? 1 : 0;
    if (line.m_nFontCharSet == kPseudoNullLong)
        line.m_nFontCharSet = 0;
}

// The caller's font is assigned only after the dialog was accepted, so a cancel leaves it as it
// came in.
bool CKpObjJmenovkyForm::ChooseFont(QFont& font)
{
    CZyrFontDialog dialog(this);
    dialog.SetPreviewFont(&font);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.m_font;
    return true;
}

void CKpObjJmenovkyForm::OnFont()
{
    CRsKpData* line = GetDataRow();
    if (!line)
        return;
    // The default face goes into the control as well as into the line. The exchange below carries
    // the controls into the line, and an empty control would wipe out the face set there.
    if (ControlText(kCtrlFontName).isEmpty())
        ZyrSetWindowText(GetControl(kCtrlFontName), QString::fromLatin1(kDefaultFace));
    // A form that is only browsing must enter editing before the line is touched; when that is
    // refused, the line keeps its face.
    if (GetState() == kBrowse && !BeginEdit())
        return;
    if (line->m_strFontFaceName.isEmpty())
        line->m_strFontFaceName = QString::fromLatin1(kDefaultFace);
    // Brings what was typed in the other controls into the line first. Otherwise the refresh at
    // the end would put the line's older values over it.
    UpdateFormData(true);
    QFont font = LineFont(*line);
    if (!ChooseFont(font))
        return;
    ZyrSendCommand(this, kCmdBeginEdit);
    TakeLineFont(*line, font);
    // Shows the new face name in its read-only control, which has no other way to learn of the
    // change.
    UpdateFormData(false);
}

bool CKpObjJmenovkyForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdFont) {
        OnFont();
        return true;
    }
    return CKpObjDeclForm::OnCommand(nId, argument);
}
