/*
 * Builds the page that lists the parameters of a means resource and edits the chosen one. The
 * constructor declares the controls, PrepareRecord hangs a child set of parameters and one
 * editable parameter row on the resource record, and OnInitialUpdate ties the value control to
 * four fields of that row. DoDataExchange then moves the value after the other controls.
 * PrepareRecord has to succeed first, because the binding and the list commands rest on the two
 * pointers it stores.
 */
#include "registers/resources/view/means/ZdrojeProstrParForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/HodnParEd.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ParameterListCommands.h"
#include "registers/resources/view/means/ZdrojeParList.h"

namespace {

// The declaration of kHodnPar gives no column, so the control gets its columns later, in
// OnInitialUpdate.
QWidget* ValueField(const CZyrControlDecl& declaration)
{
    return QelNewMember(QE::HodnZdrojePar, declaration.column);
}

} // namespace

CZdrojeProstrParForm::CZdrojeProstrParForm()
    : CZdrojeProstrPageForm({
          .templateId = kTplZdrojeProstrParForm,
          .focusId = kNazTypuPar,
          .controls = HeadRows({
              {.id = kNazTypuPar,
               .field = QelField<QS::NazTypuZdrojePar>,
               .column = "AnZdrojePar.nTypuPar",
               .label = "Parametr:",
               .group = kGroupParametr},
              {.id = kHodnPar,
               .field = ValueField,
               .label = "Hodnota:",
               .group = kGroupParametr,
               .follows = kNazTypuPar,
               .link = EZyrControlLink::Dependent},
              {.id = kPozn,
               .field = ZyrEditField,
               .column = "AnZdrojePar.Pozn",
               .label = "Poznámka:",
               .group = kGroupParametr},
              {.id = kNovyParametr,
               .field = ZyrCommandButtonField,
               .label = "Nový parametr",
               .group = kGroupParametr,
               .row = kPozn},
              {.id = kSmazatParametr,
               .field = ZyrCommandButtonField,
               .label = "Smazat parametr",
               .group = kGroupParametr,
               .row = kPozn},
              {.id = kGroupHodnoty, .field = ZyrListPlaceField, .group = kGroupParametr},
          }),
          .groups = {{.id = kIdentifikace, .caption = "Identifikace zdroje", .resize = EZyrResize::Right},
                     {.id = kDodavatel, .caption = "Identifikace prostředku", .resize = EZyrResize::Right},
                     {.id = kGroupParametr, .caption = "Parametry zdroje", .resize = EZyrResize::BottomRight}},
      })
{
}

// The base prepares the record first, and its refusal leaves both member pointers untouched. The
// child set feeds the list, while the separate row object holds the parameter being edited.
bool CZdrojeProstrParForm::PrepareRecord(CRsAnZdrojeProstr& means)
{
    if (!CZdrojeProstrPageForm::PrepareRecord(means))
        return false;
    CZyrDatabase* database = means.GetDatabase();
    auto* parameters = means.AddChild(QStringLiteral("nAnZdroje"), QStringLiteral("ZdrojePar_nAnZdroje_Mf"),
                                      std::make_unique<CRsAnZdrojePar>(database));
    // The kind combo writes the parameter's key of its kind; as a used lookup, the kind's empty row
    // would drop that key when a new parameter is saved.
    auto parameter = std::make_unique<CRsAnZdrojePar>(database);
    parameter->Initialize();
    parameter->RemoveUnusedLookups();
    // The address is taken before the move, since the moved-from unique_ptr is null and could not
    // be dereferenced afterwards. Moving it does not relocate the row, so the address stays the
    // same.
    long* owner = &parameter->m_nAnZdroje;
    // Ownership of the row leaves this form here; m_pParameterRow is a plain pointer that must not
    // be deleted by the form.
    m_pParameterRow = means.AddSubRecord(parameters, std::move(parameter), owner, kNazTypuPar);
    m_pParameterList = new CZdrojeParList(parameters);
    AddDetailList(m_pParameterList)->EmbedInForm(kGroupHodnoty);
    return true;
}

void CZdrojeProstrParForm::OnInitialUpdate()
{
    // Without a prepared parameter row there are no fields to bind, and the value control is then
    // left unattached, which DoDataExchange checks before using it.
    if (auto* value = dynamic_cast<CHodnZdrojeParEd*>(GetControl(kHodnPar)); value && m_pParameterRow) {
        value->m_pParamTypeCombo = dynamic_cast<CZyrComboBoxWithN*>(GetControl(kNazTypuPar));
        value->SetTextColumn(QStringLiteral("HodnParText"));
        value->SetNumberColumn(QStringLiteral("HodnParNum"));
        value->SetDateColumn(QStringLiteral("HodnParDat"));
        value->SetAnColumn(QStringLiteral("HodnParLog"));
        CRsAnZdrojePar& row = *m_pParameterRow;
        // Binding comes before the base's OnInitialUpdate, so the value control already knows its
        // kind combo, column names and fields when the base starts its own work. The order of the
        // fields matches the columns named above: text, number, date, yes/no.
        value->Bind(this, kHodnPar, &row.m_strHodnParText, &row.m_strHodnParNum, &row.m_datHodnParDat,
                    &row.m_strHodnParLog, &row);
    }
    CZdrojeProstrPageForm::OnInitialUpdate();
}

void CZdrojeProstrParForm::DoDataExchange(CDataExchange* pDX)
{
    CZdrojeProstrPageForm::DoDataExchange(pDX);
    // Bound to four columns, the value is exchanged here, after the kind that chooses the column.
    if (auto* value = dynamic_cast<CHodnZdrojeParEd*>(GetControl(kHodnPar));
        value && value->IsAttached() && !IsSingleControlExchange())
        value->Exchange(pDX);
    // A value may not be saved without its kind: with 12 in the value and no kind chosen, the
    // required check receives an empty text. When the value is empty, the kind is not demanded,
    // and an exchange of one control skips the check.
    if (pDX->m_bSaveAndValidate && !IsSingleControlExchange() && !ZyrGetWindowText(GetControl(kHodnPar)).isEmpty())
        DDV_Required(pDX, ZyrGetWindowText(GetControl(kNazTypuPar)), kCapParametr, GetControl(kNazTypuPar));
}

bool CZdrojeProstrParForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    // Without a list the new command reports itself as unhandled; otherwise the result is whatever
    // the list answers.
    case kNovyParametr:
        return m_pParameterList && ZyrSendCommand(m_pParameterList, kCmdNew);
    case kSmazatParametr:
        ResourcesDeleteParameter(m_pParameterList);
        return true;
    default:
        return CZdrojeProstrPageForm::OnCommand(nId, argument);
    }
}
