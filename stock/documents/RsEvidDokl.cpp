/*
 * Maps a row of the EvidDokl table to members and steers how it is listed, shown, defaulted, saved
 * and deleted. The constructor binds the columns, the joined records and the shown texts; an open
 * clears those texts and a row change rebuilds them from the result. A new row takes its dates,
 * codes and, on some nodes, a group, a party or a person in SetDefaultValues, and BeforeSave later
 * settles its kind and numbers it. The list filter, the item direction and the node defaults all
 * start from the first entry of m_nKinds. Texts of the row are written through SetText, which
 * keeps the value and its NULL mark in step.
 */
#include "stock/documents/RsEvidDokl.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/util/NumberText.h"
#include "measures/RsUdal.h"
#include "product/core/KodEnums.h"
#include "product/core/QelParam.h"
#include "product/core/RsSoub.h"
#include "product/core/RsUziv.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/ClassifyReasonForMovements.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/StockDecimals.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"

#include <algorithm>
#include <cmath>

// The members are bound by address, so a column needs both its member in the header and its line
// here. The derived classes rely on this constructor having run before they set their kinds.
CRsEvidDokl::CRsEvidDokl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDokl"));
    AddKeyColumn(QStringLiteral("nEvidDokl"), &m_nEvidDokl);
    AddGuidColumn(QStringLiteral("gEvidDokl"), &m_gEvidDokl);
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddColumn(QStringLiteral("nEvidSkladu2"), &m_nEvidSkladu2);
    AddColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddColumn(QStringLiteral("nEvidInventSkup2"), &m_nEvidInventSkup2);
    AddColumn(QStringLiteral("nEvidInventSkupPln"), &m_nEvidInventSkupPln);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("KodEvidDokl"), &m_nKodEvidDokl);
    AddColumn(QStringLiteral("KodEvidTypu"), &m_nKodEvidTypu);
    AddColumn(QStringLiteral("IdeEvidDokl"), &m_strIdeEvidDokl);
    AddColumn(QStringLiteral("DatEvidDokl"), &m_DatEvidDokl);
    AddColumn(QStringLiteral("IdeEvidDokl2"), &m_strIdeEvidDokl2);
    AddColumn(QStringLiteral("DatEvidDokl2"), &m_DatEvidDokl2);
    AddColumn(QStringLiteral("IdeDud"), &m_strIdeDud);
    AddColumn(QStringLiteral("JeStavAkt"), &m_strJeStavAkt);
    AddColumn(QStringLiteral("KodDuvodu"), &m_nKodDuvodu);
    AddColumn(QStringLiteral("NazDuvodu"), &m_strNazDuvodu);
    AddColumn(QStringLiteral("NazOrg1"), &m_strNazOrg1);
    AddColumn(QStringLiteral("NazOsoby1"), &m_strNazOsoby1);
    AddColumn(QStringLiteral("NazFunkce1"), &m_strNazFunkce1);
    AddColumn(QStringLiteral("Dat1"), &m_Dat1);
    AddColumn(QStringLiteral("Ico1"), &m_strIco1);
    AddColumn(QStringLiteral("Dic1"), &m_strDic1);
    AddColumn(QStringLiteral("Misto1"), &m_strMisto1);
    AddColumn(QStringLiteral("Ulice1"), &m_strUlice1);
    AddColumn(QStringLiteral("PSC1"), &m_strPSC1);
    AddColumn(QStringLiteral("NazOrg2"), &m_strNazOrg2);
    AddColumn(QStringLiteral("NazOsoby2"), &m_strNazOsoby2);
    AddColumn(QStringLiteral("NazFunkce2"), &m_strNazFunkce2);
    AddColumn(QStringLiteral("Dat2"), &m_Dat2);
    AddColumn(QStringLiteral("Ico2"), &m_strIco2);
    AddColumn(QStringLiteral("Dic2"), &m_strDic2);
    AddColumn(QStringLiteral("Misto2"), &m_strMisto2);
    AddColumn(QStringLiteral("Ulice2"), &m_strUlice2);
    AddColumn(QStringLiteral("PSC2"), &m_strPSC2);
    AddColumn(QStringLiteral("NazMista"), &m_strNazMista);
    AddColumn(QStringLiteral("ZkrMista"), &m_strZkrMista);
    AddColumn(QStringLiteral("ZkrMista2"), &m_strZkrMista2);
    AddColumn(QStringLiteral("NazOsoby3"), &m_strNazOsoby3);
    AddColumn(QStringLiteral("NazFunkce3"), &m_strNazFunkce3);
    AddColumn(QStringLiteral("Dat3"), &m_Dat3);
    AddColumn(QStringLiteral("NazOsoby4"), &m_strNazOsoby4);
    AddColumn(QStringLiteral("NazFunkce4"), &m_strNazFunkce4);
    AddColumn(QStringLiteral("Dat4"), &m_Dat4);
    AddColumn(QStringLiteral("NazOsoby5"), &m_strNazOsoby5);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("nEvidDocText"), &m_nEvidDocText);
    AddColumn(QStringLiteral("nEvidDocPozn"), &m_nEvidDocPozn);
    AddColumn(QStringLiteral("nSoub"), &m_nSoub);
    AddColumn(QStringLiteral("nSoub2"), &m_nSoub2);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("CisloJednaci"), &m_strCisloJednaci);
    AddColumn(QStringLiteral("JeOchr1"), &m_strJeOchr1);
    AddColumn(QStringLiteral("JeOchr2"), &m_strJeOchr2);
    AddColumn(QStringLiteral("KodUkonu"), &m_nKodUkonu);
    AddColumn(QStringLiteral("KodPoz"), &m_nKodPoz);
    AddColumn(QStringLiteral("KodSkladu"), &m_nKodSkladu);
    AddColumn(QStringLiteral("KodCdk"), &m_nKodCdk);
    AddColumn(QStringLiteral("CisloJednaci2"), &m_strCisloJednaci2);
    AddColumn(QStringLiteral("CisloJednaci3"), &m_strCisloJednaci3);
    AddColumn(QStringLiteral("CisloSetu"), &m_strCisloSetu);
    AddColumn(QStringLiteral("NazOrgStrukt1"), &m_strNazOrgStrukt1);
    AddColumn(QStringLiteral("NazOrgStrukt2"), &m_strNazOrgStrukt2);
    AddColumn(QStringLiteral("IdeOsoby2"), &m_strIdeOsoby2);
    AddColumn(QStringLiteral("IdeOsoby3"), &m_strIdeOsoby3);
    AddColumn(QStringLiteral("KodSpoje2"), &m_strKodSpoje2);
    AddColumn(QStringLiteral("KodSpoje3"), &m_strKodSpoje3);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    AddColumn(QStringLiteral("GidUzlu"), &m_strGidUzlu);
    AddColumn(QStringLiteral("JeZasl"), &m_strJeZasl);
    AddColumn(QStringLiteral("NazNst"), &m_strNazNst);
    AddColumn(QStringLiteral("NazOrg6"), &m_strNazOrg6);
    AddColumn(QStringLiteral("IdeOsoby6"), &m_strIdeOsoby6);
    AddColumn(QStringLiteral("NazOsoby6"), &m_strNazOsoby6);
    AddColumn(QStringLiteral("NazFunkce6"), &m_strNazFunkce6);
    AddColumn(QStringLiteral("Ico6"), &m_strIco6);
    AddColumn(QStringLiteral("NazOrg7"), &m_strNazOrg7);
    AddColumn(QStringLiteral("NazOsoby7"), &m_strNazOsoby7);
    AddColumn(QStringLiteral("NazFunkce7"), &m_strNazFunkce7);
    AddColumn(QStringLiteral("NazMista2"), &m_strNazMista2);
    m_pEvidSklady =
        AddLookup(&m_nEvidSkladu, QStringLiteral("nEvidSkladu"), std::make_unique<CRsEvidSklady>(pDatabase));
    m_pEvidSklady2 =
        AddLookup(&m_nEvidSkladu2, QStringLiteral("nEvidSkladu2"), std::make_unique<CRsEvidSklady>(pDatabase));
    // A table joined twice in one statement needs a name of its own for the second join, or its
    // columns would be ambiguous. The same holds for the second and the plan inventory group, the
    // second stored text and the second file below.
    m_pEvidSklady2->SetSourceName(QStringLiteral("EvidSklady2"));
    m_pEvidInventSkup = AddLookup(&m_nEvidInventSkup, QStringLiteral("nEvidInventSkup"),
                                  std::make_unique<CRsEvidInventSkup>(pDatabase));
    m_pEvidInventSkup2 = AddLookup(&m_nEvidInventSkup2, QStringLiteral("nEvidInventSkup2"),
                                   std::make_unique<CRsEvidInventSkup>(pDatabase));
    m_pEvidInventSkup2->SetSourceName(QStringLiteral("EvidInventSkup2"));
    m_pEvidInventSkupPln = AddLookup(&m_nEvidInventSkupPln, QStringLiteral("nEvidInventSkupPln"),
                                     std::make_unique<CRsEvidInventSkup>(pDatabase));
    m_pEvidInventSkupPln->SetSourceName(QStringLiteral("EvidInventSkupPln"));
    m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase));
    m_pEvidDocText =
        AddLookup(&m_nEvidDocText, QStringLiteral("nEvidDocText"), std::make_unique<CRsEvidDoc>(pDatabase));
    m_pEvidDocPozn =
        AddLookup(&m_nEvidDocPozn, QStringLiteral("nEvidDocPozn"), std::make_unique<CRsEvidDoc>(pDatabase));
    m_pEvidDocPozn->SetSourceName(QStringLiteral("EvidDocPozn"));
    m_pSoub = AddLookup(&m_nSoub, QStringLiteral("nSoub"), std::make_unique<CRsSoub>(pDatabase));
    m_pSoub2 = AddLookup(&m_nSoub2, QStringLiteral("nSoub2"), std::make_unique<CRsSoub>(pDatabase));
    m_pSoub2->SetSourceName(QStringLiteral("Soub2"));
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
    // The third entry is the result column a text is made from. It is empty for the two
    // quantities, which are composed from several values, and varKodEvidDokl and varTypPohybu
    // share one column because they show the same code in two wordings. A text added here has to
    // be added to ClearVariables too, or it can keep the value of the row before.
    const struct
    {
        const char* name;
        QString* value;
        const char* source;
    } variables[] = {
        {"varKodEvidTypu", &m_varKodEvidTypu, "EvidDokl.KodEvidTypu"},
        {"varKodEvidDokl", &m_varKodEvidDokl, "EvidDokl.KodEvidDokl"},
        {"varKodDuvodu", &m_varKodDuvodu, "EvidDokl.KodDuvodu"},
        {"varJeSoub", &m_varJeSoub, "EvidDokl.nSoub"},
        {"varJeSoub2", &m_varJeSoub2, "EvidDokl.nSoub2"},
        {"varMnoPom", &m_varMnoPom, ""},
        {"varMnoMan", &m_varMnoMan, ""},
        {"varKodUkonu", &m_varKodUkonu, "EvidDokl.KodUkonu"},
        {"varKodPoz", &m_varKodPoz, "EvidDokl.KodPoz"},
        {"varKodSkladu", &m_varKodSkladu, "EvidDokl.KodSkladu"},
        {"varKodSkladuZdr", &m_varKodSkladuZdr, "Sklady.KodSkladu"},
        {"varKodCdk", &m_varKodCdk, "EvidDokl.KodCdk"},
        {"varTypPohybu", &m_varTypPohybu, "EvidDokl.KodEvidDokl"},
        {"varSmerPohybu", &m_varSmerPohybu, "EvidDoklPol.Znam"},
    };
    for (const auto& variable : variables)
        AddVariable(QString::fromLatin1(variable.name), variable.value, QString::fromLatin1(variable.source));
    // The lists' sums of the items: quantities with the items' decimals, prices in crowns and hellers.
    for (const char* quantity : {"MnoExpr", "MnoPrijem", "MnoVydej", "MnoStav"})
        SetFieldDecimals(QString::fromLatin1(quantity), kStockQuantityDecimals);
    for (const char* total : {"CenCelkExpr", "CenCelk", "CenCelkProdExpr", "CenPrijem", "CenVydej", "CenStav"})
        SetFieldDecimals(QString::fromLatin1(total), kShownAsAmount);
    // InitForDelete asks for this flag: with it off, the items and the persons are not registered
    // to go with the document.
    SetDeleteDependants(true);
    // The document of an item or a person is found, or written, and never belongs to it.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsEvidDokl::CreateTransfer()
{
    // The stores, inventory groups and events are every node's; an export by key takes the items, each with
    // its accounting item, and the persons along.
    const auto whenMemoItems = [this](auto make) {
        // The flag is read when the transfer asks for the rows, not when the transfer is made, so
        // SetMemoItems still counts after this method has returned. The lambda holds this, so the
        // document has to outlive the transfer.
        return [this, make](CZyrDatabase* database) { return m_bMemoItems ? make(database) : nullptr; };
    };
    CRsBaseTransfer::ReferringTables referring = {
        {.rows = whenMemoItems(&CRsBaseTransfer::RowsOf<CRsEvidDoklPol>), .column = QStringLiteral("nEvidDokl")},
        {.rows = whenMemoItems(&CRsBaseTransfer::RowsOf<CRsEvidDoklOsoby>), .column = QStringLiteral("nEvidDokl")}};
    return std::make_unique<CRsBaseTransferOf<CRsEvidDokl>>(
        *this,
        SRsBaseTransferRules{
            .shared = {QStringLiteral("EvidSklady"), QStringLiteral("EvidInventSkup"), QStringLiteral("Udal")}},
        CRsBaseTransferOf<CRsEvidDokl>::ShapeKeys{}, std::move(referring));
}

