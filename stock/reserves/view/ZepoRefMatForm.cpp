/*
 * Sets a register material beside its reference means so that another means can be chosen by name.
 * Controls builds both value columns from the one table kValueRows, which keeps them in the same
 * order and under the same labels. PrepareRecord joins the means to the material, and the
 * reference column depends on that join and on the name in kNazProstr. OnCommand opens the
 * imported states of the material by its key, not by its name.
 */
#include "stock/reserves/view/ZepoRefMatForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/view/ZepoRefOpen.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// Local names for shared control ids reused as group ids: the heading group, the register's values
// and the reference values. Controls and the constructor must use the same three, since a control
// finds its group by this id.
constexpr int kGroupNazev = kZakladni;
constexpr int kGroupZepo = kZakres;
constexpr int kGroupRef = kReferencniKatalog;

// One line of the comparison: a column name and label common to both sides, and one control id for
// each side. The two ids must differ, as both controls stand on the form at once.
struct SValueRow
{
    // The bare column name without a table: the material side uses it as it is, the reference side
    // puts "ZepoProstr." in front, so "KodSkp" becomes "ZepoProstr.KodSkp". That second use goes
    // through QLatin1String, so names here must stay within Latin-1; labels do not take that path.
    const char* column;
    const char* label;
    int material;
    int reference;
};

// The ten values of a material and of its reference means, row by row.
constexpr SValueRow kValueRows[] = {
    {"IdeMJ", "MJ:", kIdeMJZepo, kIdeMJ},
    {"KodSkp", "SKP:", kKodSkpZepo, kKodSkp},
    {"Jkpov", "JKPOV:", kJkpovZepo, kJkpov},
    {"IdeCzCpa", "Kód CZ-CPA:", kIdeCzCpaZepo, kIdeCzCpa},
    {"IdeNd", "Kód CND:", kIdeNdZepo, kIdeNd},
    {"IdeUcelUziti", "Kód PKW:", kIdeUcelUzitiZepo, kIdeUcelUziti},
    {"IdeMJMan", "Man. MJ:", kIdeMJManZepo, kIdeMJMan},
    {"KoefMJMan", "Man. přep. koef.:", kKoefMJManZepo, kKoefMJMan},
    {"IdeMJPom", "Pom. MJ:", kIdeMJPomZepo, kIdeMJPom},
    {"KoefMJPom", "Pom. přep. koef.:", kKoefMJPomZepo, kKoefMJPom},
};

// Assembles the list in steps because the ten rows are needed twice: 4 heading controls, 10
// material values, 2 controls of the material alone and 10 reference values make 26 before the
// button row is joined on. A value added to kValueRows appears on both sides without further
// change here.
std::vector<CZyrControlDecl> Controls()
{
    // The heading holds the imported name, read only, and the reference name, the only field open
    // to editing. The two buttons on the row of kNazProstr both point to that field: one through
    // .picks to choose a means, the other through .more to open the means form.
    std::vector<CZyrControlDecl> controls = {
        {.id = kNazProstrZepo,
         .field = ZyrReadOnlyField,
         .column = "NazProstr",
         .label = "Název prostředku Zepo:",
         .group = kGroupNazev,
         .resize = EZyrResize::Right},
        {.id = kNazProstr,
         .field = QelField<QE::NazProstrZepo>,
         .column = "ZepoProstr.NazProstr",
         .label = "Název prostředku ref.:",
         .required = kCapNazProstr,
         .group = kGroupNazev,
         .resize = EZyrResize::Right},
        {.id = kPickProstr,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = kGroupNazev,
         .row = kNazProstr,
         .resize = EZyrResize::RightMove,
         .picks = kNazProstr},
        {.id = kProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O prostředku více",
         .group = kGroupNazev,
         .row = kNazProstr,
         .resize = EZyrResize::RightMove,
         .more = {.templateId = kTplZepoRefProstrForm, .field = kNazProstr}},
    };
    for (const SValueRow& row : kValueRows)
        controls.push_back({.id = row.material,
                            .field = ZyrReadOnlyField,
                            .column = row.column,
                            .label = row.label,
                            .group = kGroupZepo});
    // The price index and the mark of a manual change exist for the material only, so they stand
    // outside the table of pairs and have no partner in the reference column.
    controls.push_back({.id = kCenIndex,
                        .field = ZyrReadOnlyLongField,
                        .column = "CenIndex",
                        .label = "Cen. index:",
                        .group = kGroupZepo});
    controls.push_back({.id = kJeRucne,
                        .field = ZyrDisabledCheckField,
                        .column = "JeRucne",
                        .label = "Ručně změněno ?",
                        .group = kGroupZepo});
    // The reference column follows the chosen means.
    for (const SValueRow& row : kValueRows)
        controls.push_back({.id = row.reference,
                            .field = ZyrReadOnlyField,
                            .column = QStringLiteral("ZepoProstr.") + QLatin1String(row.column),
                            .label = row.label,
                            .group = kGroupRef,
                            .follows = kNazProstr,
                            .link = EZyrControlLink::Linked});
    // The button id given here is the one OnCommand tests.
    return StockJoinedControls({controls, StockButtonRow({{kUcetniPolozkyZepo, "Účetní položky Zepo"}})});
}

} // namespace

