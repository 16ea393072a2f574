/*
 * Maps the items of a stock document and works out their totals, unit quantities and delete rules.
 * While rows are read, OnRowChanged derives texts from joined columns; CalculateFields derives
 * them from the lookup objects instead. BeforeSave settles the sign and total and passes the
 * document and quantity to the incoming item of a transfer. On deletion, InitForDelete decides
 * whether the document owns its items' resources, and BeforeDelete then checks for each row
 * whether another row still needs them.
 */
#include "stock/operations/RsEvidDoklPol.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/KodEnums.h"
#include "product/core/QelDbBase.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPolVaz.h"

namespace {

// The scales serve both the column definitions and the arithmetic below, so a computed value has
// no more decimals than its column. Changing one affects both.
constexpr int kQuantityPrecision = 19;
constexpr int kQuantityScale = 5;
constexpr int kPricePrecision = 28;
constexpr int kPriceScale = 9;
constexpr int kTotalScale = 2;

// Whether a row of the table other than the one of the key refers to the referenced key.
bool IsUsedElsewhere(CZyrDatabase* database, const QString& table, const QString& column, long referenced,
                     const QString& keyColumn, long key)
{
    // The row itself is left out of the count, since it still exists while its deletion is being
    // prepared.
    CZyrRecordset rows(database);
    rows.SetDefaultSQL(table);
    return CZyrRecordset::SelectCount(rows, SqlKeyTerm(column, QLatin1StringView(" = "), referenced) +
                                                QStringLiteral(" AND ") +
                                                SqlKeyTerm(keyColumn, QLatin1StringView(" <> "), key)) > 0;
}

} // namespace

CRsEvidDoklPol::CRsEvidDoklPol(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDoklPol"));
    AddKeyColumn(QStringLiteral("nEvidDoklPol"), &m_nEvidDoklPol);
    AddGuidColumn(QStringLiteral("gEvidDoklPol"), &m_gEvidDoklPol);
    AddColumn(QStringLiteral("nEvidDokl"), &m_nEvidDokl);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("Znam"), &m_nZnam);
    AddColumn(QStringLiteral("Plocha"), &m_nPlocha);
    AddNumericColumn(QStringLiteral("Mno"), &m_strMno, kQuantityPrecision, kQuantityScale);
    AddNumericColumn(QStringLiteral("CenJednProd"), &m_strCenJednProd, kPricePrecision, kPriceScale);
    AddNumericColumn(QStringLiteral("CenCelkProd"), &m_strCenCelkProd, kZyrMoneyPrecision, kTotalScale);
    SetFieldDecimals(QStringLiteral("CenCelkProd"), kShownAsAmount);
    AddColumn(QStringLiteral("Dokumentace"), &m_strDokumentace);
    AddColumn(QStringLiteral("IdeEvidPlan"), &m_strIdeEvidPlan);
    AddColumn(QStringLiteral("TypEvidPlan"), &m_nTypEvidPlan);
    m_pEvidDokl = AddLookup(&m_nEvidDokl, QStringLiteral("nEvidDokl"), std::make_unique<CRsEvidDokl>(pDatabase));
    // The document an item or a person is exported with does not bring its other rows along.
    m_pEvidDokl->SetMemoItems(false);
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdrojeProstr>(pDatabase));
    // An item is exported with its accounting item, not with the other documents' items that name it.
    m_pAnZdroje->SetMemoSkipStockItems();
    AddVariable(QStringLiteral("varNazChar"), &m_varNazChar);
    AddVariable(QStringLiteral("varCenCelk"), &m_varCenCelk);
    AddVariable(QStringLiteral("varMnoPom"), &m_varMnoPom);
    AddVariable(QStringLiteral("varMnoMan"), &m_varMnoMan);
    // These two name the joined column their text comes from, the same one that OnRowChanged
    // reads.
    AddVariable(QStringLiteral("varKodSkladu"), &m_varKodSkladu, QStringLiteral("Sklady.KodSkladu"));
    AddVariable(QStringLiteral("varKodDuvodu"), &m_varKodDuvodu, QStringLiteral("EvidDokl.KodDuvodu"));
    // The source and target of a link name stored items; a missing one is written with the link.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

