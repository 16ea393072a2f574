/*
 * Shows and edits one service, with its main data in the head and its codes, parameters and
 * description on three tabs. The constructor gives CEntityForm a table of controls; PrepareRecord
 * adds the joined tables, the list of parameters and a separate entry row for one parameter.
 * OnInitialUpdate ties the value field to that entry row, so m_pParRow has to be set by then.
 * DoDataExchange then moves the value after its kind, and OnCommand serves the two buttons that
 * open the service's resources and start a new parameter.
 */
#include "registers/services/view/SluzbyForm.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsSkp.h"
#include "codelists/view/classifications/CodeEd.h"
#include "codelists/view/units/MJCb.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/HodnParEd.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/services/RsSluzbyPar.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/services/view/ServicesControlIds.h"
#include "registers/services/view/ServicesTemplateIds.h"
#include "registers/services/view/SluzbyCb.h"
#include "registers/services/view/SluzbyParList.h"

#include <QLineEdit>

namespace {

// Indexes into the .tabs list at the end of the constructor's table: 0 is Identifikace, 1
// Parametry, 2 Popis. The two must be reordered together, or controls land on the wrong tab.
constexpr int kIdentifikace = 0;
constexpr int kParametry = 1;
constexpr int kPopisTab = 2;

// The value of a parameter, a number or a text as its kind says; bound to the entry row once it exists.
QWidget* ValueField(const CZyrControlDecl& declaration)
{
    QWidget* value = QelNewMember(QE::HodnPar, declaration.column);
    // The alignment applies if the created widget is a line edit; any other widget is returned as
    // it is.
    if (auto* edit = dynamic_cast<QLineEdit*>(value))
        edit->setAlignment(Qt::AlignRight);
    return value;
}

// Has the one-argument shape of the .field entries and passes the declaration on unchanged.
QWidget* ReadOnlyNameField(const CZyrControlDecl& declaration)
{
    return ZyrReadOnlyField(declaration);
}

} // namespace

