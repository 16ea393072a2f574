#include "stock/documents/view/EvidDoklForm.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNomen.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/NumberText.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelNodeScope.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/documents/view/EvidDoklFormDecl.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/EvidDoklPolPodList.h"
#include "stock/documents/view/EvidDoklPolQmtList.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/documents/view/StockItemCheck.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"

namespace {

using L = EZyrControlLink;

// The fields of the item area that an account item fills, which change with it.
std::vector<int> AccountItemFields(long kind, bool qmt)
{
    const bool receipt = kind == CRsEvidDokl::kReceipt;
    // A transfer's target follows its source.
    if (kind == CRsEvidDokl::kTransfer)
        return {kNazProstr, kIdeMJ,      kJkpov,    kKodSkp,       kCenIndex,
                kCenJedn,   kCenCelkPol, kIdeCzCpa, kIdeAnZdroje2, kNazAnZdroje2};

    std::vector<int> ids = {kNazProstr, kTypProstr, kNazChar, kIdeMJ,      kJkpov,
                            kKodSkp,    kCenIndex,  kCenJedn, kCenCelkPol, kIdeCzCpa};
    if (qmt)
        ids.insert(ids.end(), {kIdeMJMan, kIdeMJPom, kMnoManPol, kMnoPomPol});
    if (qmt && !receipt)
        ids.insert(ids.end(), {kCenJednProd, kCenCelkProd});
    return ids;
}

// The controls that a posted document locks.
std::vector<int> LockedWhenPosted(long kind, bool qmt)
{
    // A posted protocol keeps its header editable.
    if (kind == CRsEvidDokl::kHandover)
        return {kIdeAnZdroje, kNazAnZdroje, kMnoProstr};
    if (kind == CRsEvidDokl::kTransfer)
        return {kIdeAnZdroje, kNazAnZdroje,
                kMnoProstr,   kIdeEvidDokl,
                kDatEvidDokl, kIdeDud,
                kNazDuvodu,   kUlice1,
                kMisto1,      kPSC1,
                kIco1,        kDic1,
                kNazFunkce1,  kDat3,
                kUlice2,      kMisto2,
                kPSC2,        kIco2,
                kDic2,        kNazFunkce2,
                kDat4,        kPozn,
                kZkrMista,    kZkrMista2,
                kNazOrgOss,   kNazOrg2,
                kNazOsoby1,   kNazOsoby2,
                kNazOsoby3,   kNazOsoby4,
                kEvidSklad,   kIdeEvidSkladu2,
                kKodDuvodu,   kNazEvidInventSkup2};
    const bool receipt = kind == CRsEvidDokl::kReceipt;
    std::vector<int> ids = {kIdeAnZdroje, kNazAnZdroje, kMnoProstr, kIdeEvidDokl, kDatEvidDokl, kEvidSklad, kKodDuvodu,
                            kIdeDud,      kNazDuvodu,   kUlice1,    kMisto1,      kPSC1,        kIco1,      kDic1,
                            kUlice2,      kMisto2,      kPSC2,      kIco2,        kDic2,        kPozn,      kNazOrgOss,
                            kNazOrg2,     kNazOsoby1,   kNazOsoby3, kNazOsoby4,   kDat3,        kDat4};
    if (qmt)
        ids.insert(ids.end(),
                   {kNazFunkce3, kNazFunkce4, kPodpol, kPartie, kIdeVerKp, kUmisteniText, kIdeNomen, kIdeSmlouvy});
    else
        ids.insert(ids.end(), {kNazFunkce1, kNazOsoby2, kNazFunkce2, kZkrMista});
    if (qmt && !receipt)
        ids.push_back(kCenJednProd);
    return ids;
}

bool HoldsPdf(long key)
{
    return key != 0 && key != kPseudoNullLong;
}

} // namespace

