/*
 * Edits one situation parameter together with its allowed values. PrepareRecord gives the
 * definition two child recordsets, texts and numbers, each with a sub-record behind the edit
 * controls and a list embedded in the form. UpdateControlStates then reads the record's format and
 * has ShowSet show the matching set, and OnRecordShown repeats this for every record shown. The
 * two buttons for new values are passed on to the lists that PrepareRecord stored.
 */
#include "notify/reports/view/SitParForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "notify/reports/RsSitParHodn.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "notify/reports/view/SitParHodnList.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"

#include <span>

namespace {

// The number value's row has an alias of its own, so that its controls do not bind to the text value's row of the
// same table.
const QString kNumAlias = QStringLiteral("SitParHodnNum");

// The controls of each value set, shown and hidden together with their labels.
constexpr int kTextSet[] = {kHodnParText, kPorText, kNewText, kHodnParNumCb};
// The number list sits in kNumList, while the text list sits in kHodnParNumCb, which is why that
// id belongs to the text set above.
constexpr int kNumSet[] = {kHodnParNum, kPorNum, kNewNum, kNumList};

} // namespace

// Both value sets are declared in the one group kGroupHodnoty, which UpdateControlStates treats as
// the box to show or hide. The column prefixes of the value controls must match the source names
// of the sub-records added in PrepareRecord.
CSitParForm::CSitParForm()
    : CEntityForm({
          .templateId = kTplSitParForm,
          .newTemplateId = kTplSitParFormAdd,
          .focusId = kNazSitPar,
          .controls =
              {
                  {.id = kNazSitPar,
                   .field = ZyrEditField,
                   .column = "NazSitPar",
                   .label = "Název situačního parametru:",
                   .required = kCapNazSitPar,
                   .group = kGroupParametr},
                  {.id = kKodSitPar,
                   .field = QelField<QL::KodSitPar>,
                   .column = "KodSitPar",
                   .label = "Formát sit. par.:",
                   .group = kGroupParametr},
                  {.id = kKomSitPar,
                   .field = ZyrEditField,
                   .column = "KomSitPar",
                   .label = "Komentář k sit. parametru:",
                   .group = kGroupParametr},
                  {.id = kHodnParNumCb, .field = ZyrListPlaceField, .group = kGroupHodnoty},
                  {.id = kHodnParText,
                   .field = ZyrEditField,
                   .column = "SitParHodn.HodnParText",
                   .label = "Povinná hodnota textu:",
                   .group = kGroupHodnoty},
                  {.id = kPorText,
                   .field = ZyrLongField,
                   .column = "SitParHodn.PorSitParHodn",
                   .label = "Pořadí textu:",
                   .group = kGroupHodnoty},
                  {.id = kNewText,
                   .field = ZyrCommandButtonField,
                   .label = "Nový povinný text",
                   .group = kGroupHodnoty},
                  {.id = kNumList, .field = ZyrListPlaceField, .group = kGroupHodnoty},
                  {.id = kHodnParNum,
                   .field = ZyrEditField,
                   .column = kNumAlias + QStringLiteral(".HodnParNum"),
                   .label = "Povinná hodnota čísla:",
                   .group = kGroupHodnoty},
                  {.id = kPorNum,
                   .field = ZyrLongField,
                   .column = kNumAlias + QStringLiteral(".PorSitParHodn"),
                   .label = "Pořadí čísla:",
                   .group = kGroupHodnoty},
                  {.id = kNewNum,
                   .field = ZyrCommandButtonField,
                   .label = "Nové povinné číslo",
                   .group = kGroupHodnoty},
              },
          .groups = {{.id = kGroupParametr, .caption = "Parametr"},
                     {.id = kGroupHodnoty, .caption = "Povinné hodnoty"}},
      })
{
}

CSitParFormAdd::CSitParFormAdd()
{
    SetAddForm(true);
}