QString CRsEvidDoklPol::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu položku evidenčního dokladu odstranit ?");
}

QString CRsEvidDoklPol::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání položky evidenčního dokladu !\n\n");
}

void CRsEvidDoklPol::ClearLookupText()
{
    // An item is looked up by its accounting item, so clearing that key is what empties it as a
    // lookup.
    m_nAnZdroje = kPseudoNullLong;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsEvidDoklPol::CreateTransfer()
{
    // The accounting items are the stores' own; the links that start at an item carry its other half.
    return std::make_unique<CRsBaseTransferOf<CRsEvidDoklPol>>(
        *this, SRsBaseTransferRules{.shared = {QStringLiteral("AnZdroje")}},
        CRsBaseTransferOf<CRsEvidDoklPol>::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{
            {.rows = &CRsBaseTransfer::RowsOf<CRsEvidDoklPolVaz>, .column = QStringLiteral("nEvidDoklPolOd")}});
}

void CRsEvidDoklPol::ClearComputedFields()
{
    // The two code-list texts are left out on purpose of this list: CalculateFields does not
    // refill them, so the methods that read rows clear them themselves.
    for (QString* text : {&m_varNazChar, &m_varCenCelk, &m_varMnoPom, &m_varMnoMan})
        text->clear();
}

void CRsEvidDoklPol::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearComputedFields();
    m_varKodSkladu.clear();
    m_varKodDuvodu.clear();
}

void CRsEvidDoklPol::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the end-of-rows check, so that nothing of the previous row remains once the
    // rows run out.
    ClearComputedFields();
    m_varKodSkladu.clear();
    m_varKodDuvodu.clear();
    if (IsEOF())
        return;
    ComposeUnitQuantities(*this, m_varMnoPom, m_varMnoMan);
    const auto plain = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name), true); };
    // The column holds a code as text. An empty one is skipped, which leaves the variable empty
    // instead of looking up a number that is not there.
    if (const QString kind = plain("Sklady.KodSkladu"); !kind.isEmpty())
        m_varKodSkladu = CKodSkladu().CodeListTextAt(TextToLong(kind));
    if (const QString reason = plain("EvidDokl.KodDuvodu"); !reason.isEmpty())
        m_varKodDuvodu = CKodDuvodu().CodeListTextAt(TextToLong(reason));
}

void CRsEvidDoklPol::ComposeUnitQuantities(CZyrRecordset& rows, QString& auxiliary, QString& handling)
{
    // Works on any recordset whose query joins Prostr and EvidDoklPol, not just on this class. A
    // target is left untouched when the quantity or its coefficient is empty, so the caller has to
    // clear it first.
    const auto plain = [&rows](const char* name) { return rows.GetFieldTextByName(QString::fromLatin1(name), true); };
    const QString quantity = plain("EvidDoklPol.Mno");
    const struct
    {
        QString coefficient;
        bool whole;
        QString* target;
    } units[] = {
        {plain("Prostr.KoefMJPom"), plain("Prostr.JeZaokrMJPom") == QLatin1String("A"), &auxiliary},
        {plain("Prostr.KoefMJMan"), plain("Prostr.JeZaokrMJMan") == QLatin1String("A"), &handling},
    };
    for (const auto& unit : units) {
        if (quantity.isEmpty() || unit.coefficient.isEmpty())
            continue;
        // A means whose flag is 'A' gets a whole number, others up to five decimals: a quantity of
        // 3 with a coefficient of 0.25 gives 0.75 when the flag is not set.
        const int decimals = unit.whole ? 0 : kQuantityScale;
        CZyrNumber converted(decimals);
        converted.SetText(MultiplyNumberText(quantity, unit.coefficient, decimals));
        *unit.target = converted.Format(true);
    }
}

