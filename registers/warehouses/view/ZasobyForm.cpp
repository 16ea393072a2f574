#include "registers/warehouses/view/ZasobyForm.h"

#include "codelists/RsMJ.h"
#include "codelists/view/units/MJCb.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/MeansSupplierRows.h"
#include "registers/resources/view/catalogue/PickedMeansUnit.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/processorrecords/ResponsiblePersonRows.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/WarehouseBuilding.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"
#include "registers/warehouses/view/WarehousesControlIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"
#include "registers/warehouses/view/ZasobyEd.h"

#include <QLineEdit>

namespace {

using L = EZyrControlLink;

// The processor and its organisation in full at the form's first size.
QWidget* ProcessorField(const CZyrControlDecl& declaration)
{
    constexpr int kShownChars = 60;
    QWidget* edit = ZyrReadOnlyField(declaration);
    edit->setMinimumWidth(kShownChars * edit->fontMetrics().horizontalAdvance(u'x'));
    return edit;
}

QWidget* QuantityField(const CZyrControlDecl& declaration)
{
    QWidget* edit = ZyrEditField(declaration);
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setAlignment(Qt::AlignRight);
    return edit;
}

// The text column of the row of the key, read alone; false when it cannot be read.
bool ReadText(CZyrRecordset& rows, long key, const QString& column, QString& text)
{
    rows.InitializeWithoutLookups();
    rows.SetKeyFilter(key);
    rows.SetMultiFetch(5, column);
    if (!rows.Open() || rows.IsEOF())
        return false;
    text = rows.GetFieldTextByName(column);
    rows.Close();
    return true;
}

} // namespace

CZasobyForm::CZasobyForm()
    : CEntityForm({
          .templateId = kTplZasobyForm,
          .newTemplateId = kTplZasobyFormAdd,
          .controls = ZyrJoinControls(
              {{{.id = kNazZpr, .field = ProcessorField, .label = "Název zpracovatele:", .resize = EZyrResize::Right}},
               MeansSupplierRows(kCtrlListGroup, QelField<QE::NazOrgZas>),
               ResponsiblePersonRows(
                   kCtrlListGroup,
                   {.surname = kPrijmeni, .identifier = kIdeOsoby, .pick = kPickOsoby, .more = kOsobaVice},
                   QelField<QE::OsobyZas>, EPersonIdentifier::OwnRow),
               {
                   {.id = kNazSkladu,
                    .field = QelField<QE::NazSkladu>,
                    .column = "Sklady.NazSkladu",
                    .label = "Název skladu:",
                    .group = kCtrlListGroup},
                   {.id = kPickSkladu,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kCtrlListGroup,
                    .row = kNazSkladu,
                    .picks = kNazSkladu},
                   {.id = kSkladVice,
                    .field = ZyrCommandButtonField,
                    .label = "O skladu více",
                    .group = kCtrlListGroup,
                    .row = kNazSkladu,
                    .more = {.templateId = kTplSkladyForm, .field = kNazSkladu}},
                   {.id = kNazBudovy,
                    .field = QelReadOnlyMember<QE::NazBudovy>,
                    .column = "Budovy.NazBudovy",
                    .label = "v:",
                    .group = kCtrlListGroup,
                    .follows = kNazSkladu,
                    .link = L::Dependent},
                   {.id = kMnoZasoby,
                    .field = QuantityField,
                    .column = "MnoZasoby",
                    .label = "Disponibilní množství (zásoba):",
                    .required = kCapMnoZasoby,
                    .group = kCtrlListGroup},
                   {.id = kIdeMJZasoby,
                    .field = QelField<QS::IdeMJ>,
                    .column = "MJ.IdeMJ",
                    .label = "MJ:",
                    .group = kCtrlListGroup},
               }}),
          .groups = {{.id = kCtrlListGroup, .caption = "Zásoba prostředku", .resize = EZyrResize::Right}},
      })
{
    m_nZpr = std::max(0L, m_context.CurZpr);
}

