/*
 * Fills the bound record, and sometimes a sister combo, with what follows from a choice in the
 * stock forms. Each Validate runs its base class's check first and goes on only if that passes.
 * The run-time type of the bound record, found by dynamic_cast, then decides which fields are
 * written, so one combo class can serve several forms. Look-up recordsets are opened on the
 * database of the combo's list, and one that cannot be opened makes Validate fail. The specs at
 * the end tie a column, a caption and a list to each combo class.
 */
#include "stock/view/StockCb.h"

#include "codelists/RsRezorty.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsBudovy.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/view/StockCaptionIds.h"

namespace {

const QString kQmt = QStringLiteral("QMT");

bool IsKey(long key)
{
    // Zero, negative keys and the pseudo-NULL all count as no choice.
    return key > 0 && key != kPseudoNullLong;
}

CZyrDatabase* ListDatabase(const CZyrComboBox& combo)
{
    return combo.GetListRecordset() ? combo.GetListRecordset()->GetDatabase() : nullptr;
}

// A combo whose record was just given a value by another combo shows the same item, checks it
// and shows the record's values in its linked controls again.
void FollowIn(CZyrComboBox& target, const QString& text)
{
    // findText gives -1 for a text the target's list lacks, which leaves the target with no item
    // selected.
    target.setCurrentIndex(target.findText(text));
    target.Validate();
    target.FillLinked(false);
}

CRsRezorty* DepartmentOfStore(CRsEvidSklady* store)
{
    return store ? store->m_pRezorty : nullptr;
}

} // namespace

CRsEvidDokl* QelStockDocumentOf(const CZyrComboBox& combo)
{
    return dynamic_cast<CRsEvidDokl*>(combo.GetBoundRecordset());
}

bool QelFillPartyFromUnit(CNazOrgStruktCb& combo, int party)
{
    CRsEvidDokl* document = QelStockDocumentOf(combo);
    // A combo bound to another kind of record has no party to fill; that is no error, so the
    // caller's check still passes.
    if (!document)
        return true;
    CRsOrgStruktAdresy unit(ListDatabase(combo));
    unit.Initialize();
    // The name and address read below come from these two joined recordsets, so both are marked as
    // used before the query opens.
    unit.m_pOrg->SetUsed();
    unit.m_pAdresy->SetUsed();
    unit.SetFilter(QStringLiteral("OrgStrukt.nOrgStrukt = ") + QString::number(combo.FindKeyByText()));
    if (!unit.Open())
        return false;
    if (!unit.IsEOF()) {
        const CRsAdresy* address = unit.m_pAdresy;
        // One filled text of the three is enough, for example a town without street or postcode.
        // With all three empty the document keeps the address it had.
        if (!(address->m_strUlice + address->m_strMisto + address->m_strPSC).isEmpty())
            document->SetPartyAddress(party, address);
        // The name does not depend on the address test, so a unit without an address still names
        // the second party.
        if (party == 2)
            document->SetText(document->m_strNazOrg2, unit.m_pOrg->m_strNazOrg);
    }
    unit.Close();
    return true;
}

bool CIdeEvidSkladuCb::Validate()
{
    if (!CQelKeyComboMember::Validate())
        return false;
    const long key = GetSelectedKey();
    CRsEvidSkladyBudovy store(ListDatabase(*this));
    if (!store.OpenWithParty(key))
        return false;
    // The query is opened even for an unusable key, so a row alone does not prove a choice; the
    // key must hold as well.
    const bool found = IsKey(key) && !store.IsEOF();
    CZyrRecordset* record = GetBoundRecordset();
    auto* document = dynamic_cast<CRsEvidDokl*>(record);
    // Only these two kinds take the party from the store. The document pointer is used without a
    // test of its own, which relies on both classes deriving from CRsEvidDokl.
    if (found && (dynamic_cast<CRsEvidDoklPri*>(record) || dynamic_cast<CRsEvidDoklVyd*>(record))) {
        document->SetPartyOrg(1, *store.m_pBudovy->m_pOrg);
        document->SetText(document->m_strZkrMista, store.m_pBudovy->m_strZkrBudovy);
    }
    // The cast holds because DepartmentOfRecord returns either a CRsRezorty or null. Unlike the
    // party, the department is emptied when no store is found.
    if (auto* department = static_cast<CRsRezorty*>(DepartmentOfRecord()))
        department->m_strIdeRezortu = found ? store.m_pRezorty->m_strIdeRezortu : QString();
    store.Close();

    CZyrComboBox* second = FindLinkedCombo(QStringLiteral("IdeEvidSkladu"));
    // Only an empty second combo is filled, so a store already chosen there is kept.
    if (second && IsKey(key) && second->currentText().isEmpty()) {
        // The key goes into the record before FollowIn, which shows the record's values in the
        // second combo's linked controls.
        if (auto* transfer = dynamic_cast<CRsEvidDoklPod*>(record))
            transfer->m_nEvidSkladu2 = key;
        FollowIn(*second, currentText());
    }
    return true;
}