// Uses the same classifier as GetNonTechnicalReasonFilter, so the test of one code and the SQL
// condition agree on which reasons are left out.
bool CRsEvidDokl::IsTechnicalReason(long reason)
{
    return ClassifyReasonForMovements(reason);
}

QString CRsEvidDokl::GetNonTechnicalReasonFilter()
{
    // Walks the codes from 0 to the count less one and adds a term for each technical one: if 2
    // and 5 were such codes, the result would be (KodDuvodu <> 2 AND KodDuvodu <> 5). The column
    // carries no table name, so the condition fits a statement in which KodDuvodu is unambiguous.
    QStringList terms;
    const CKodDuvodu reasons;
    for (long code = 0; code < reasons.GetCount(); ++code)
        if (ClassifyReasonForMovements(code))
            terms << QStringLiteral("KodDuvodu <> ") + QString::number(code);
    return QLatin1Char('(') + terms.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

const QString& CRsEvidDokl::UnsetReferenceNumber()
{
    // Built at the first call and kept for the life of the program, so callers may hold the
    // returned reference.
    static const QString text = QStringLiteral("Nezadáno");
    return text;
}

QString CRsEvidDokl::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu evidenční doklad odstranit ?");
}

QString CRsEvidDokl::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání evidenčního dokladu !\n\n");
}