// Controls without .tab belong to the head of the form. A "..." button names in .picks the code
// field it fills, and a dependent control names in .follows the one it goes by: kNazNd follows
// kIdeNd, and the parameter's value follows its kind. Columns of joined tables are written with
// the table's name, as in Skp.KodSkp, and need that table to be set up in PrepareRecord. The value
// kHodnPar has no column here because it is bound to two of them in OnInitialUpdate.
CSluzbyForm::CSluzbyForm()
    : CEntityForm({.templateId = kTplSluzbyForm,
                   .newTemplateId = kTplSluzbyFormAdd,
                   .focusId = kNazSluzby,
                   .controls =
                       {
                           {.id = kNazSluzby,
                            .field = ZyrEditField,
                            .column = QStringLiteral("NazSluzby"),
                            .label = QStringLiteral("Název služby:"),
                            .required = kCapNazSluzby,
                            .resize = EZyrResize::Right},
                           {.id = kIdeMJ,
                            .field = QelField<QS::IdeMJ>,
                            .column = QStringLiteral("MJ.IdeMJ"),
                            .label = QStringLiteral("MJ:"),
                            .resize = EZyrResize::RightMove},
                           {.id = kTypSluzby,
                            .field = QelField<QS::NazTypuSluzby>,
                            .column = QStringLiteral("nTypuSluzby"),
                            .label = QStringLiteral("Typ služby:"),
                            .resize = EZyrResize::Right},
                           {.id = kPridatSily,
                            .field = ZyrCommandButtonField,
                            .label = QStringLiteral("Zdroje služeb"),
                            .resize = EZyrResize::RightMove},
                           {.id = kUzivKod,
                            .field = ZyrEditField,
                            .column = QStringLiteral("UzivKod"),
                            .label = QStringLiteral("Uživ.kód:"),
                            .tab = kIdentifikace},
                           {.id = kKodSkp,
                            .field = QelField<QE::KodSkp>,
                            .column = QStringLiteral("Skp.KodSkp"),
                            .label = QStringLiteral("SKP:"),
                            .tab = kIdentifikace},
                           {.id = kIdeNd,
                            .field = QelField<QE::IdeNd>,
                            .column = QStringLiteral("Nd.IdeNd"),
                            .label = QStringLiteral("Kód CND:"),
                            .tab = kIdentifikace},
                           {.id = kPickNd,
                            .field = ZyrCommandButtonField,
                            .label = QStringLiteral("..."),
                            .tab = kIdentifikace,
                            .picks = kIdeNd},
                           {.id = kNazNd,
                            .field = ReadOnlyNameField,
                            .column = QStringLiteral("Nd.NazNd"),
                            .label = QStringLiteral("Název CND:"),
                            .tab = kIdentifikace,
                            .follows = kIdeNd,
                            .link = EZyrControlLink::Dependent},
                           {.id = kIdeCzCpa,
                            .field = QelField<QE::IdeCzCpa>,
                            .column = QStringLiteral("CzCpa.IdeCzCpa"),
                            .label = QStringLiteral("Kód CZ-CPA:"),
                            .tab = kIdentifikace},
                           {.id = kPickCzCpa,
                            .field = ZyrCommandButtonField,
                            .label = QStringLiteral("..."),
                            .tab = kIdentifikace,
                            .picks = kIdeCzCpa},
                           {.id = kNazCzCpa,
                            .field = ZyrLongTextField,
                            .column = QStringLiteral("CzCpa.NazCzCpa"),
                            .label = QStringLiteral("Název CZ-CPA:"),
                            .tab = kIdentifikace,
                            .follows = kIdeCzCpa,
                            .link = EZyrControlLink::Dependent},
                           {.id = kNazTypuPar,
                            .field = QelField<QS::NazTypuPar>,
                            .column = QStringLiteral("SluzbyPar.nTypuPar"),
                            .label = QStringLiteral("Parametr:"),
                            .tab = kParametry},
                           {.id = kHodnPar,
                            .field = ValueField,
                            .label = QStringLiteral("Hodnota:"),
                            .tab = kParametry,
                            .follows = kNazTypuPar,
                            .link = EZyrControlLink::Dependent},
                           {.id = kPozn,
                            .field = ZyrEditField,
                            .column = QStringLiteral("SluzbyPar.Pozn"),
                            .label = QStringLiteral("Poznámka:"),
                            .tab = kParametry},
                           {.id = kNovyParametr,
                            .field = ZyrCommandButtonField,
                            .label = QStringLiteral("Nový parametr"),
                            .tab = kParametry},
                           {.id = kGroupHodnoty, .field = ZyrListPlaceField, .tab = kParametry},
                           {.id = kPopisSluzby,
                            .field = ZyrFieldOf<CZyrRichEditCtrl>,
                            .column = QStringLiteral("Doc.DataDoc"),
                            .tab = kPopisTab},
                       },
                   .tabs = {{.captionId = kCapTabIdentifikace, .caption = QStringLiteral("Identifikace")},
                            {.captionId = kCapTabParametry, .caption = QStringLiteral("Parametry")},
                            {.captionId = kCapTabPopis, .caption = QStringLiteral("Popis")}}})
{
    // The description on the last tab is rich text, which the format bar serves.
    SetHasFormatBar();
}

// Turns on add mode; the form above names kTplSluzbyFormAdd as its template for new records.
CSluzbyFormAdd::CSluzbyFormAdd()
{
    SetAddForm(true);
}

// Sets up the recordset once, while it is still closed. For an open one it returns at once, so
// that the child, the entry row and the detail list are not added again.
bool CSluzbyForm::PrepareRecord(CRsSluzby& service)
{
    if (service.IsOpen())
        return true;
    service.Initialize();
    // The kind combo binds nTypuSluzby itself.
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{service.m_pDocPopSluzby.get(), service.m_pNd.get(),
                                               service.m_pCzCpa.get(), service.m_pSkp.get(), service.m_pMJ.get()}) {
        // These five supply the columns that the controls name with a prefix: Doc, Nd, CzCpa, Skp
        // and MJ.
        joined->Initialize();
        joined->SetUsed();
    }
    CZyrDatabase* database = service.GetDatabase();
    // The service takes over the child recordset; the pointer returned here is used below for the
    // entry row and for the list.
    auto* parameters = service.AddChild(QStringLiteral("nSluzby"), QStringLiteral("SluzbyPar_nSluzby_Mf"),
                                        std::make_unique<CRsSluzbyPar>(database));
    // A second recordset of the same class: the child above feeds the list of parameters, while
    // this one holds the single parameter being entered in the fields of the tab.
    auto parameter = std::make_unique<CRsSluzbyPar>(database);
    parameter->Initialize();
    // Taken before the move in the next call. Arguments are evaluated in no fixed order, so
    // reading the member there could go through a pointer that is already empty. The address stays
    // valid, since moving the unique_ptr does not move the recordset itself.
    long* parameterOwner = &parameter->m_nSluzby;
    m_pParRow = service.AddSubRecord(parameters, std::move(parameter), parameterOwner, kNazTypuPar);
    // Kept in a member because the button for a new parameter sends its command to this list,
    // which is shown in the place reserved by kGroupHodnoty.
    m_pParList = new CSluzbyParList(parameters);
    AddDetailList(m_pParList)->EmbedInForm(kGroupHodnoty);
    return true;
}