void CRsEvidDoklPol::CalculateFields()
{
    ClearComputedFields();
    // Without the accounting item there is neither a means nor a price, so all four texts stay
    // empty.
    CRsAnZdrojeProstr* accounting = m_pAnZdroje;
    if (!accounting)
        return;
    long meansType = 0;
    if (accounting->IsProstr() && accounting->m_pProstr) {
        const CRsProstr& means = *accounting->m_pProstr;
        meansType = means.m_nTypuProstr;
        if (!m_strMno.isEmpty()) {
            if (!means.m_strKoefMJPom.isEmpty())
                m_varMnoPom = MultiplyNumberText(m_strMno, means.m_strKoefMJPom, kQuantityScale);
            if (!means.m_strKoefMJMan.isEmpty())
                m_varMnoMan = MultiplyNumberText(m_strMno, means.m_strKoefMJMan, kQuantityScale);
        }
    }
    // A means whose type is the pseudo-null leaves the text empty. An accounting item without a
    // means goes on with type 0.
    if (meansType != kPseudoNullLong) {
        // The database decides which types are need kinds; one of another class, or none, leads to
        // "Spotřební".
        const auto* database = dynamic_cast<const CQelDbBase*>(GetDatabase());
        m_varNazChar =
            database && database->IsNeedKind(meansType) ? QStringLiteral("Kapacitní") : QStringLiteral("Spotřební");
    }
    // The value uses the accounting item's price, not the item's own selling price: 3 pieces at
    // 1.25 give 3.75. It stays empty if either number is missing.
    if (!m_strMno.isEmpty() && !accounting->m_strCenJednPresn.isEmpty())
        m_varCenCelk = MultiplyNumberText(m_strMno, accounting->m_strCenJednPresn, kTotalScale);
}

void CRsEvidDoklPol::SetDefaultValues()
{
    // The base defaults go first, so that the presets of this object win over them. An empty
    // quantity or a pseudo-null sign counts as no preset.
    CRsBase::SetDefaultValues();
    if (!m_strDefaultMno.isEmpty())
        m_strMno = m_strDefaultMno;
    if (m_nDefaultZnam != kPseudoNullLong)
        m_nZnam = m_nDefaultZnam;
}

bool CRsEvidDoklPol::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Only a sign that is still missing is taken from the document; one set earlier stays.
    if (m_nZnam == kPseudoNullLong && m_pEvidDokl)
        m_nZnam = m_pEvidDokl->GetZnam();
    // The total is worked out anew on every save, so a value assigned to it from outside is lost.
    m_strCenCelkProd.clear();
    if (!m_strCenJednProd.isEmpty()) {
        // The price is rounded before it is multiplied, so the total agrees with the price that is
        // stored. A price of 1.0000000004 becomes 1 at nine decimals, and with a quantity of 2 the
        // total is 2.
        m_strCenJednProd = RoundNumberText(m_strCenJednProd, kPriceScale);
        if (!m_strMno.isEmpty())
            m_strCenCelkProd = MultiplyNumberText(m_strCenJednProd, m_strMno, kTotalScale);
    }
    // Without a price or a quantity the total is stored as NULL, not as zero.
    SetFieldNull(&m_strCenCelkProd, m_strCenCelkProd.isEmpty());
    // The incoming item of a transfer stands in the outgoing item's document with its quantity.
    if (auto* link = dynamic_cast<CRsEvidDoklPolVaz*>(FindDetail(kLinkDetail));
        link && link->m_pEvidDoklPolDo && link->m_pEvidDoklPolDo->IsUsed()) {
        // Repeated on each save of the outgoing item, so a later change of its quantity reaches
        // the incoming one too.
        link->m_pEvidDoklPolDo->m_nEvidDokl = m_nEvidDokl;
        link->m_pEvidDoklPolDo->m_strMno = m_strMno;
    }
    return true;
}

void CRsEvidDoklPol::DefineUniqueKey()
{
    // An accounting item can stand only once in a document, so more of the same resource means a
    // larger quantity and not a second item.
    CZyrUniqFilter item(this);
    item.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    item.AddKey(&m_nEvidDokl, QStringLiteral("nEvidDokl"));
    item.AddKey(&m_nAnZdroje, QStringLiteral("nAnZdroje"));
    AddUniqueFilter(item);
}