CEvidDoklForm::CEvidDoklForm(long kind, bool qmt)
    : CEntityForm(EvidDoklDecl::Declaration(kind, qmt)), m_nKind(kind), m_bReceipt(kind == CRsEvidDokl::kReceipt),
      m_bQmt(qmt)
{
    if (kind == CRsEvidDokl::kHandover)
        SetHasFormatBar();
    // Either account-item edit changed empties what the account item filled; the other edit is read again once the
    // changed one is left, empty when its text came from a found account item, else as it was typed.
    for (const int source : {kIdeAnZdroje, kNazAnZdroje}) {
        ZyrLinkControls(GetControl(source), GetControl(source == kIdeAnZdroje ? kNazAnZdroje : kIdeAnZdroje),
                        L::Linked);
        for (const int field : AccountItemFields(kind, qmt))
            ZyrLinkControls(GetControl(source), GetControl(field), L::Dependent);
    }
    using Pairs = std::vector<std::pair<int, int>>;
    const Pairs persons =
        kind == CRsEvidDokl::kHandover
            ? Pairs{{kNazOrgOss, kNazOsoby1}, {kNazOrg2, kNazOsoby2}, {kNazOrg6, kNazOsoby6}, {kNazOrg6, kIdeOsoby6}}
        : qmt ? Pairs{{kNazOrgOss, kNazOsoby1}, {kNazOrgOss, kNazOsoby3}, {kNazOrgOss, kNazOsoby4}}
              : Pairs{{kNazOrgOss, kNazOsoby1}, {kNazOrg2, kNazOsoby2}};
    for (const auto& [org, person] : persons)
        ZyrLinkControls(GetControl(org), GetControl(person), L::Dependent);
    // The account items offered are those of the document's store and group, and on a QMT node those
    // that begin with the typed sub-account, consignment, batch, place and nomenclature.
    const auto edit = [this](int id) { return dynamic_cast<CZyrBoundEdit*>(GetControl(id)); };
    for (const int id : {kIdeAnZdroje, kNazAnZdroje}) {
        auto* accounting = dynamic_cast<CQelAccountingEd*>(GetControl(id));
        if (!accounting)
            continue;
        accounting->m_pStoreCombo = dynamic_cast<CZyrComboBox*>(GetControl(kEvidSklad));
        accounting->m_pGroupCombo = dynamic_cast<CZyrComboBox*>(GetControl(kInventSkup));
        if (qmt) {
            accounting->m_pSubItemEdit = edit(kPodpol);
            accounting->m_pConsignmentEdit = edit(kPartie);
            accounting->m_pBatchEdit = edit(kIdeVerKp);
            accounting->m_pLocationEdit = edit(kUmisteniText);
            accounting->m_pNomenEdit = edit(kIdeNomen);
        }
    }
}