// No template for a new record is given, in line with CanAddNew. The heading group takes part in
// no entry of .columns; the other two groups are set there as two columns, material first and
// reference second.
CZepoRefMatForm::CZepoRefMatForm()
    : CEntityForm({
          .templateId = kTplZepoRefMatForm,
          .focusId = kNazProstr,
          .controls = Controls(),
          .groups = {{.id = kGroupNazev, .caption = QStringLiteral("Název"), .resize = EZyrResize::Right},
                     {.id = kGroupZepo, .caption = QStringLiteral("Zepo"), .resize = EZyrResize::None},
                     {.id = kGroupRef, .caption = QStringLiteral("Referenční katalog"), .resize = EZyrResize::Right}},
          .columns = {{kGroupZepo}, {kGroupRef}},
      })
{
}

bool CZepoRefMatForm::PrepareRecord(CRsZepoMat& material)
{
    material.Initialize();
    // Marks the material, not the means, as changed by hand: the choice of means is stored on the
    // material's side.
    material.m_strPendingJeRucne = QStringLiteral("A");
    // The reference means is read with the material and linked by its name; this form never
    // changes the reference row itself.
    material.m_pZepoProstr->SetUsed();
    material.m_pZepoProstr->Initialize();
    return true;
}

// Asks for the check of the reference name alone, and only once something is entered. An empty
// name is not looked up; its absence is covered by .required on the field.
bool CZepoRefMatForm::NeedsCodeListCheck(int nCtrlId)
{
    return nCtrlId == kNazProstr && !ZepoFieldText(*this, kNazProstr).isEmpty();
}

// Only the control id is exchanged, through MoreAboutTarget; the value, the direction and the
// source go on to the base form unchanged.
bool CZepoRefMatForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the means form the reference column is refreshed as after a pick.
    return CEntityForm::ExchangeSingleControl(MoreAboutTarget(nCtrlId), pValue, bSave, pSource);
}

bool CZepoRefMatForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kUcetniPolozkyZepo)
        return CEntityForm::OnCommand(nId, argument);
    // With no recordset the key becomes 0, which the condition below turns away together with
    // negative keys and the value that stands for null. A key of 57 gives the filter
    // "ZepoMat.nZepoMat = 57".
    const long key = GetRecordset() ? Record().m_nZepoMat : 0;
    if (key > 0 && key != kPseudoNullLong)
        OpenTemplate(kTplZepoImportStavyList, QStringLiteral("ZepoMat.nZepoMat = ") + QString::number(key), false);
    // The button counts as handled even when there was no usable key and nothing was opened.
    return true;
}
