/*
 * Binds table KpData, whose rows point by key to organisations, persons, places, measures and
 * other records, and builds the texts shown beside a row. The constructors declare the columns,
 * settle the kind of measure and then bind the lookups, in that order. Contact texts must be
 * switched on by one of the Prepare methods; from then on each row change queries the contacts
 * again and joins them by kind. The derived texts are cleared before each row, since the contacts
 * are appended to them. Saving gives a row without an order the next one in its chapter.
 */
#include "plan/RsKpData.h"

#include "codelists/RsTpOpa.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "measures/RsOpa.h"
#include "plan/PlanNumbering.h"
#include "plan/RsKpObj.h"
#include "product/core/KodEnums.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"

namespace {

constexpr long kContactRowset = 5;
const QString kDescriptionDash = QStringLiteral(" - ");
const QString kContactSeparator = QStringLiteral(" \n");
const QString kDefaultFontFace = QStringLiteral("MS Sans Serif");

} // namespace

// Leaves m_nMeasureKind at its initial value, which BindLookups then reads.
CRsKpData::CRsKpData(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    InitColumns();
    BindLookups();
}

CRsKpData::CRsKpData(CZyrDatabase* pDatabase, const CZyrRecordsetClass* measureClass) : CZyrDynCreate(pDatabase)
{
    InitColumns();
    // The kind has to be known before BindLookups, which chooses the measure recordset by it. Any
    // other class, null included, leaves the kind unchanged.
    if (measureClass == ZyrRecordsetClassOf<CRsOpaPro>())
        m_nMeasureKind = kMeasureFeasibility;
    else if (measureClass == ZyrRecordsetClassOf<CRsOpaUdalSim>())
        m_nMeasureKind = kMeasureSimulated;
    else if (measureClass == ZyrRecordsetClassOf<CRsOpaUdalSku>())
        m_nMeasureKind = kMeasureReal;
    BindLookups();
}

// Without lookups the row has keys only, and the lookup members stay unset; that is why
// OnRowChanged tests m_pTpOpa before using it.
CRsKpData::CRsKpData(CZyrDatabase* pDatabase, bool bindLookups) : CZyrDynCreate(pDatabase)
{
    InitColumns();
    if (bindLookups)
        BindLookups();
}

CRsKpData::~CRsKpData() = default;

void CRsKpData::InitColumns()
{
    SetDefaultSQL(QStringLiteral("KpData"));
    AddKeyColumn(QStringLiteral("nKpData"), &m_nKpData);
    AddGuidColumn(QStringLiteral("gKpData"), &m_gKpData);
    AddColumn(QStringLiteral("nKpObj"), &m_nKpObj);
    AddColumn(QStringLiteral("PorCisKpData"), &m_nPorCisKpData);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("nTpOpa"), &m_nTpOpa);
    AddColumn(QStringLiteral("nRizMista"), &m_nRizMista);
    AddColumn(QStringLiteral("nDusledku"), &m_nDusledku);
    AddColumn(QStringLiteral("nPriciny"), &m_nPriciny);
    AddColumn(QStringLiteral("nMapZakr"), &m_nMapZakr);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("Log001"), &m_strLog001);
    AddColumn(QStringLiteral("Log002"), &m_strLog002);
    AddColumn(QStringLiteral("KodJmenovky"), &m_nKodJmenovky);
    AddColumn(QStringLiteral("UzivText"), &m_strUzivText);
    // The callback is generic because the font members need not share one type; each call picks
    // the AddColumn overload for its member.
    DeclareFontColumns([this](const QString& name, auto* member) { AddColumn(name, member); });

    AddVariable(QStringLiteral("varNazCelkTpOpa"), &m_varNazCelkTpOpa, QStringLiteral("NazTpOpa"));
    AddVariable(QStringLiteral("varMobilNekriz"), &m_varMobilNekriz);
    AddVariable(QStringLiteral("varMobilTelefonKriz"), &m_varMobilTelefonKriz);
    AddVariable(QStringLiteral("varTelefonNekriz"), &m_varTelefonNekriz);
    AddVariable(QStringLiteral("varFax"), &m_varFax);
    AddVariable(QStringLiteral("varEmail"), &m_varEmail);
    AddVariable(QStringLiteral("varWww"), &m_varWww);
    AddVariable(QStringLiteral("varDatSchr"), &m_varDatSchr);
    AddVariable(QStringLiteral("varNazKodJmenovky"), &m_varNazKodJmenovky, QStringLiteral("KodJmenovky"));
}

