#include "registers/services/view/SluzbyForm.h"

#include "app/core/RsDoc.h"
#include "app/core/RsTypy.h"
#include "app/entity/CodeListForm.h"
#include "app/entity/NazTypuCb.h"
#include "app/entity/QelField.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrRichEditCtrl.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/view/CodeEd.h"
#include "registers/resources/RsMJ.h"
#include "registers/resources/RsSkp.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/services/view/ServicesTemplateIds.h"
#include "registers/services/view/SluzbyCb.h"

#include <QPushButton>

namespace {

using F = CSluzbyForm;

constexpr int kIdentifikace = 0;
constexpr int kPopisTab = 1;

QWidget* ReadOnlyNameField(const CZyrControlDecl& declaration)
{
    return ZyrReadOnlyField(declaration);
}

} // namespace

CSluzbyForm::CSluzbyForm() : CEntityForm(kTplSluzbyForm, kNazSluzby)
{
    SetLayout(
        {
            {.id = kNazSluzby,
             .field = ZyrEditField,
             .column = QStringLiteral("NazSluzby"),
             .label = QStringLiteral("Název služby:")},
            {.id = kIdeMJ,
             .field = QelField<QS::IdeMJ>,
             .column = QStringLiteral("MJ.IdeMJ"),
             .label = QStringLiteral("MJ:")},
            {.id = kTypSluzby,
             .field = QelField<QS::NazTypuSluzby>,
             .column = QStringLiteral("nTypuSluzby"),
             .label = QStringLiteral("Typ služby:")},
            {.id = kResources, .field = QelPushButtonField, .label = QStringLiteral("Zdroje služeb")},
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
            {.id = kPickNd, .field = QelPushButtonField, .label = QStringLiteral("..."), .tab = kIdentifikace},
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
            {.id = kPickCzCpa, .field = QelPushButtonField, .label = QStringLiteral("..."), .tab = kIdentifikace},
            {.id = kNazCzCpa,
             .field = ZyrLongTextField,
             .column = QStringLiteral("CzCpa.NazCzCpa"),
             .label = QStringLiteral("Název CZ-CPA:"),
             .tab = kIdentifikace,
             .follows = kIdeCzCpa,
             .link = EZyrControlLink::Dependent},
            {.id = kPopis,
             .field = ZyrFieldOf<CZyrRichEditCtrl>,
             .column = QStringLiteral("Doc.DataDoc"),
             .tab = kPopisTab},
        },
        {},
        {{.captionId = 3023, .caption = QStringLiteral("Identifikace")},
         {.captionId = 3045, .caption = QStringLiteral("Popis")}});
    SetNewTemplateId(kTplSluzbyFormAdd);
}

CSluzbyFormAdd::CSluzbyFormAdd()
{
    SetAddForm(true);
}

bool CSluzbyForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    if (pSet->IsOpen())
        return true;
    auto& service = static_cast<CRsSluzby&>(*pSet);
    service.Initialize();
    // The kind combo binds nTypuSluzby itself.
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{service.m_pDocPopSluzby.get(), service.m_pNd.get(),
                                               service.m_pCzCpa.get(), service.m_pSkp.get(), service.m_pMJ.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    return true;
}

void CSluzbyForm::OnInitialUpdate()
{
    for (QPushButton* button : GetContent()->findChildren<QPushButton*>()) {
        const int id = ZyrGetControlId(button);
        QObject::connect(button, &QPushButton::clicked, this, [this, id] { ZyrSendCommand(this, id); });
    }
    for (const int id : {kNazSluzby, kTypSluzby})
        AddEnlargeControl(new CZyrECRight(id));
    for (const int id : {kIdeMJ, kResources})
        AddEnlargeControl(new CZyrECRightMove(id));
    CEntityForm::OnInitialUpdate();
}

void CSluzbyForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    DDV_Required(pDX, Record().m_strNazSluzby, kCapNazSluzby);
}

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
    case kResources:
        if (GetRecordset() && Record().m_nSluzby > 0 && Record().m_nSluzby != kPseudoNullLong) {
            if (CQelParam* param = QelGetParam())
                param->SetCurSluzby(Record().m_nSluzby);
            OpenDocument(kTplZdrojeSluzbyList, nullptr);
        }
        return true;
    case kPickNd:
    case kPickCzCpa:
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(nId == kPickNd ? kIdeNd : kIdeCzCpa)))
            edit->OpenLookup();
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
