/*
 * Lays out the form of one planned means from declarations. Controls() describes the fields and
 * the constructor hands them to CEntityForm together with the groups they stand in. When a row is
 * shown, the base goes first and OnRecordShown then writes the material type's text, which the
 * record holds outside the bound columns.
 */
#include "stock/plans/view/EvidPlanProstrForm.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/reserves/view/NstFormParts.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using R = EZyrResize;

// Builds the usual read-only field and centres its text. The alignment belongs to CZyrEdit, so a
// widget of another class is returned as it is.
QWidget* CentredField(const CZyrControlDecl& declaration)
{
    QWidget* field = ZyrReadOnlyField(declaration);
    if (auto* edit = dynamic_cast<CZyrEdit*>(field))
        edit->setAlignment(Qt::AlignCenter);
    return field;
}

// Shorthand for a read-only text field. The column name is read as Latin-1 and the label as UTF-8,
// because the labels carry Czech letters. A nonzero row is the id of a control declared earlier in
// the same group: kIdeMJ, for example, passes kIdeNd.
CZyrControlDecl Text(int id, const char* column, const char* label, int group, int row = 0, R resize = R::None)
{
    return {.id = id,
            .field = ZyrReadOnlyField,
            .column = QLatin1String(column),
            .label = QString::fromUtf8(label),
            .group = group,
            .row = row,
            .resize = resize};
}

std::vector<CZyrControlDecl> Controls()
{
    // These group ids must be among those the constructor declares.
    const int zepo = kGrpPrenosZepo;
    const int key = kGrpKlicZepo;
    const int means = kGrpPlanProstr;
    const int source = kGrpPlanZdroj;
    return {
        {.id = kTypMat, .field = CentredField, .column = "varTyp", .label = "Typ mat.:", .group = zepo},
        {.id = kDatInsPlanProstr,
         .field = NstReadOnlyTimeField,
         .column = "w_datins",
         .label = "Datum vložení:",
         .group = zepo,
         .row = kTypMat,
         .resize = R::RightMove},
        Text(kGidZepo, "GidZepo", "GUID z ZEPO:", zepo, 0, R::Right),
        Text(kSkp1Zepo, "Skp1Zepo", "SKP1 ZEPO:", key),
        {.id = kCenIndex,
         .field = ZyrReadOnlyLongField,
         .column = "CenIndex",
         .label = "Cenový index:",
         .group = key,
         .row = kSkp1Zepo},
        Text(kSkp2Zepo, "Skp2Zepo", "SKP2 ZEPO:", key),
        {.id = kSpecZepo,
         .field = ZyrReadOnlyLongField,
         .column = "SpecZepo",
         .label = "ID spec. ZEPO:",
         .group = key,
         .row = kSkp2Zepo,
         .resize = R::RightMove},
        Text(kNazProstr, "NazProstr", "Název prostředku:", means, 0, R::Right),
        Text(kIdeNd, "IdeNd", "Kód CND:", means),
        Text(kIdeMJ, "IdeMJ", "MJ:", means, kIdeNd, R::RightMove),
        Text(kKoefMJMan, "KoefMJMan", "Man. násobící koef.:", means),
        Text(kIdeMJMan, "IdeMJMan", "MJ man.:", means, kKoefMJMan, R::RightMove),
        Text(kKoefMJPom, "KoefMJPom", "Pom. násobící koef.:", means),
        Text(kIdeMJPom, "IdeMJPom", "MJ pom.:", means, kKoefMJPom, R::RightMove),
        Text(kIdeNomen, "IdeNomen", "Nomenklatura:", means),
        Text(kIdeCzCpa, "IdeCzCpa", "CZ-CPA:", means),
        Text(kKodSkp, "KodSkp", "SKP:", means),
        Text(kJkpov, "Jkpov", "JKPOV:", means),
        Text(kIdeUcelUziti, "IdeUcelUziti", "Kód PKW:", source),
        Text(kPodpol, "Podpol", "Podpoložka:", source),
        Text(kPartie, "Partie", "Partie:", source),
        Text(kSarze, "Sarze", "Šarže:", source, kPartie, R::RightMove),
        Text(kInventSkup, "NazEvidInventSkup", "Název inventurní skupiny:", source, 0, R::Right),
    };
}

} // namespace

// The add form derives from this class and runs the same constructor, so both templates are named
// here and a change to the controls or groups reaches both.
CEvidPlanProstrForm::CEvidPlanProstrForm()
    : CEntityForm({
          .templateId = kTplEvidPlanProstrForm,
          .newTemplateId = kTplEvidPlanProstrFormAdd,
          .focusId = kNazProstr,
          .controls = Controls(),
          .groups = {{.id = kGrpPrenosZepo, .caption = QStringLiteral("Přenos z ZEPO"), .resize = R::Right},
                     {.id = kGrpKlicZepo, .caption = QStringLiteral("Klíč ZEPO"), .resize = R::Right},
                     {.id = kGrpPlanProstr, .caption = QStringLiteral("Prostředek"), .resize = R::Right},
                     {.id = kGrpPlanZdroj, .caption = QStringLiteral("Zdroj"), .resize = R::Right}},
      })
{
}

// Initializes the recordset and accepts it without adding a filter or a sort of its own.
bool CEvidPlanProstrForm::PrepareRecord(CRsEvidPlanProstr& means)
{
    means.Initialize();
    return true;
}

void CEvidPlanProstrForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    // Record() needs a recordset, so the type's text is left alone when the form has none. The
    // text is written after the base call, so that it is the last value put into the control.
    if (GetRecordset())
        ZyrSetWindowText(GetControl(kTypMat), Record().m_varTyp);
}