void CRsEvidDoklPol::InitForDelete()
{
    CRsBase::InitForDelete();
    // In this mode only the base class's preparation applies; links, resources and the document
    // are left alone.
    if (IsOmKeyMode())
        return;
    // The links that start at the item always take their target, the incoming item, along.
    const bool cascade = IsDeleteDependants();
    // The setting is switched on for the links that start here and off for those that end here,
    // then put back. Each registration has to stay directly after its own switch.
    SetDeleteDependants(true);
    AddDeleteDependant<CRsEvidDoklPolVaz>(QStringLiteral("nEvidDoklPolOd"),
                                          QStringLiteral("EvidDoklPolVaz_nEvidDoklPolOd"));
    SetDeleteDependants(false);
    AddDeleteDependant<CRsEvidDoklPolVaz>(QStringLiteral("nEvidDoklPolDo"),
                                          QStringLiteral("EvidDoklPolVaz_nEvidDoklPolDo"));
    SetDeleteDependants(cascade);
    // The set that runs the delete comes before the master. If the one chosen is not a document,
    // the item owns no resources.
    const auto* document = dynamic_cast<const CRsEvidDokl*>(GetParentSet() ? GetParentSet() : GetMaster());
    m_bOwnsItemResources = document && document->OwnsItemResources();
    if (m_bOwnsItemResources)
        OwnItemResources();
    // An item deleted with its dependants takes its document along, unless the document's own delete takes the item.
    if (cascade && m_pEvidDokl && !dynamic_cast<const CRsEvidDokl*>(GetParentSet())) {
        // The document is marked as used and made owned, the same pair of steps that
        // OwnItemResources applies to the resources.
        m_pEvidDokl->SetUsed();
        m_pEvidDokl->SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
    }
}

void CRsEvidDoklPol::OwnItemResources()
{
    if (!m_pAnZdroje)
        return;
    // Accounting item and means are both marked as used, made owned and prepared for deletion, the
    // means through its accounting item. This is a starting point; KeepSharedResources may
    // withdraw the ownership for a single row.
    m_pAnZdroje->SetUsed();
    m_pAnZdroje->SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
    m_pAnZdroje->InitForDelete();
    if (CRsProstr* means = m_pAnZdroje->m_pProstr) {
        means->SetUsed();
        means->SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
        means->InitForDelete();
    }
}

bool CRsEvidDoklPol::BeforeDelete()
{
    // Has to run before the base class, so that the lookup policies are settled for this row by
    // the time its deletion goes on.
    KeepSharedResources();
    return CRsBase::BeforeDelete();
}

void CRsEvidDoklPol::KeepSharedResources()
{
    CRsAnZdrojeProstr* accounting = m_pAnZdroje;
    // Leaves the policies as they are when the document does not own the resources or the
    // accounting item is not in use.
    if (!m_bOwnsItemResources || !accounting || !accounting->IsUsed())
        return;
    // Decided per row: the rows of one delete share the lookups.
    const auto policy = [](bool shared) {
        // Both outcomes are set explicitly, because a row that kept its resources must not leave
        // that policy behind for the next one.
        return shared ? EZyrLookupPolicy::FindOrInsert : EZyrLookupPolicy::OwnedFindOrInsert;
    };
    CZyrDatabase* database = GetDatabase();
    // If items 1 and 2 name the same accounting item, deleting item 1 finds item 2 and keeps it.
    // Once item 1 is gone, deleting item 2 finds no other and takes the accounting item along.
    const bool accountingShared =
        IsUsedElsewhere(database, GetDefaultSQL(), QStringLiteral("nAnZdroje"), m_nAnZdroje, GetKeyColumn(), GetKey());
    accounting->SetLookupPolicy(policy(accountingShared));
    // The means stays if its accounting item stays, as that row still refers to it, or if another
    // accounting item names it. The second count runs only when the first did not already settle
    // the matter.
    if (CRsProstr* means = accounting->m_pProstr; means && means->IsUsed())
        means->SetLookupPolicy(policy(accountingShared ||
                                      IsUsedElsewhere(database, accounting->GetDefaultSQL(), QStringLiteral("nProstr"),
                                                      accounting->m_nProstr, accounting->GetKeyColumn(), m_nAnZdroje)));
}