void CRsEvidDokl::ClearLookupText()
{
    // Goes through SetText so that the column becomes NULL along with the member; BeforeSave would
    // then number such a row anew.
    SetText(m_strIdeEvidDokl, QString());
}

void CRsEvidDokl::ClearVariables()
{
    // Holds the same texts as the table of variables in the constructor. They are emptied as a
    // group because OnRowChanged fills just those for which the row has a value.
    for (QString* text : {&m_varKodEvidTypu, &m_varKodEvidDokl, &m_varKodDuvodu, &m_varJeSoub, &m_varJeSoub2,
                          &m_varMnoPom, &m_varMnoMan, &m_varKodUkonu, &m_varKodPoz, &m_varKodSkladu, &m_varKodSkladuZdr,
                          &m_varKodCdk, &m_varTypPohybu, &m_varSmerPohybu})
        text->clear();
}

void CRsEvidDokl::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    // An open that fails or finds nothing would otherwise leave the texts of the former result on
    // show.
    ClearVariables();
}

void CRsEvidDokl::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Comes before the end test, so that stepping past the last row blanks the texts instead of
    // leaving those of the last one.
    ClearVariables();
    if (IsEOF())
        return;
    // Each value is read from the result by its name: a list that selects no such column shows nothing.
    const auto plain = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name), true); };
    // An empty column has to be told from the code 0, which is a real entry of the lists, so it is
    // tested as text before it is turned into a number.
    const auto codeText = [&plain](const char* name, const CCodeList& codes) {
        const QString code = plain(name);
        return code.isEmpty() ? QString() : codes.CodeListTextAt(TextToLong(code));
    };
    const QString kind = plain("EvidDokl.KodEvidDokl");
    // A missing kind becomes the pseudo-null because 0 would make the row a receipt.
    const long kindCode = kind.isEmpty() ? kPseudoNullLong : TextToLong(kind);
    // The type code is read against a different list for each kind: the same number has one text
    // on a receipt and may have another on an issue. Other kinds have no list here and leave the
    // text empty.
    if (kindCode == kReceipt)
        m_varKodEvidTypu = codeText("EvidDokl.KodEvidTypu", CKodEvidTypuPri());
    else if (kindCode == kIssue)
        m_varKodEvidTypu = codeText("EvidDokl.KodEvidTypu", CKodEvidTypuVyd());
    m_varKodEvidDokl = codeText("EvidDokl.KodEvidDokl", CKodEvidDokl());
    // Names the three kinds that are stock movements; a handover (2) or a receipt order (5), for
    // example, shows nothing here.
    m_varTypPohybu = kindCode == kReceipt    ? QStringLiteral("Příjem")
                     : kindCode == kIssue    ? QStringLiteral("Výdej")
                     : kindCode == kTransfer ? QStringLiteral("Převod")
                                             : QString();
    // The direction belongs to the item, not to the document, so it appears just in lists that
    // join the items. A transfer's item with Znam 0 shows "Převod" and "z", one with Znam 1 shows
    // "Převod" and "na".
    if (const QString direction = plain("EvidDoklPol.Znam"); !direction.isEmpty())
        m_varSmerPohybu = TextToLong(direction) == 1   ? QStringLiteral("na")
                          : TextToLong(direction) == 0 ? QStringLiteral("z")
                                                       : QString();
    m_varKodDuvodu = codeText("EvidDokl.KodDuvodu", CKodDuvodu());
    m_varKodUkonu = codeText("EvidDokl.KodUkonu", CKodUkonu());
    m_varKodPoz = codeText("EvidDokl.KodPoz", CKodPoz());
    m_varKodSkladu = codeText("EvidDokl.KodSkladu", CKodSkladu());
    m_varKodSkladuZdr = codeText("Sklady.KodSkladu", CKodSkladu());
    m_varKodCdk = codeText("EvidDokl.KodCdk", CKodCdk());
    // The mark rests on the link column alone: a key that is not NULL gives "A", and the file
    // itself is not read.
    if (!plain("EvidDokl.nSoub").isEmpty())
        m_varJeSoub = QStringLiteral("A");
    if (!plain("EvidDokl.nSoub2").isEmpty())
        m_varJeSoub2 = QStringLiteral("A");
    // Fills both quantities from the current row through the references, so it has to follow the
    // clearing above.
    CRsEvidDoklPol::ComposeUnitQuantities(*this, m_varMnoPom, m_varMnoMan);
}

