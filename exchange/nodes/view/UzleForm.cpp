#include "exchange/nodes/view/UzleForm.h"

#include "exchange/import/ZyrHeaderFile.h"
#include "exchange/import/ZyrXmlImport.h"
#include "exchange/nodes/view/UzleList.h"
#include "exchange/transfer/view/HashViewDialog.h"
#include "exchange/view/ExchangeControlIds.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/analysis/TrHarmcalc.h"
#include "product/core/ZyrCryptFunction.h"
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
               {.id = kTakePublicKey, .field = ZyrCommandButtonField, .label = "Převzít veřejný klíč ze souboru uzlu"},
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

void CUzleForm::TakePublicKey()
{
    auto* node = dynamic_cast<CRsUzle*>(GetRecordset());
    if (!node)
        return;
    // A key stored here decides which files pass as the node's: only an administrator sets one by hand.
    if (const CZyrUser* user = ZyrGetUser(); user && !user->HasRight(CZyrUser::kAdmin)) {
        ZyrShowMessage(EZyrMessage::Warning, QStringLiteral("Veřejný klíč uzlu může převzít jen administrátor !"));
        return;
    }
    if (CRsUzle::IsOwnNode(node->m_nUzlu)) {
        ZyrShowMessage(
            EZyrMessage::Warning,
            QStringLiteral("Veřejný klíč vlastního uzlu vzniká generováním klíčů, nepřebírá se ze souboru !"));
        return;
    }
    CZyrFileDialog dialog(true, QStringLiteral("xml"), QString(), false,
                          QStringLiteral("Přenosové soubory|*.xml;*.nst|Všechny soubory|*.*||"), this);
    if (dialog.DoModal() != IDOK)
        return;
    const QString file = dialog.GetPathName();
    CZyrHeaderFile header;
    QString key;
    try {
        header.SetFileName(file);
        if (!header.NeedsPassword()) {
            header.ReadHeader();
            if (CZyrXmlImport::IsSameNodeGuid(header.GetValues().nodeGuid, node->m_gUzlu))
                key = header.GetValues().publicKey;
        }
    } catch (const std::exception& e) {
        ZyrShowMessage(EZyrMessage::Error, QString::fromUtf8(e.what()));
        return;
    }
    if (key.isEmpty()) {
        ZyrShowMessage(EZyrMessage::Warning, QStringLiteral("Soubor '%1' nepřináší veřejný klíč uzlu '%2' (%3) !")
                                                 .arg(file, node->m_strNazUzlu, node->m_gUzlu));
        return;
    }
    const auto fingerprint = [](const QString& text) {
        return text.isEmpty() ? QStringLiteral("klíč není uložen") : CZyrCryptFunction::KeyFingerprint(text, true);
    };
    const QString question =
        QStringLiteral("Uzel '%1' (%2): soubor '%3' přináší veřejný klíč uzlu.\n\n"
                       "Otisk uloženého klíče: %4\nOtisk nového klíče: %5\n\n"
                       "Porovnejte otisk nového klíče s otiskem, který sdělí uzel sám.\n"
                       "Přejete si nový klíč uložit ?")
            .arg(node->m_strNazUzlu, node->m_gUzlu, file, fingerprint(node->m_strPubKeyUzlu), fingerprint(key));
    if (!ZyrAskYesNo(EZyrMessage::Question, question))
        return;
    node->Edit();
    node->m_strPubKeyUzlu = key;
    if (!node->Update())
        return;
    if (CZyrDataApp* app = CZyrDataApp::Current())
        app->WriteLog(
            QStringLiteral("Uzel '%1' (%2): veřejný klíč převzal administrátor ze souboru '%3'. Otisk klíče: %4")
                .arg(node->m_strNazUzlu, node->m_gUzlu, file, fingerprint(key)));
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
    case kTakePublicKey:
        if (NodeKey() > 0)
            TakePublicKey();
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