CZyrRecordset* CIdeEvidSkladuCb::DepartmentOfRecord() const
{
    CZyrRecordset* record = GetBoundRecordset();
    // Must stay ahead of the general document test: a transfer's department is the recordset
    // behind the form's IdeRezortu control, an edit or else a combo, and is not reached through
    // the document's store.
    if (dynamic_cast<CRsEvidDoklPod*>(record)) {
        const QString column = QStringLiteral("IdeRezortu");
        CZyrRecordset* linked = nullptr;
        if (CZyrBoundEdit* edit = FindLinkedEdit(column))
            linked = edit->GetRecordset();
        else if (CZyrComboBox* combo = FindLinkedCombo(column))
            linked = combo->GetBoundRecordset();
        // Null when the form has neither control or when the control shows another kind of
        // recordset.
        return dynamic_cast<CRsRezorty*>(linked);
    }
    if (auto* item = dynamic_cast<CRsAnZdroje*>(record))
        return DepartmentOfStore(item->m_pEvidSklady);
    if (auto* document = dynamic_cast<CRsEvidDokl*>(record))
        return DepartmentOfStore(document->m_pEvidSklady);
    if (auto* inventory = dynamic_cast<CRsEvidInvent*>(record))
        return DepartmentOfStore(inventory->m_pEvidSklady);
    return nullptr;
}

bool CIdeDruhZasobCb::Validate()
{
    if (!CQelKeyComboMember::Validate())
        return false;
    auto* store = dynamic_cast<CRsEvidSklady*>(GetBoundRecordset());
    if (!store)
        return true;
    CRsDruhZasob kind(ListDatabase(*this));
    kind.SetFilter(QStringLiteral("DruhZasob.nDruhZasob = ") + QString::number(GetSelectedKey()));
    if (!kind.Open())
        return false;
    // A key without a row is accepted and leaves the store's flag unchanged.
    if (kind.IsEOF())
        return true;
    const int designation = GetNodeDesignation(store->m_nUzlu);
    const bool qmt = kind.m_strIdeDruhZasob == kQmt;
    // Nodes designated 2 or 3 need "QMT" and nodes designated 1 refuse it; other values restrict
    // nothing. So 3 with "QMT" passes both tests, while 1 with "QMT" warns and returns false.
    if ((designation == 2 || designation == 3) && !qmt) {
        ZyrWarn(QStringLiteral("Pro určení uzlu 'Je pro QMT' je možné použít pouze druh zásob 'QMT' !"));
        return false;
    }
    if (designation == 1 && qmt) {
        ZyrWarn(QStringLiteral("Pro určení uzlu 'Je pro PZ a ZHP' není možné použít druh zásob 'QMT' !"));
        return false;
    }
    // A refused kind leaves the store's flag as it was.
    store->m_strJeTpkv = kind.m_strJeTpkv;
    store->SetFieldNull(&store->m_strJeTpkv, kind.m_strJeTpkv.isEmpty());
    return true;
}

int CIdeDruhZasobCb::GetNodeDesignation(long node) const
{
    const CQelParam* param = QelGetParam();
    if (!param)
        return static_cast<int>(kPseudoNullLong);
    // A node that is no usable key, such as the pseudo-NULL, is asked for as 0.
    return param->GetNodeDesignation(IsKey(node) ? node : 0);
}

bool CNazEvidInventSkupNewZCb::Validate()
{
    if (!CNazEvidInventSkupNewCb::Validate())
        return false;
    auto* transfer = dynamic_cast<CRsEvidDoklPod*>(GetBoundRecordset());
    const long key = GetSelectedKey();
    CZyrComboBox* target = FindLinkedCombo(QStringLiteral("NazEvidInventSkup"));
    // As with the stores, a target group that already has a text is left alone, and the record
    // gets its key before the target combo is refreshed.
    if (transfer && IsKey(key) && target && target->currentText().isEmpty()) {
        transfer->m_nEvidInventSkup2 = key;
        FollowIn(*target, currentText());
    }
    return true;
}