namespace {

// The direction of a new item of a document of the kind.
long ZnamOfKind(long kind)
{
    // A transfer counts as taking stock out, although it also names a second store, and a request
    // counts as bringing stock in, like the orders it leads to.
    switch (kind) {
    case CRsEvidDokl::kReceipt:
    case CRsEvidDokl::kHandover:
    case CRsEvidDokl::kRequest:
    case CRsEvidDokl::kReceiptOrder:
    case CRsEvidDokl::kReceiptIntoStore:
    case CRsEvidDokl::kEntryPermit:
        return 1;
    case CRsEvidDokl::kIssue:
    case CRsEvidDokl::kTransfer:
    case CRsEvidDokl::kDispatchOrder:
    case CRsEvidDokl::kDispatchFromStore:
        return 0;
    // An unknown or unset kind must not fall back to 0, which already means taking stock out.
    default:
        return kPseudoNullLong;
    }
}

} // namespace

long CRsEvidDokl::GetZnam() const
{
    // A direction given by SetZnam wins over the kinds, even in a view of several kinds.
    if (m_nZnam != kPseudoNullLong)
        return m_nZnam;
    // A second entry marks a view of several kinds, which relies on SetKinds filling the array
    // from the front. CRsEvidDoklPoh holds 0, 1 and 3, so its second entry is 1 and no direction
    // follows.
    if (m_nKinds[1] != kPseudoNullLong)
        return kPseudoNullLong;
    // The kind of the class comes before that of the row: CRsEvidDoklVyd gives 0 for its kind 1,
    // while a plain CRsEvidDokl on a row of kind 6 gives 1.
    return ZnamOfKind(m_nKinds[0] != kPseudoNullLong ? m_nKinds[0] : m_nKodEvidDokl);
}