void CSluzbyForm::OnInitialUpdate()
{
    // Done ahead of the base class call, so that any exchange it starts finds the value field
    // attached. Without an entry row there is nothing to bind to, and the field stays unattached.
    if (auto* value = dynamic_cast<CHodnParEd*>(GetControl(kHodnPar)); value && m_pParRow) {
        // The kind chosen, not the stored one, says how a typed value is read, also when the field alone commits.
        value->m_pParamTypeCombo = dynamic_cast<CZyrComboBoxWithN*>(GetControl(kNazTypuPar));
        value->SetTextColumn(QStringLiteral("HodnParText"));
        value->SetNumberColumn(QStringLiteral("HodnParNum"));
        // The field receives the addresses of the entry row's text and number, so what is typed
        // lands in one of these two members. They belong to m_pParRow, which has to live as long
        // as the binding.
        value->Bind(this, kHodnPar, &m_pParRow->m_strHodnParText, &m_pParRow->m_strHodnParNum, m_pParRow);
    }
    CEntityForm::OnInitialUpdate();
}

void CSluzbyForm::DoDataExchange(CDataExchange* pDX)
{
    // Must run first: it exchanges the controls declared with a column, among them the parameter's
    // kind, on which the value depends.
    CEntityForm::DoDataExchange(pDX);
    auto* value = dynamic_cast<CHodnParEd*>(GetControl(kHodnPar));
    auto* kind = dynamic_cast<CZyrComboBoxWithN*>(GetControl(kNazTypuPar));
    // Bound to two columns, the value is exchanged here, after the kind that chooses the column.
    if (value && value->IsAttached() && !IsSingleControlExchange())
        value->Exchange(pDX);
    // What follows is a check made when the whole form is saved. It does not run while data is
    // loaded into the controls, when a single control is exchanged, or without a recordset.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // A value needs a kind: "12" typed with no parameter chosen is refused, and the message names
    // the caption of the kind. A kind without a value passes, as do two empty fields. If the kind
    // control is not found, its text counts as empty.
    if (value && !value->text().isEmpty())
        DDV_Required(pDX, kind ? kind->currentText() : QString(), kCapParametr, kind);
}

// Asks for the check just for the CND and CZ-CPA codes, and just when something is typed. An
// emptied code means that the service has no such classification, so there is nothing to look up.
// The SKP code gets false here even when filled in.
bool CSluzbyForm::NeedsCodeListCheck(int nCtrlId)
{
    if (nCtrlId != kIdeNd && nCtrlId != kIdeCzCpa)
        return false;
    const auto* edit = dynamic_cast<const CZyrEdit*>(GetControl(nCtrlId));
    return edit && !edit->GetText().isEmpty();
}

bool CSluzbyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kPridatSily:
        // A service not yet saved has no key, only 0 or the pseudo-null, so no resources can be
        // listed for it. The button then does nothing, but the command still counts as handled and
        // does not reach the base class.
        if (GetRecordset() && Record().m_nSluzby > 0 && Record().m_nSluzby != kPseudoNullLong) {
            // Stored before the list is opened, so that the current service is already known when
            // the document starts.
            if (CQelParam* param = QelGetParam())
                param->SetCurSluzby(Record().m_nSluzby);
            OpenDocument(kTplZdrojeSluzbyList, nullptr);
        }
        return true;
    case kNovyParametr:
        // The form does not add the parameter itself but passes the command for a new row to the
        // embedded list. Before PrepareRecord has created that list there is no receiver, and the
        // command is just consumed.
        if (m_pParList)
            ZyrSendCommand(m_pParList, kCmdNew);
        return true;
    default:
        // All other commands, including the general ones of an entity form, are left to the base
        // class.
        return CEntityForm::OnCommand(nId, argument);
    }
}