QString CNazEvidInventSkupChngCb::GetListFilter() const
{
    const QString filter = CQelKeyComboMember::GetListFilter();
    if (!m_pCurrentGroup)
        return filter;
    // For current group 7 of accounting group 3 this adds "nEvidInventSkup <> 7" and "KodUctSkup =
    // 3" to the inherited filter.
    return QelJoinConditions(
        {filter, QStringLiteral("nEvidInventSkup <> ") + QString::number(m_pCurrentGroup->m_nEvidInventSkup),
         QStringLiteral("KodUctSkup = ") + QString::number(m_pCurrentGroup->m_nKodUctSkup)});
}

QString CUdalCb::GetListFilter() const
{
    QString kind;
    // The kind is read through the pointer on each call, so the filter follows the form's current
    // value. A value other than 0 or 1 adds no condition.
    if (m_pSolutionKind && (*m_pSolutionKind == 0 || *m_pSolutionKind == 1))
        kind = QStringLiteral("Udal.KodReseni = ") + QString::number(*m_pSolutionKind);
    QString solver;
    if (m_pSolver) {
        // The solver is matched by organisation name and own name, not by a key.
        solver = QelJoinConditions({QelEquals(QStringLiteral("Org.NazOrg"), m_pSolver->m_pOrg->m_strNazOrg),
                                    QelEquals(QStringLiteral("Res.NazRes"), m_pSolver->m_strNazRes)});
    }
    return QelJoinConditions({CQelComboMember::GetListFilter(), kind, solver});
}

bool CUdalCb::Validate()
{
    if (!CQelComboMember::Validate())
        return false;
    CZyrRecordset* bound = GetBoundRecordset();
    auto* event = dynamic_cast<CRsUdal*>(bound);
    // The event may be the bound record itself or the master it hangs on.
    if (!event && bound)
        event = dynamic_cast<CRsUdal*>(bound->GetMaster());
    if (!event || !event->m_pAnPrj)
        return true;
    CRsUdal events(ListDatabase(*this));
    // The names listed here must match the "table.column" expressions that take builds below, as
    // it finds each value by that name.
    events.SetMultiFetch(10, QStringLiteral("Udal.IdeEvidUdal,AnPrj.NazAnPrj,AnPrj.IdeAnPrj"));
    const QString text = currentText();
    const QString shown = QString::fromUtf8(Spec().column);
    events.SetFilter(QelJoinConditions(
        {GetListFilter(),
         text.isEmpty() ? QString() : QelEquals(GetSourceQualifier() + QLatin1Char('.') + shown, text)}));
    if (!events.Open())
        return false;
    // Only the first matching row is read; without one the event keeps its values.
    if (!events.IsEOF()) {
        const auto take = [&](const char* table, const char* column, QString& member) {
            const QString expression = QString::fromLatin1(table) + QLatin1Char('.') + QString::fromLatin1(column);
            // The shown column is skipped because the combo already supplies it. A combo on
            // IdeAnPrj thus fills IdeEvidUdal and NazAnPrj.
            if (shown != QLatin1String(column))
                member = events.GetFieldText(events.GetFetchColumnIndex(expression), true, true);
        };
        take("Udal", "IdeEvidUdal", event->m_strIdeEvidUdal);
        take("AnPrj", "NazAnPrj", event->m_pAnPrj->m_strNazAnPrj);
        take("AnPrj", "IdeAnPrj", event->m_pAnPrj->m_strIdeAnPrj);
    }
    events.Close();
    return true;
}

CNazOrgStruktPobCb::CNazOrgStruktPobCb(const SQelComboSpec& spec, const QString& column, QWidget* parent)
    : CNazOrgStruktCb(spec, column, parent)
{
    SetBranchesOnly(true);
}

bool CNazOrgStruktPobCb::Validate()
{
    return CNazOrgStruktCb::Validate() && QelFillPartyFromUnit(*this, 2);
}

void CNazOrgOssCb::OnSelected()
{
    CNazOrgCb::OnSelected();
    if (!m_pUnitCombo)
        return;
    // Keys and values are display texts compared exactly, so they must be spelled as in the two
    // combos' lists.
    static const QHash<QString, QString> kUnits = {
        {QStringLiteral("Generální finanční ředitelství"), QStringLiteral("Odbor evidence a vymáhání daní")},
        {QStringLiteral("Ministerstvo vnitra"), QStringLiteral("Odbor správy majetku")},
    };
    const QString unit = kUnits.value(GetSelectedText());
    // An organisation without a preset yields an empty text, and the unit is cleared so that one
    // chosen for the previous organisation does not stay.
    if (unit.isEmpty()) {
        m_pUnitCombo->ClearValue();
        m_pUnitCombo->setCurrentIndex(-1);
        return;
    }
    m_pUnitCombo->SelectString(unit);
    if (m_pUnitCombo->Validate())
        m_pUnitCombo->FillLinked(false);
}