void CRsKpData::BindLookups()
{
    CZyrDatabase* db = GetDatabase();
    m_pKpObj = AddLookup(&m_nKpObj, QStringLiteral("nKpObj"), std::make_unique<CRsKpObj>(db));
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(db));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(db));
    m_pFunkce = AddLookup(&m_nFunkce, QStringLiteral("nFunkce"), std::make_unique<CRsFunkce>(db));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(db));
    // The four measure recordsets share the base CRsAnPrj, so whichever is chosen ends up in the
    // same lookup over nAnPrj and the rest of the class need not know which one it is.
    std::unique_ptr<CRsAnPrj> measures;
    switch (m_nMeasureKind) {
    case kMeasureFeasibility:
        measures = std::make_unique<CRsOpaPro>(db);
        break;
    case kMeasureSimulated:
        measures = std::make_unique<CRsOpaUdalSim>(db);
        break;
    case kMeasureReal:
        measures = std::make_unique<CRsOpaUdalSku>(db);
        break;
    default:
        // A kind that is none of the three above gets the plan's own measures.
        measures = std::make_unique<CRsOpaKp>(db);
        break;
    }
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::move(measures));
    m_pTpOpa = AddLookup(&m_nTpOpa, QStringLiteral("nTpOpa"), std::make_unique<CRsTpOpa>(db));
    m_pRizMista = AddLookup(&m_nRizMista, QStringLiteral("nRizMista"), std::make_unique<CRsRizMista>(db));
    m_pDusledky = AddLookup(&m_nDusledku, QStringLiteral("nDusledku"), std::make_unique<CRsDusledky>(db));
    m_pPriciny = AddLookup(&m_nPriciny, QStringLiteral("nPriciny"), std::make_unique<CRsPriciny>(db));
    m_pMapZakr = AddLookup(&m_nMapZakr, QStringLiteral("nMapZakr"), std::make_unique<CRsMapZakr>(db));
    m_pPracov = AddLookup(&m_nPracov, QStringLiteral("nPracov"), std::make_unique<CRsPracov>(db));
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovy>(db));
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(db));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsKpData::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Org"), QStringLiteral("OrgStrukt"),
                                                  QStringLiteral("Funkce"), QStringLiteral("Osoby"),
                                                  QStringLiteral("RizMista"), QStringLiteral("Priciny"),
                                                  QStringLiteral("Dusledky"), QStringLiteral("Pracov"),
                                                  QStringLiteral("Budovy"), QStringLiteral("Smlouvy")}});
}

// Redirects a copied row to another chapter or measure when a target was set beforehand. With
// m_nTargetKpObj = 12 the copy goes to chapter 12; with 0 it keeps the chapter it has. The two
// targets work independently.
bool CRsKpData::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    if (m_nTargetKpObj > 0)
        m_nKpObj = m_nTargetKpObj;
    if (m_nTargetAnPrj > 0)
        m_nAnPrj = m_nTargetAnPrj;
    return true;
}

void CRsKpData::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    SetFontDefaults(kDefaultFontFace, 0);
}

bool CRsKpData::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // A given order stays; a row outside a chapter has nothing to be ordered in.
    if (m_nPorCisKpData != kPseudoNullLong || !ZyrIsSetKey(m_nKpObj))
        return true;
    // The row's own recordset runs the query, with its base filter swapped for the time of the
    // call. The rows counted are those of the same node and chapter: orders 1, 2 and 5 give 6, so
    // gaps are not filled, and the first row of a chapter gets 1.
    m_nPorCisKpData = PlanNextNumber(*this,
                                     QStringLiteral("nUzlu = ") + QString::number(m_nUzlu) +
                                         QStringLiteral(" AND  nKpObj = ") + QString::number(m_nKpObj),
                                     QStringLiteral("PorCisKpData"));
    return true;
}