void CRsEvidDokl::SetKinds(std::initializer_list<long> kinds)
{
    // Copies no more kinds than the array holds, so a fourth would be dropped. Entries beyond the
    // given ones keep their value, which is the pseudo-null when a constructor calls this on a new
    // object.
    std::copy_n(kinds.begin(), std::min<size_t>(kinds.size(), std::size(m_nKinds)), m_nKinds);
}

QString CRsEvidDokl::GetBaseFilter() const
{
    // The first entry alone decides whether there is a filter at all, so a kind in a later entry
    // would have no effect while the first is unset.
    if (m_nKinds[0] == kPseudoNullLong)
        return QString();
    QStringList terms;
    for (const long kind : m_nKinds)
        if (kind != kPseudoNullLong)
            terms << GetSourceName() + QStringLiteral(".KodEvidDokl = ") + QString::number(kind);
    // With the source name EvidDokl, the kinds 6 and 8 give (EvidDokl.KodEvidDokl = 6 OR
    // EvidDokl.KodEvidDokl = 8). The brackets keep the OR together when the filter is joined to
    // other conditions by AND; a single kind needs none.
    return terms.size() == 1 ? terms.front() : QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

const QString& CRsEvidDokl::QmtDefaultGroupName()
{
    // TakeQmtDefaultGroup looks the group up by equality with this text, so a change here has to
    // go with a change of the stored group name.
    static const QString name = QStringLiteral("01. PKW - účelové disponibilní - u");
    return name;
}

void CRsEvidDokl::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Puts a new document on entry 0 of these four code lists in place of the pseudo-null the
    // members are declared with.
    m_nKodUkonu = m_nKodPoz = m_nKodSkladu = m_nKodCdk = 0;
    CZyrDateTime today;
    today.SetToday();
    const CZyrDateTime null = CZyrDateTime::NullDate();
    // Just a date that is still NULL takes today; one that already has a value stays. With the
    // tolerance, a difference of 0.2 seconds from the NULL date still counts as NULL, one of a
    // full second does not. The second document date and the start and end of the act are not
    // defaulted here.
    for (CZyrDateTime* date : {&m_DatEvidDokl, &m_Dat1, &m_Dat2, &m_Dat3, &m_Dat4}) {
        // A NULL date read back through a driver may lose or gain a fraction of a second.
        if (std::abs((*date - null).GetTotalSeconds()) < 0.5) {
            *date = today;
            // The column has a NULL mark apart from the member, so setting the date alone would
            // not be enough.
            SetFieldNull(date, false);
        }
    }
    // Without parameters the node cannot be classified, so the row keeps the general defaults set
    // so far and skips those that depend on the node.
    CQelParam* param = QelGetParam();
    if (!param)
        return;
    if (param->IsQmtNode(m_nUzlu))
        TakeQmtDefaultGroup();
    const int designation = param->GetNodeDesignation(m_nUzlu);
    // The kind is taken from m_nKinds and not from the row, so a recordset without a fixed kind
    // gets no person here. In a view of several kinds the first one decides: CRsEvidZukaPrik
    // starts with 5 and is treated as a receipt order.
    if (designation == 5) {
        SetText(m_strCisloJednaci2, UnsetReferenceNumber());
        if (m_nKinds[0] == kRequest || m_nKinds[0] == kReceiptOrder || m_nKinds[0] == kDispatchOrder ||
            m_nKinds[0] == kEntryPermit)
            TakeUserAsManager();
    }
    // Applies to both designations, but just to the two kinds that record store movements;
    // CRsEvidZukaPoh falls under it by its first kind, 6.
    if ((designation == 4 || designation == 5) &&
        (m_nKinds[0] == kReceiptIntoStore || m_nKinds[0] == kDispatchFromStore))
        TakeLastStoreMovementParty();
}