bool CNazOrgOssCb::Validate()
{
    if (!CNazOrgCb::Validate())
        return false;
    CRsEvidDokl* document = QelStockDocumentOf(*this);
    if (!document)
        return true;
    CRsOrgAdresy org(GetListRecordset() ? GetListRecordset()->GetDatabase() : nullptr);
    org.Initialize();
    org.m_pAdresy->SetUsed();
    org.SetFilter(QStringLiteral("Org.nOrg = ") + QString::number(FindKeyByText()));
    if (!org.Open())
        return false;
    // Unlike a unit's address, the organisation's is passed on without testing whether it has any
    // text.
    if (!org.IsEOF())
        document->SetPartyAddress(1, org.m_pAdresy);
    org.Close();
    return true;
}

bool CNazOrgOjOssCb::Validate()
{
    // Party 1 takes only the address here; QelFillPartyFromUnit copies the organisation name for
    // party 2 alone.
    return CNazOrgStruktCb::Validate() && QelFillPartyFromUnit(*this, 1);
}

namespace QelComboSpecs {
namespace {
// A stock event chosen by the column of the table.
constexpr C Udal(const char* column, int captionId, const char* table)
{
    // No key column is set: CUdalCb looks the event up by the text of the shown column.
    return C{.column = column,
             .captionId = captionId,
             .listTable = table,
             .flags = kRefillFill,
             .listSet = QelListOf<CRsUdal>,
             .create = QelComboOf<CUdalCb>};
}
} // namespace

// The extern declarations in the header give these objects external linkage; constexpr alone would
// keep them local to this source file.
constexpr C IdeEvidSkladu{.column = "IdeEvidSkladu",
                          .captionId = kCapEvidSklad,
                          .flags = kRefillFill,
                          .keyColumn = "nEvidSkladu",
                          .listSet = QelListOf<CRsEvidSklady>,
                          .ownSet = QelListOf<CRsEvidSklady>,
                          .create = QelComboOf<CIdeEvidSkladuCb>};
// The offered list and the combo's own set differ in type; Validate reads the chosen kind through
// the latter, CRsDruhZasob.
constexpr C IdeDruhZasob{.column = "IdeDruhZasob",
                         .captionId = kCapDruhZasob,
                         .flags = kRefillFill,
                         .keyColumn = "nDruhZasob",
                         .listSet = QelListOf<CRsDruhZasobPlatny>,
                         .ownSet = QelListOf<CRsDruhZasob>,
                         .create = QelComboOf<CIdeDruhZasobCb>};
constexpr C NazEvidInventSkupZ = EvidInventSkup(kCapZEvidInventSkup, kRefillFill, QelComboOf<CNazEvidInventSkupNewZCb>);
constexpr C NazEvidInventSkupNa =
    EvidInventSkup(kCapNaEvidInventSkup, kRefillFill, QelComboOf<CNazEvidInventSkupNewCb>);
constexpr C NazEvidInventSkupChng = EvidInventSkup(kCapEvidInventSkup, 0, QelComboOf<CNazEvidInventSkupChngCb>);
// These three specs share one class; their column alone tells Validate which two values to copy.
constexpr C IdeEvidUdal = Udal("IdeEvidUdal", kCapIdeEvidUdal, "Udal");
constexpr C IdeUdalosti = Udal("IdeAnPrj", kCapIdeUdalosti, "AnPrj");
constexpr C NazUdalosti = Udal("NazAnPrj", kCapNazUdalosti, "AnPrj");
// The digit in the column names agrees with the party number that the combo's Validate fills.
constexpr C NazOrgStruktPob = OrgUnit("NazOrgStrukt2", kCapNazOrgStruktPob, QelComboOf<CNazOrgStruktPobCb>);
constexpr C NazOrgOss = OrgName("NazOrg1", kCapOrgOss, QelComboOf<CNazOrgOssCb>);
constexpr C NazOrgOjOss = OrgUnit("NazOrgStrukt1", kCapOrgStruktOss, QelComboOf<CNazOrgOjOssCb>);
} // namespace QelComboSpecs