// ReadContacts appends to these texts, so without the clearing a row would also show the contacts
// of the row before it.
void CRsKpData::ClearDerivedTexts()
{
    for (QString* text : {&m_varMobilNekriz, &m_varMobilTelefonKriz, &m_varTelefonNekriz, &m_varFax, &m_varEmail,
                          &m_varWww, &m_varNazKodJmenovky, &m_varDatSchr})
        text->clear();
}

void CRsKpData::OnBeforeOpen()
{
    ClearDerivedTexts();
}

// Hides the difference between the two reading modes: in multi-fetch the value is taken from the
// fetched field by name, otherwise from the member the caller passes along.
QString CRsKpData::RowText(const QString& name, const QString& member)
{
    return IsMultiFetch() ? GetFieldTextByName(name, true) : member;
}

// A member without a value becomes an empty text, so callers test for emptiness in both modes. A
// member of 0 is a value and gives "0".
QString CRsKpData::RowText(const QString& name, long member)
{
    return RowText(name, member == kPseudoNullLong ? QString() : QString::number(member));
}

void CRsKpData::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearDerivedTexts();
    if (IsEOF())
        return;
    // Each of the optional texts below costs work on every row, so each has its own switch.
    if (m_bFullTpOpaName) {
        const QString first = RowText(QStringLiteral("NazTpOpa"), m_pTpOpa ? m_pTpOpa->m_strNazTpOpa : QString());
        const QString second = RowText(QStringLiteral("Naz2TpOpa"), m_pTpOpa ? m_pTpOpa->m_strNaz2TpOpa : QString());
        // The two parts are joined with nothing in between.
        m_varNazCelkTpOpa = first + second;
    }
    // The contact recordset exists only after a Prepare method has run; a switch alone reads
    // nothing.
    if ((m_bWorkplaceContacts || m_bOrgContacts) && m_pContacts)
        ReadContacts();
    if (m_bNameplateText) {
        const QString kind = RowText(QStringLiteral("KodJmenovky"), m_nKodJmenovky);
        // Without a code the text stays empty, as cleared above.
        if (!kind.isEmpty())
            m_varNazKodJmenovky = CKodJmenovky().CodeListTextAt(TextToLong(kind));
    }
}