bool CSitParForm::PrepareRecord(CRsSitPar& definition)
{
    // An open definition has its children already; going on would add the sub-records and both
    // lists a second time.
    if (definition.IsOpen())
        return true;
    CZyrDatabase* database = definition.GetDatabase();

    auto* texts = definition.AddChild(QStringLiteral("nSitPar"), QStringLiteral("Text_nSitPar_Mf"),
                                      std::make_unique<CRsSitParHodnText>(database));
    // Two recordsets serve the same table: the child added above feeds the list, and this one
    // holds the single value shown in the edit controls.
    auto text = std::make_unique<CRsSitParHodnText>(database);
    text->InitializeWithoutLookups();
    // The address is taken before the pointer is moved away in the call below. It stays valid
    // afterwards, since moving a unique_ptr leaves the object itself in place.
    long* textOwner = &text->m_nSitPar;
    definition.AddSubRecord(texts, std::move(text), textOwner, kHodnParText);
    m_pTextList = new CSitParHodnTextList(texts);
    AddDetailList(m_pTextList)->EmbedInForm(kHodnParNumCb);

    auto* numbers = definition.AddChild(QStringLiteral("nSitPar"), QStringLiteral("Num_nSitPar_Mf"),
                                        std::make_unique<CRsSitParHodnNum>(database));
    auto number = std::make_unique<CRsSitParHodnNum>(database);
    number->InitializeWithoutLookups();
    // Must be the same alias as in the constructor's column names, otherwise kHodnParNum and
    // kPorNum find no source of that name.
    number->SetSourceName(kNumAlias);
    long* numberOwner = &number->m_nSitPar;
    definition.AddSubRecord(numbers, std::move(number), numberOwner, kHodnParNum);
    m_pNumList = new CSitParHodnNumList(numbers);
    AddDetailList(m_pNumList)->EmbedInForm(kNumList);
    return true;
}

void CSitParForm::ShowSet(bool text, bool visible)
{
    for (const int id : text ? std::span<const int>(kTextSet) : std::span<const int>(kNumSet)) {
        ZyrShowControl(GetControl(id), visible);
    }
}

void CSitParForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    // Without an open record there is no format to read, so the controls stay as they are.
    if (!GetRecordset() || !GetRecordset()->IsOpen())
        return;
    // Values stored for another format stay in the table: the form only hides them.
    const long format = Record().m_nKodSitPar;
    // For a format that is neither text nor number both flags are false, and then both sets and
    // the box around them are hidden.
    const bool text = format == CRsSitPar::kFormatText;
    const bool number = format == CRsSitPar::kFormatNumber;
    QWidget* box = GetControl(kGroupHodnoty);
    // A minimum height of 0 marks the first pass. Setting the height below ends that state, so the
    // box is measured once and not for every record.
    if (box && box->minimumHeight() == 0) {
        // The window opens with the room of a set of values, whatever the format: choosing one later cuts nothing.
        ShowSet(true, true);
        ZyrShowControl(box, true);
        // Measured only after everything in the box is shown, because Qt layouts leave hidden
        // widgets out of the size hint.
        box->setMinimumHeight(box->sizeHint().height());
        QSizePolicy policy = box->sizePolicy();
        // Keeps the box's place in the layout while it is hidden, so the rest of the form does not
        // move when the format changes. The policy is a copy and has to be set back on the box.
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
    }
    ShowSet(true, text);
    ShowSet(false, number);
    // A format without allowed values leaves no empty box behind.
    ZyrShowControl(box, text || number);
}

void CSitParForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    // The next record may have another format, so the sets are chosen again once the base has
    // shown it.
    UpdateControlStates();
}

bool CSitParForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kNewText:
        // The list is null until PrepareRecord has run. The command counts as handled even then
        // and does not reach the base.
        if (m_pTextList)
            ZyrSendCommand(m_pTextList, kCmdNew);
        return true;
    case kNewNum:
        if (m_pNumList)
            ZyrSendCommand(m_pNumList, kCmdNew);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
