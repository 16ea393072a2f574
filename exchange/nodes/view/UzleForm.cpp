#include "exchange/nodes/view/UzleForm.h"

#include "exchange/nodes/view/UzleList.h"
#include "exchange/transfer/view/HashViewDialog.h"
#include "exchange/view/ExchangeControlIds.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/analysis/TrHarmcalc.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/bases/BaseForm.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/CodeListCb.h"

namespace {

QWidget* DesignationField(const CZyrControlDecl&)
{
    return QelNewMember(QelCodeListSpecs::KodUrceniTpkv);
}

} // namespace

CUzleForm::CUzleForm()
    : CZyrClientRecordView(
          {.templateId = kTemplateId,
           .focusId = kNazUzlu,
           .controls = {
               {.id = kGidUzluUzle,
                .field = ZyrReadOnlyField,
                .column = "gUzlu",
                .label = "Ident. uzlu:",
                .resize = EZyrResize::Right},
               {.id = kNazUzlu,
                .field = ZyrEditField,
                .column = "NazUzlu",
                .label = "Název uzlu:",
                .required = kCapNazUzlu,
                .resize = EZyrResize::Right},
               {.id = kEmailUzlu,
                .field = ZyrEditField,
                .column = "EmailUzlu",
                .label = "E-mail uzlu:",
                .resize = EZyrResize::Right},
               {.id = kDatImpSoub, .field = ZyrDateField, .column = "DatImpSoub", .label = "Datum posledního importu:"},
               {.id = kKodUrceniTpkv,
                .field = DesignationField,
                .column = "KodUrceniTpkv",
                .label = "Určení uzlu:",
                .shown = QelShownInTpkvEdition},
               {.id = kPorUzlu, .field = ZyrLongField, .column = "PorUzlu", .label = "Pořadí:"},
               {.id = kNazImpSoub,
                .field = ZyrEditField,
                .column = "NazImpSoub",
                .label = "Poslední soubor importu:",
                .resize = EZyrResize::Right},
               {.id = kJeSkryt, .field = ZyrCheckField, .column = "JeSkryt", .label = "Skrýt uzel?"},
               {.id = kRecomputePlans, .field = ZyrCommandButtonField, .label = "Přepočítat všechny plány v uzlu"},
               {.id = kFingerprintEdit, .field = ZyrCommandButtonField, .label = "Přepočítat odhady dopadů v uzlu"},
               {.id = kShowFingerprint,
                .field = ZyrCommandButtonField,
                .label = "Zobrazit kontrolní otisk veřejného klíče"},
               {.id = kCmdRecountBuildingPersons,
                .field = ZyrCommandButtonField,
                .label = "Přepočítat počty osob v budovách a ohroženích"},
               {.id = kEvaluate, .field = ZyrCommandButtonField, .label = "Vyhodnotit rizika ohrožení v uzlu"},
           }})
{
}

bool CUzleForm::IsEditable()
{
    return CZyrClientRecordView::IsEditable() && NodeUsersDefined();
}

bool CUzleForm::SaveRecord()
{
    if (!CZyrClientRecordView::SaveRecord())
        return false;
    ReloadMainWindow();
    return true;
}

bool CUzleForm::DeleteRecord()
{
    const long node = NodeKey();
    if (!CZyrClientRecordView::DeleteRecord())
        return false;
    if (GetRecordset())
        ReloadAfterNodeDeleted(GetRecordset()->GetDatabase(), node);
    return true;
}

long CUzleForm::NodeKey() const
{
    const auto* node = dynamic_cast<const CRsUzle*>(GetRecordset());
    return node ? node->m_nUzlu : 0;
}

void CUzleForm::RunForNode(int nCommand)
{
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    request.m_pCallerView = this;
    request.m_strFilter = QStringLiteral("Uzle.nUzlu = ") + QString::number(NodeKey());
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nCommand, &request);
}

bool CUzleForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kRecomputePlans:
        if (NodeKey() > 0)
            CTrHarmcalc(CTrHarmcalc::kOneNode, NodeKey(), this).Execute();
        return true;
    case kFingerprintEdit:
    case kCmdRecountBuildingPersons:
    case kEvaluate:
        if (NodeKey() > 0)
            RunForNode(nId);
        return true;
    case kShowFingerprint:
        if (NodeKey() > 0) {
            CHashViewDialog dialog(this);
            dialog.SetNode(NodeKey());
            dialog.exec();
        }
        return true;
    default:
        return CZyrClientRecordView::OnCommand(nId, argument);
    }
}