// Runs one query for the current row and sorts its contacts into the texts by kind and crisis
// mark. It relies on OnRowChanged having cleared the texts first.
void CRsKpData::ReadContacts()
{
    QString filter;
    if (m_bWorkplaceContacts) {
        // A missing key becomes 0, which keeps the condition well formed; a key of 31 gives
        // "nPracov = 31". The key text goes through a number and back, so only digits and a sign
        // reach the SQL.
        const QString key = RowText(QStringLiteral("KpData.nPracov"), m_nPracov);
        filter =
            QStringLiteral("nPracov = ") + (key.isEmpty() ? QStringLiteral("0") : QString::number(TextToLong(key)));
    }
    // Both switched on: the organisation's contacts.
    if (m_bOrgContacts) {
        // Replaces the workplace condition as a whole; the two are not combined.
        const QString key = RowText(QStringLiteral("KpData.nOrg"), m_nOrg);
        filter = QStringLiteral("nOrg = ") + (key.isEmpty() ? QStringLiteral("0") : QString::number(TextToLong(key)));
    }
    CRsSpoje& contacts = *m_pContacts;
    // One recordset serves all rows, so it is closed before it gets the filter of the next one.
    if (contacts.IsOpen())
        contacts.Close();
    contacts.SetFilter(filter);
    // When the contacts cannot be opened, the texts stay empty and the row itself is still shown.
    if (!contacts.Open())
        return;
    CZyrDatabase* db = contacts.GetDatabase();
    // Kinds of contact are identified by GUID; the rows hold numeric keys, so each GUID is
    // translated through the database once per call, ahead of the loop.
    const long telefon = db->GetTypeKey(CRsSpoje::kTelefonGuid);
    const long mobil = db->GetTypeKey(CRsSpoje::kMobilGuid);
    // Kinds for which the crisis mark makes no difference, each with the text it goes to.
    const std::pair<long, QString*> alike[] = {
        {db->GetTypeKey(CRsSpoje::kFaxGuid), &m_varFax},
        {db->GetTypeKey(CRsSpoje::kEmailGuid), &m_varEmail},
        {db->GetTypeKey(CRsSpoje::kWebGuid), &m_varWww},
        {db->GetTypeKey(CRsSpoje::kDatSchrGuid), &m_varDatSchr},
    };
    for (; !contacts.IsEOF(); contacts.MoveNextRow()) {
        const long kind = TextToLong(contacts.GetFieldTextByName(QStringLiteral("nTypuSpoje"), true));
        const bool crisis = contacts.GetFieldTextByName(QStringLiteral("JeKrizovy"), true) == QLatin1String("A");
        QString* target = nullptr;
        // Passed over before any comparison, so a contact without a kind cannot match a type key
        // of 0.
        if (kind == 0)
            continue;
        // Crisis telephones and crisis mobiles share one text; the ordinary ones are kept apart. A
        // crisis mobile thus lands beside a crisis telephone, in the order of the query.
        if (kind == telefon)
            target = crisis ? &m_varMobilTelefonKriz : &m_varTelefonNekriz;
        else if (kind == mobil)
            target = crisis ? &m_varMobilTelefonKriz : &m_varMobilNekriz;
        // Looks further only while no text has been found, so a telephone or mobile keeps its
        // choice and the first match wins.
        for (const auto& [key, text] : alike) {
            if (!target && kind == key)
                target = text;
        }
        // Contacts of any other kind are not shown.
        if (!target)
            continue;
        QString description;
        if (m_bContactDescriptions)
            description = contacts.GetFieldTextByName(QStringLiteral("PopisSpoje"), true);
        // The separator goes in only before a second or later contact. Faxes 111, described as
        // office, and 222 without a description give "111 - office", a blank, a line break and
        // "222".
        if (!target->isEmpty())
            *target += kContactSeparator;
        *target += contacts.GetFieldTextByName(QStringLiteral("KodSpoje"), true);
        if (!description.isEmpty())
            *target += kDescriptionDash + description;
    }
    // Closed after reading; the next row reopens it with its own filter.
    contacts.Close();
}

// Has to run before rows are read, since the contacts are filled in as the row changes.
void CRsKpData::PrepareWorkplaceContacts()
{
    m_bWorkplaceContacts = true;
    PrepareContacts(false);
}

// When both Prepare methods are called, the later call replaces the contact recordset, both
// switches stay on, and ReadContacts then filters by organisation.
void CRsKpData::PrepareOrgContacts()
{
    m_bOrgContacts = true;
    PrepareContacts(true);
}

void CRsKpData::PrepareContacts(bool organisation)
{
    m_pContacts = std::make_unique<CRsSpoje>(GetDatabase());
    // The list has to cover every field that ReadContacts asks for by name: the kind, the crisis
    // mark, the contact itself and its description.
    m_pContacts->SetMultiFetch(kContactRowset, QStringLiteral("nTypuSpoje, JeKrizovy, KodSpoje, PopisSpoje"));
    m_pContacts->InitializeWithoutLookups();
    // Decides the order in which contacts of one kind are joined in a text.
    m_pContacts->SetSort(QStringLiteral("PorCisSpoje"));
    // In multi-fetch mode RowText reads the key from the fetched row, so its column has to be part
    // of the fetch. The table prefix matches the name ReadContacts uses.
    AddFetchColumn(organisation ? QStringLiteral("KpData.nOrg") : QStringLiteral("KpData.nPracov"), true);
}