void CRsEvidDokl::TakeQmtDefaultGroup()
{
    // The group is sought within the document's own node, since another node may have one of the
    // same name. If the open fails or nothing is found, the document keeps the group it has.
    CRsEvidInventSkup groups(GetDatabase());
    groups.SetFilter(SqlKeyTerm(QStringLiteral("EvidInventSkup.nUzlu"), QLatin1StringView(" = "), m_nUzlu) +
                     QStringLiteral(" AND EvidInventSkup.NazEvidInventSkup = ") +
                     SqlTextLiteral(QmtDefaultGroupName()));
    if (groups.Open() && !groups.IsEOF())
        m_nEvidInventSkup = groups.m_nEvidInventSkup;
}

void CRsEvidDokl::TakeLastStoreMovementParty()
{
    // The plain class has no fixed kinds and so adds no filter of its own. The condition below
    // names both kinds, which lets a new dispatch take the party of an earlier receipt and the
    // other way round.
    CRsEvidDokl last(GetDatabase());
    last.SetFilter(SqlKeyTerm(QStringLiteral("EvidDokl.nUzlu"), QLatin1StringView(" = "), m_nUzlu) +
                   QStringLiteral(" AND (EvidDokl.KodEvidDokl = 6 OR EvidDokl.KodEvidDokl = 8)"));
    // The last movement is the one with the highest key, whatever its document date says.
    last.SetSort(QStringLiteral("nEvidDokl DESC"));
    if (!last.Open() || last.IsEOF())
        return;
    // Takes over the second party's name, unit, address and person, and empty values as well,
    // which SetText turns into NULL. Its numbers Ico2 and Dic2 and its date are not copied.
    SetText(m_strNazOrg2, last.m_strNazOrg2);
    SetText(m_strNazOrgStrukt2, last.m_strNazOrgStrukt2);
    SetText(m_strUlice2, last.m_strUlice2);
    SetText(m_strMisto2, last.m_strMisto2);
    SetText(m_strPSC2, last.m_strPSC2);
    SetText(m_strNazOsoby2, last.m_strNazOsoby2);
    SetText(m_strIdeOsoby2, last.m_strIdeOsoby2);
    SetText(m_strNazFunkce2, last.m_strNazFunkce2);
    SetText(m_strKodSpoje2, last.m_strKodSpoje2);
}