bool CZasobyForm::PrepareRecord(CRsZasoby& supply)
{
    supply.Initialize();
    CRsSklady& warehouse = *supply.m_pSklady;
    warehouse.SetUsed();
    warehouse.Initialize();
    warehouse.m_pBudovy->SetUsed();
    warehouse.m_pBudovy->Initialize();
    warehouse.m_pBudovy->m_pOrg->SetUsed();
    // The building and its processor are shown; a supply never writes them.
    warehouse.m_pBudovy->SetReadOnly(true);
    warehouse.m_pBudovy->m_pOrg->SetReadOnly(true);
    supply.m_pProstr->SetUsed();
    supply.m_pProstr->Initialize();
    supply.m_pProstr->m_pMJ->SetUsed();
    supply.m_pOrgDod->SetUsed();
    supply.m_pOrgDod->Initialize();
    supply.m_pOsoby->SetUsed();
    supply.m_pOsoby->Initialize();
    supply.m_pOsoby->m_pOrg->SetUsed();
    supply.m_pZpr->SetUsed();
    supply.m_pZpr->Initialize();
    supply.m_pZpr->m_pOrg->SetUsed();
    // The fields name their lookups by table; an unused lookup of the same table must not answer.
    supply.RemoveUnusedLookups();
    if (m_nZpr <= 0)
        return true;
    // The context processor and its organisation name the rows a new supply creates.
    CRsZpr processor(supply.GetDatabase());
    QString name;
    QString org;
    if (!ReadText(processor, m_nZpr, QStringLiteral("NazZpr"), name) ||
        !ReadText(processor, m_nZpr, QStringLiteral("nOrg"), org))
        return false;
    supply.m_pZpr->SetPresetName(name);
    m_strProcessor = name;
    m_nOrg = org.toLong();
    if (m_nOrg <= 0)
        return true;
    CRsOrg organisation(supply.GetDatabase());
    QString orgName;
    if (!ReadText(organisation, m_nOrg, QStringLiteral("NazOrg"), orgName))
        return false;
    supply.m_pZpr->m_pOrg->SetPresetName(orgName);
    warehouse.m_pBudovy->m_pOrg->SetPresetName(orgName);
    // A person typed in is created in the processor's organisation.
    supply.m_pOsoby->m_pOrg->SetPresetName(orgName);
    m_strProcessor += QStringLiteral(", ") + orgName;
    return true;
}

void CZasobyForm::OnInitialUpdate()
{
    CEntityForm::OnInitialUpdate();
    // The type is chosen by key, which sizes nothing: it shows its names as wide as the means name.
    if (QWidget* type = GetControl(kTypProstr); type && GetControl(kNazProstr))
        type->setMinimumWidth(GetControl(kNazProstr)->sizeHint().width());
}

QString CZasobyForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

void CZasobyForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    // The record's processor, or for a new supply the context's one.
    QString shown = m_strProcessor;
    if (CRsZpr* processor = GetRecordset() ? Record().m_pZpr.get() : nullptr;
        processor && !processor->m_strNazZpr.isEmpty()) {
        shown = processor->m_strNazZpr;
        if (processor->m_pOrg && !processor->m_pOrg->m_strNazOrg.isEmpty())
            shown += QStringLiteral(", ") + processor->m_pOrg->m_strNazOrg;
    }
    if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kNazZpr)))
        edit->setText(shown);
}

bool CZasobyForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazProstr:
    case kNazOrg:
    case kNazBudovy:
        return !ControlText(nCtrlId).isEmpty();
    case kPrijmeni:
        // A picked person is known by the identifier.
        return !ControlText(kPrijmeni).isEmpty() && ControlText(kIdeOsoby).isEmpty();
    default:
        return false;
    }
}

bool CZasobyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    switch (nCtrlId) {
    case kProstrVice:
        nCtrlId = kPickProstr;
        break;
    case kOrgVice:
        nCtrlId = kPickOrg;
        break;
    case kOsobaVice:
        nCtrlId = kPickOsoby;
        break;
    case kSkladVice:
        nCtrlId = kPickSkladu;
        break;
    default:
        break;
    }
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    if (bSave || !GetRecordset() || !pValue)
        return exchanged;
    if (auto* picked = dynamic_cast<CRsSklady*>(pValue); picked && nCtrlId == kPickSkladu)
        QelTakeWarehouseBuilding(*this, *Record().m_pSklady, picked->m_nSkladu, kNazBudovy, 0);
    if (auto* picked = dynamic_cast<CRsProstr*>(pValue); picked && nCtrlId == kPickProstr)
        TakePickedMeansUnit(*Record().m_pProstr, picked->m_nProstr, GetControl(kIdeMJZasoby));
    return exchanged;
}

bool CZasobyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kOsobaVice:
        if (ControlText(kPrijmeni).isEmpty() || !GetRecordset())
            return true;
        if (GetState() != kBrowse && !SaveRecord())
            return true;
        QelGetParam()->SetCurOrg(m_nOrg);
        OpenLinkedWithSet(kTplOsobyForm, kOsobaVice, Record().m_pOsoby);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

void CZasobyForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    QelGetParam()->SetCurOrg(m_nOrg);
    QelGetParam()->SetCurZpr(m_nZpr);
    CEntityForm::OpenDocument(nTemplateId, pParam);
}

bool CZasobyForm::CanAddNew()
{
    return m_nZpr > 0 && CEntityForm::CanAddNew();
}