bool CEvidDoklForm::PrepareRecord(CRsEvidDokl& document)
{
    // The form keeps to its own kind of document.
    if (document.GetKind() != m_nKind)
        return false;
    // The document may prepare the recordset more than once; the items and the list are attached once.
    if (document.IsOpen() || m_pItem)
        return true;
    CZyrDatabase* database = document.GetDatabase();
    document.Initialize();
    ResourcesUseLookup(document.m_pUdal);
    ResourcesUseLookup(document.m_pSoub);
    CRsEvidSklady& store = *document.m_pEvidSklady;
    ResourcesUseLookup(&store);
    ResourcesUseLookup(store.m_pRezorty);
    store.m_pRezorty->SetReadOnly(true);
    store.RemoveUnusedLookups();
    store.SetReadOnly(true);
    if (m_bQmt)
        ResourcesUseLookup(document.m_pSmlouvy);
    if (m_bReceipt && m_bQmt)
        ResourcesUseLookup(document.m_pSoub2);
    const bool handover = m_nKind == CRsEvidDokl::kHandover;
    if (handover) {
        ResourcesUseLookup(document.m_pEvidDocText);
        ResourcesUseLookup(document.m_pEvidDocPozn);
    }
    document.RemoveUnusedLookups();

    auto* items = document.AddChild(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDoklPol_nEvidDokl_Mf"),
                                    std::make_unique<CRsEvidDoklPol>(database));
    auto item = std::make_unique<CRsEvidDoklPol>(database);
    item->Initialize();
    // A protocol's item has no quantity until one is typed.
    if (!handover)
        item->m_strDefaultMno = QStringLiteral("1");
    item->m_nDefaultZnam = document.GetZnam();
    // The account item and its means are found, never written from the document.
    CRsAnZdrojeProstr* accounting = item->m_pAnZdroje;
    ResourcesUseLookup(accounting);
    accounting->SetLookupPolicy(EZyrLookupPolicy::Find);
    // The lookup of a typed identifier or name keeps to the document's store and group.
    for (CZyrRecordset* scope :
         {static_cast<CZyrRecordset*>(accounting->m_pEvidSklady), accounting->m_pEvidInventSkup.get()}) {
        ResourcesUseLookup(scope);
        if (scope)
            scope->SetReadOnly(true);
    }
    CRsProstr& means = *accounting->m_pProstr;
    ResourcesUseLookup(&means);
    means.SetReadOnly(true);
    ResourcesUseLookup(means.m_pMJ);
    ResourcesUseLookup(means.m_pSkp);
    ResourcesUseLookup(means.m_pCzCpa);
    ResourcesUseLookup(means.m_pTypy);
    if (m_bQmt) {
        ResourcesUseLookup(means.m_pMJPom, QStringLiteral("MJPom"));
        ResourcesUseLookup(means.m_pMJMan, QStringLiteral("MJMan"));
        ResourcesUseLookup(means.m_pNomen);
    }
    means.RemoveUnusedLookups();
    accounting->RemoveUnusedLookups();
    item->RemoveUnusedLookups();
    if (m_nKind == CRsEvidDokl::kTransfer)
        AttachTransferTarget(*item);
    long* owner = &item->m_nEvidDokl;
    m_pItem = document.AddSubRecord(items, std::move(item), owner, kIdeAnZdroje);
    if (handover)
        m_pItemList = new CEvidDoklPolPreBodyList(items);
    else if (m_nKind == CRsEvidDokl::kTransfer)
        m_pItemList = new CEvidDoklPolPodBodyList(items);
    else if (m_bReceipt)
        m_pItemList = m_bQmt ? static_cast<CEvidDoklPolBodyList*>(new CEvidDoklPolPriQmtBodyList(items))
                             : new CEvidDoklPolPriBodyList(items);
    else
        m_pItemList = m_bQmt ? static_cast<CEvidDoklPolBodyList*>(new CEvidDoklPolVydQmtBodyList(items))
                             : new CEvidDoklPolVydBodyList(items);
    m_pItemList->TakeFormWidth();
    AddDetailList(m_pItemList)->EmbedInForm(kEvidDoklPolPlace);
    return true;
}

void CEvidDoklForm::AttachTransferTarget(CRsEvidDoklPol& item)
{
    EvidDoklPolRows::AttachTargetSide(item);
    auto* link = dynamic_cast<CRsEvidDoklPolVaz*>(item.FindDetail(CRsEvidDoklPol::kLinkDetail));
    if (!link)
        return;
    // The target item follows the source item into the document; its account item is found or made
    // by the target search, never written from the form.
    CRsEvidDoklPol& target = *link->m_pEvidDoklPolDo;
    target.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    target.m_nDefaultZnam = 1;
    target.m_pAnZdroje->SetLookupPolicy(EZyrLookupPolicy::Find);
    target.m_pAnZdroje->SetReadOnly(true);
}

bool CEvidDoklForm::AddNewRecord()
{
    // A new document shows no department until its store is chosen.
    if (GetRecordset() && Record().m_pEvidSklady && Record().m_pEvidSklady->m_pRezorty)
        Record().m_pEvidSklady->m_pRezorty->m_strIdeRezortu.clear();
    if (!CEntityForm::AddNewRecord())
        return false;
    // The new document's item row starts without the means of the item the form showed.
    ForgetPreviousMeans();
    return true;
}