void CRsEvidDokl::TakeUserAsManager()
{
    const CZyrUser* user = ZyrGetUser();
    if (!user)
        return;
    // The logged-in user is matched by name within the document's node, and that row leads to the
    // person. Nothing is written to the document until the person has been read, so each early
    // return leaves person 3 as it was.
    CRsUziv users(GetDatabase());
    users.InitializeWithoutLookups();
    users.SetFilter(SqlAnd(SqlKeyTerm(QStringLiteral("Uziv.nUzlu"), QLatin1StringView(" = "), m_nUzlu),
                           QStringLiteral("Uziv.NazUziv = ") + SqlTextLiteral(user->GetName())));
    if (!users.Open() || users.IsEOF() || !ZyrIsSetKey(users.m_nOsoby))
        return;
    CRsOsoby person(GetDatabase());
    person.InitializeWithoutLookups();
    person.SetKeyFilter(users.m_nOsoby);
    if (!person.Open() || person.IsEOF())
        return;
    // These calls have to stay ahead of the copying below, which reads the full name, the
    // functions and the contacts they compose.
    person.ComposeFullName();
    person.ComposeFunctions();
    person.ComposeContacts();
    SetText(m_strNazOsoby3, person.m_varJmenoPlne);
    SetText(m_strIdeOsoby3, person.m_strIdeOsoby);
    SetText(m_strNazFunkce3, person.GetFunctionsText());
    SetText(m_strKodSpoje3, person.GetContactLine());
}

QString CRsEvidDokl::NextIdentifier(long kind)
{
    // The series runs within one node and one kind, so two kinds may use the same identifier;
    // DefineUniqueKey includes the kind for that reason. The kind is an argument because a request
    // also takes a number from the series of another kind.
    return AutoIdentifierWithin(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu) +
                                    QStringLiteral(" AND KodEvidDokl = ") + QString::number(kind),
                                QStringLiteral("IdeEvidDokl"), 3);
}

bool CRsEvidDokl::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Comes first because the choice of series and the reference numbers below depend on the kind.
    // Where the recordset has a fixed kind, it replaces the one in the row.
    if (m_nKinds[0] != kPseudoNullLong)
        m_nKodEvidDokl = m_nKinds[0];
    // A row without a kind has no series to be numbered in, yet it may still be saved.
    if (m_nKodEvidDokl == kPseudoNullLong)
        return true;
    // An identifier typed in or given by an earlier save is kept, so saving again does not
    // renumber the document.
    if (m_strIdeEvidDokl.isEmpty())
        SetText(m_strIdeEvidDokl, NextIdentifier(m_nKodEvidDokl));
    if (m_nKodEvidDokl == kRequest && m_strCisloJednaci.isEmpty()) {
        // The request is numbered as the order it leads to, by the state's text.
        const QString state = CKodPoz().CodeListTextAt(m_nKodPoz);
        const long ordered = state == QStringLiteral("Naskladnění")          ? kReceiptOrder
                             : state == QStringLiteral("Povolení ke vstupu") ? kEntryPermit
                                                                             : kPseudoNullLong;
        if (ordered != kPseudoNullLong)
            SetText(m_strCisloJednaci, NextIdentifier(ordered));
    }
    // These copies have to follow the numbering above: on a new document they take the identifier
    // that was given just before. A number already filled in stays.
    if ((m_nKodEvidDokl == kEntryPermit || m_nKodEvidDokl == kDispatchOrder) && m_strCisloJednaci3.isEmpty())
        SetText(m_strCisloJednaci3, m_strIdeEvidDokl);
    if (m_nKodEvidDokl == kReceiptOrder && m_strCisloJednaci.isEmpty())
        SetText(m_strCisloJednaci, m_strIdeEvidDokl);
    return true;
}

void CRsEvidDokl::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    // A new row may not have its kind yet, as BeforeSave sets it later. After SetKind(4) on a
    // plain recordset the row's kind is still the pseudo-null, and the key is then built with 4.
    unique.AddLong(m_nKodEvidDokl == kPseudoNullLong ? &m_nKinds[0] : &m_nKodEvidDokl, QStringLiteral("KodEvidDokl"),
                   true);
    unique.AddText(&m_strIdeEvidDokl, QStringLiteral("IdeEvidDokl"));
    AddUniqueFilter(unique);
}

void CRsEvidDokl::InitForDelete()
{
    CRsBase::InitForDelete();
    // In this mode just the base preparation applies, and neither the texts and files nor the
    // items and persons are added.
    if (IsOmKeyMode())
        return;
    // Marks just the records the document owns. Its stores, inventory groups, event and contract
    // are not touched, since other documents may name them. The pointers are tested because a
    // lookup may not be there.
    for (CRsEvidDoc* text : {m_pEvidDocText.get(), m_pEvidDocPozn.get()})
        if (text)
            text->SetUsed();
    for (CRsSoub* file : {m_pSoub.get(), m_pSoub2.get()})
        if (file)
            file->SetUsed();
    if (!IsDeleteDependants())
        return;
    // Both tables point to the document by nEvidDokl and would otherwise be left with a key that
    // no longer exists, or block the deletion.
    AddDeleteDependant<CRsEvidDoklPol>(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDoklPol_nEvidDokl"));
    AddDeleteDependant<CRsEvidDoklOsoby>(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDoklOsoby_nEvidDokl"));
}

void CRsEvidDokl::ClearParty(int party)
{
    // Any number other than 1 means the second party, here and in the two methods below. The
    // party's person, function, date and place name are not cleared.
    const bool first = party == 1;
    for (QString* text : {first ? &m_strNazOrg1 : &m_strNazOrg2, first ? &m_strUlice1 : &m_strUlice2,
                          first ? &m_strMisto1 : &m_strMisto2, first ? &m_strPSC1 : &m_strPSC2,
                          first ? &m_strIco1 : &m_strIco2, first ? &m_strDic1 : &m_strDic2})
        SetText(*text, QString());
}

void CRsEvidDokl::SetPartyOrg(int party, const CRsOrg& org)
{
    const bool first = party == 1;
    SetText(first ? m_strNazOrg1 : m_strNazOrg2, org.m_strNazOrg);
    SetText(first ? m_strIco1 : m_strIco2, org.m_strIco);
    SetText(first ? m_strDic1 : m_strDic2, org.m_strDic);
    // The address is passed on even when the organisation has none, so that the party does not
    // keep the street and town of the organisation it had before.
    SetPartyAddress(party, org.m_pAdresy);
}

void CRsEvidDokl::SetPartyAddress(int party, const CRsAdresy* address)
{
    const bool first = party == 1;
    // A missing address is written as empty text, which SetText stores as NULL, rather than
    // skipped.
    SetText(first ? m_strUlice1 : m_strUlice2, address ? address->m_strUlice : QString());
    SetText(first ? m_strMisto1 : m_strMisto2, address ? address->m_strMisto : QString());
    SetText(first ? m_strPSC1 : m_strPSC2, address ? address->m_strPSC : QString());
}

void CRsEvidDokl::SetText(QString& member, const QString& text)
{
    member = text;
    // The column is found by the address of the member, so the argument has to be the bound member
    // itself and not a local copy. Clearing the mark for a text that is not empty matters as much
    // as setting it, or a column that was NULL would stay so.
    SetFieldNull(&member, text.isEmpty());
}