bool CEvidDoklForm::ValidateRecord()
{
    if (!CEntityForm::ValidateRecord())
        return false;
    // A protocol records what was handed over wherever it is kept.
    if (m_nKind == CRsEvidDokl::kHandover)
        return true;
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)); };
    const std::optional<QString> identifier =
        CStockItemCheck(GetRecordset()->GetDatabase(), QelOwnNode())
            .Check(text(kEvidSklad), text(kInventSkup), text(kIdeAnZdroje), text(kNazAnZdroje));
    if (!identifier)
        return false;
    // The item a name names is saved by its identifier, which the save takes over any other item of the name.
    if (m_pItem && !identifier->isEmpty() && text(kIdeAnZdroje).isEmpty()) {
        m_pItem->m_pAnZdroje->m_strIdeAnZdroje = *identifier;
        m_pItem->m_pAnZdroje->SetFieldDirty(&m_pItem->m_pAnZdroje->m_strIdeAnZdroje);
        ZyrSetWindowText(GetControl(kIdeAnZdroje), *identifier);
    }
    // A new item row that nobody typed into is no item: the document saves without it.
    if (IsUntouchedNewItem()) {
        m_pItem->CancelUpdate();
        return true;
    }
    const bool itemChecked = m_nKind != CRsEvidDokl::kTransfer && m_pItem;
    if (itemChecked && text(kNazAnZdroje).trimmed().isEmpty()) {
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(kCapNazAnZdroje)));
        if (QWidget* name = GetControl(kNazAnZdroje))
            name->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool CEvidDoklForm::IsPosted() const
{
    return GetRecordset() && Record().m_strJeStavAkt == QLatin1String("A");
}

bool CEvidDoklForm::HasStoredFile() const
{
    return GetRecordset() && HoldsPdf(Record().m_nSoub);
}

void CEvidDoklForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (!GetRecordset())
        return;
    const bool posted = IsPosted();
    // Another node's document stays as locked as the base leaves it.
    const bool editable = IsEditable();
    for (const int id : LockedWhenPosted(m_nKind, m_bQmt))
        ChangeControlEditable(id, editable && !posted);
    for (const int id : {kJeOchr1, kJeOchr2}) {
        if (auto* custodian = dynamic_cast<CZyrButton*>(GetControl(id)))
            custodian->SetEditable(editable && !posted);
    }
    if (m_nKind != CRsEvidDokl::kHandover) {
        ChangeControlEditable(kIdeEvidUdal, editable && !posted);
        // A posted document may still be given the group it lacks.
        const bool hasGroup = ZyrIsSetKey(Record().m_nEvidInventSkup) && Record().m_nEvidInventSkup > 0;
        if (auto* group = dynamic_cast<CZyrComboBox*>(GetControl(kInventSkup)))
            group->ChangeEditable(editable && (!posted || !hasGroup));
    }
    ZyrShowControl(GetControl(kPickSmlouvy), !posted);

    const bool browse = GetState() == kBrowse;
    const bool own = IsOwnNodeRecord();
    const bool file = HasStoredFile();
    ZyrShowControl(GetControl(kInsertPdf), browse && own && !file);
    ZyrShowControl(GetControl(kShowPdf), browse && file);
    ZyrShowControl(GetControl(kRemovePdf), browse && own && file);
    const bool certificate = HoldsPdf(Record().m_nSoub2);
    ZyrShowControl(GetControl(kInsertCertifikat), browse && own && !certificate);
    ZyrShowControl(GetControl(kShowCertifikat), browse && certificate);
    ZyrShowControl(GetControl(kRemoveCertifikat), browse && own && certificate);
    // An issue may be made from any node's receipt, posted or not.
    ZyrShowControl(GetControl(kVydejkaZPrijemky), browse);
    for (const int id : {kWordPrijemka, kWordDokl, kWordProdejka, kPrijemkaZVydejky, kOdeslatData, kWordProtokol}) {
        // The handover protocol's fill command from a receipt has the sale document's number: it saves the typing
        // first, so it shows while the protocol is edited too.
        if (id != kPolozkyZPrijemky || m_nKind != CRsEvidDokl::kHandover)
            ZyrShowControl(GetControl(id), browse && own);
    }
    ZyrShowControl(GetControl(kPromitnoutNaStav), browse && own && !posted);
    ZyrShowControl(GetControl(kOdstranitZeStavu), browse && own && posted);
    ZyrShowControl(GetControl(kZpetnaPrevodka), browse && own);

    // What the item computes shows beside what it is bound to: the value as money, the converted
    // quantities as the item rounded them.
    if (m_pItem) {
        const QString& total = m_pItem->m_varCenCelk;
        ZyrSetWindowText(GetControl(kCenCelkPol),
                         total.isEmpty() ? total : FormatCurrencyText(RoundNumberText(total, 2)));
        ZyrSetWindowText(GetControl(kNazChar), m_pItem->m_varNazChar);
        // A unit that the means rounds shows whole quantities.
        const CRsProstr* means = m_pItem->m_pAnZdroje ? m_pItem->m_pAnZdroje->m_pProstr.get() : nullptr;
        const auto converted = [](const QString& quantity, const QString& rounds) {
            return quantity.isEmpty() || rounds != QLatin1String("A") ? quantity : RoundNumberText(quantity, 0);
        };
        ZyrSetWindowText(GetControl(kMnoManPol),
                         converted(m_pItem->m_varMnoMan, means ? means->m_strJeZaokrMJMan : QString()));
        ZyrSetWindowText(GetControl(kMnoPomPol),
                         converted(m_pItem->m_varMnoPom, means ? means->m_strJeZaokrMJPom : QString()));
    }
}

void CEvidDoklForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    if (m_nKind == CRsEvidDokl::kHandover)
        CheckHandoverItem(pDX);
    else
        CheckItem(pDX);
}

bool CEvidDoklForm::IsUntouchedNewItem() const
{
    if (m_nKind == CRsEvidDokl::kHandover || !m_pItem || !m_pItem->IsAdding())
        return false;
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)).trimmed(); };
    const QString quantity = text(kMnoProstr);
    // A transfer's item also names its target.
    const bool noTarget =
        m_nKind != CRsEvidDokl::kTransfer || (text(kIdeAnZdroje2).isEmpty() && text(kNazAnZdroje2).isEmpty());
    return text(kIdeAnZdroje).isEmpty() && text(kNazAnZdroje).isEmpty() && noTarget &&
           (quantity.isEmpty() || quantity == m_pItem->m_strDefaultMno);
}

void CEvidDoklForm::CheckItem(CDataExchange* pDX)
{
    if (IsUntouchedNewItem())
        return;
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)).trimmed(); };
    // A typed identifier is checked against the document's store and group first (ValidateRecord), so that its
    // message comes before the one of the name it did not bring.
    std::vector<std::pair<int, int>> required = {{kMnoProstr, kCapMno}};
    if (text(kIdeAnZdroje).isEmpty())
        required.insert(required.begin(), {kNazAnZdroje, kCapNazAnZdroje});
    for (const auto& [id, caption] : required) {
        const QString value = text(id);
        if (value.isEmpty())
            pDX->PrepareCtrl(id);
        DDV_Required(pDX, value, caption, GetControl(id));
    }
}

void CEvidDoklForm::CheckHandoverItem(CDataExchange* pDX)
{
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)).trimmed(); };
    const auto require = [this, pDX](int id, const QString& value, int caption) {
        if (value.isEmpty())
            pDX->PrepareCtrl(id);
        DDV_Required(pDX, value, caption, GetControl(id));
        return !value.isEmpty();
    };
    if (!text(kIdeAnZdroje).isEmpty() && text(kNazProstr).isEmpty() &&
        !require(kNazAnZdroje, text(kNazAnZdroje), kCapNazAnZdroje))
        return;
    const bool filled =
        !text(kIdeAnZdroje).isEmpty() || !text(kNazAnZdroje).isEmpty() || !text(kDokumentacePol).isEmpty();
    if (filled)
        require(kMnoProstr, text(kMnoProstr), kCapMno);
}

bool CEvidDoklForm::CanDelete()
{
    return CEntityForm::CanDelete() && IsOwnNodeRecord() && !IsPosted();
}

bool CEvidDoklForm::TakesMissingCodeListValue(int nCtrlId)
{
    // The save's item check names a new item, or one of no account item, itself.
    return nCtrlId == kIdeAnZdroje || nCtrlId == kNazAnZdroje;
}

bool CEvidDoklForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kIdeAnZdroje:
    case kNazAnZdroje:
    case kIdeSmlouvy:
        return !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
    default:
        return false;
    }
}
