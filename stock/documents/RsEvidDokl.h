#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"
#include "product/core/QelDatedRecord.h"

#include <initializer_list>

class CRsAdresy;
class CRsEvidDoc;
class CRsEvidInventSkup;
class CRsEvidSklady;
class CRsOrg;
class CRsSmlouvy;
class CRsSoub;
class CRsUdal;

// A stock document (table EvidDokl) of a node: its kind, its two parties with their addresses and
// places, its persons, stores and inventory groups, its posting flags and the start and end of the
// act it records.
class CRsEvidDokl : public CZyrDynCreate<CRsEvidDokl, CRsBase>, public CQelDatedRecord
{
public:
    CZyrDateTime GetRangeStart() const override { return m_DatZac; }
    CZyrDateTime GetRangeEnd() const override { return m_DatKon; }
    bool IsRangeWithTimes() const override { return true; }

    // KodEvidDokl.
    static constexpr long kReceipt = 0;
    static constexpr long kIssue = 1;
    static constexpr long kHandover = 2;
    static constexpr long kTransfer = 3;
    static constexpr long kRequest = 4;
    static constexpr long kReceiptOrder = 5;
    static constexpr long kReceiptIntoStore = 6;
    static constexpr long kDispatchOrder = 7;
    static constexpr long kDispatchFromStore = 8;
    static constexpr long kEntryPermit = 9;

    explicit CRsEvidDokl(CZyrDatabase* pDatabase = nullptr);

    // Party 1 (the first) or 2 (the second): its organisation, address and numbers.
    void ClearParty(int party);
    // The party takes the organisation's name, numbers and address.
    void SetPartyOrg(int party, const CRsOrg& org);
    // The party takes the address's street, place and post code; none empties them.
    void SetPartyAddress(int party, const CRsAdresy* address);
    // A text column takes the text, NULL when it is empty.
    void SetText(QString& member, const QString& text);

    // The direction a new item of the document takes (EvidDoklPol.Znam): the one SetZnam gave;
    // else 1 for the kinds that bring stock in and 0 for those that take it out, by the class's
    // kind or, for a document of no fixed kind, by the row's; the pseudo-null for a view of
    // several kinds.
    virtual long GetZnam() const;
    void SetZnam(long znam) { m_nZnam = znam; }
    // The recordset lists the documents of this kind only.
    void SetKind(long kind) { m_nKinds[0] = kind; }
    // The kind the class fixes (the first of a view of several), the pseudo-null for all kinds.
    long GetKind() const { return m_nKinds[0]; }
    // The kinds the recordset lists: none set lists all.
    QString GetBaseFilter() const override;
    // The name of the inventory group a new document of a QMT node takes.
    static const QString& QmtDefaultGroupName();
    // Whether the items of such documents bring their own accounting items and means rows, which
    // go when the item goes.
    virtual bool OwnsItemResources() const { return false; }
    // The reasons of internal moves (other, service, between stores, an erroneous document), which
    // the movement sums leave out.
    static bool IsTechnicalReason(long reason);
    // The condition that leaves documents of those reasons out.
    static QString GetNonTechnicalReasonFilter();
    // The reference number of the state organisational unit a new document of a ZUKA manager node
    // starts with.
    static const QString& UnsetReferenceNumber();

    // The identifier a save gives the row when it has none: the next of its node's series of its kind.
    QString ProposeIdentifier() { return NextIdentifier(m_nKodEvidDokl); }
    // A new row numbered, and its reference number filled, as its save does, without saving it: what a
    // document derived from another takes over.
    bool NumberNewRow() { return BeforeSave(); }
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // A document found again by its lookup is matched by its identifier, not by the old one.
    void ClearLookupText() override;
    // Whether an export by key takes the document's items and persons along.
    void SetMemoItems(bool flag) { m_bMemoItems = flag; }
    bool IsMemoItems() const { return m_bMemoItems; }

    long m_nEvidDokl = 0;
    QString m_gEvidDokl;
    long m_nEvidSkladu = 0;
    long m_nEvidSkladu2 = 0;
    long m_nEvidInventSkup = 0;
    long m_nEvidInventSkup2 = 0;
    long m_nEvidInventSkupPln = kPseudoNullLong;
    long m_nUdal = kPseudoNullLong;
    // The document kind, 0 to 9 (the constants above).
    long m_nKodEvidDokl = kPseudoNullLong;
    long m_nKodEvidTypu = kPseudoNullLong;
    QString m_strIdeEvidDokl;
    CZyrDateTime m_DatEvidDokl;
    QString m_strIdeEvidDokl2;
    CZyrDateTime m_DatEvidDokl2;
    QString m_strIdeDud;
    QString m_strJeStavAkt;
    long m_nKodDuvodu = kPseudoNullLong;
    QString m_strNazDuvodu;
    QString m_strNazOrg1;
    QString m_strNazOsoby1;
    QString m_strNazFunkce1;
    CZyrDateTime m_Dat1;
    QString m_strIco1;
    QString m_strDic1;
    QString m_strMisto1;
    QString m_strUlice1;
    QString m_strPSC1;
    QString m_strNazOrg2;
    QString m_strNazOsoby2;
    QString m_strNazFunkce2;
    CZyrDateTime m_Dat2;
    QString m_strIco2;
    QString m_strDic2;
    QString m_strMisto2;
    QString m_strUlice2;
    QString m_strPSC2;
    QString m_strNazMista;
    QString m_strZkrMista;
    QString m_strZkrMista2;
    QString m_strNazOsoby3;
    QString m_strNazFunkce3;
    CZyrDateTime m_Dat3;
    QString m_strNazOsoby4;
    QString m_strNazFunkce4;
    CZyrDateTime m_Dat4;
    QString m_strNazOsoby5;
    QString m_strPozn;
    long m_nEvidDocText = kPseudoNullLong;
    long m_nEvidDocPozn = kPseudoNullLong;
    long m_nSoub = kPseudoNullLong;
    long m_nSoub2 = kPseudoNullLong;
    long m_nSmlouvy = kPseudoNullLong;
    QString m_strCisloJednaci;
    QString m_strJeOchr1;
    QString m_strJeOchr2;
    long m_nKodUkonu = kPseudoNullLong;
    long m_nKodPoz = kPseudoNullLong;
    long m_nKodSkladu = kPseudoNullLong;
    long m_nKodCdk = kPseudoNullLong;
    QString m_strCisloJednaci2;
    QString m_strCisloJednaci3;
    QString m_strCisloSetu;
    QString m_strNazOrgStrukt1;
    QString m_strNazOrgStrukt2;
    QString m_strIdeOsoby2;
    QString m_strIdeOsoby3;
    QString m_strKodSpoje2;
    QString m_strKodSpoje3;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;
    QString m_strGidUzlu;
    QString m_strJeZasl;
    QString m_strNazNst;
    QString m_strNazOrg6;
    QString m_strIdeOsoby6;
    QString m_strNazOsoby6;
    QString m_strNazFunkce6;
    QString m_strIco6;
    QString m_strNazOrg7;
    QString m_strNazOsoby7;
    QString m_strNazFunkce7;
    QString m_strNazMista2;

    // Shown beside the document: the texts of its codes, whether its files are there, the quantity
    // of an item in the means' auxiliary and handling units and the movement's kind and direction.
    QString m_varKodEvidTypu;
    QString m_varKodEvidDokl;
    QString m_varKodDuvodu;
    QString m_varJeSoub;
    QString m_varJeSoub2;
    QString m_varMnoPom;
    QString m_varMnoMan;
    QString m_varKodUkonu;
    QString m_varKodPoz;
    QString m_varKodSkladu;
    QString m_varKodSkladuZdr;
    QString m_varKodCdk;
    QString m_varTypPohybu;
    QString m_varSmerPohybu;

    // The document's store, and a transfer's second store under the alias EvidSklady2: a store is
    // not deleted while a document names it.
    CZyrLookup<CRsEvidSklady> m_pEvidSklady;
    CZyrLookup<CRsEvidSklady> m_pEvidSklady2;
    // The inventory groups of the two sides and of the plan the document was made from.
    CZyrLookup<CRsEvidInventSkup> m_pEvidInventSkup;
    CZyrLookup<CRsEvidInventSkup> m_pEvidInventSkup2;
    CZyrLookup<CRsEvidInventSkup> m_pEvidInventSkupPln;
    CZyrLookup<CRsUdal> m_pUdal;
    // The stored texts and files the document owns.
    CZyrLookup<CRsEvidDoc> m_pEvidDocText;
    CZyrLookup<CRsEvidDoc> m_pEvidDocPozn;
    CZyrLookup<CRsSoub> m_pSoub;
    CZyrLookup<CRsSoub> m_pSoub2;
    CZyrLookup<CRsSmlouvy> m_pSmlouvy;

    // The items and persons go with the document, and its texts and files; the items of a document
    // owning their accounting items take those along where nothing else uses them.
    void InitForDelete() override;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void SetDefaultValues() override;
    // Numbers a new document in its node's series of its kind.
    bool BeforeSave() override;
    // Node, kind and identifier.
    void DefineUniqueKey() override;
    // The kinds a class of documents fixes, one to three.
    void SetKinds(std::initializer_list<long> kinds);

private:
    // The next identifier of the node's documents of the kind.
    QString NextIdentifier(long kind);
    void TakeQmtDefaultGroup();
    void TakeLastStoreMovementParty();
    // Person 3 is the logged-in user's person.
    void TakeUserAsManager();
    void ClearVariables();

    long m_nKinds[3] = {kPseudoNullLong, kPseudoNullLong, kPseudoNullLong};
    long m_nZnam = kPseudoNullLong;
    bool m_bMemoItems = true;
};

// The documents of one kind: a new document takes the kind, and the document's store is joined.
template <class Derived, long Kind> class CRsEvidDoklOfKind : public CZyrDynCreate<Derived, CRsEvidDokl>
{
public:
    explicit CRsEvidDoklOfKind(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate<Derived, CRsEvidDokl>(pDatabase)
    {
        this->SetKinds({Kind});
        this->m_nKodEvidDokl = Kind;
    }

protected:
    void SetDefaultValues() override
    {
        CRsEvidDokl::SetDefaultValues();
        this->m_nKodEvidDokl = Kind;
    }
};

// Receipts.
class CRsEvidDoklPri : public CRsEvidDoklOfKind<CRsEvidDoklPri, CRsEvidDokl::kReceipt>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
};

// Issues.
class CRsEvidDoklVyd : public CRsEvidDoklOfKind<CRsEvidDoklVyd, CRsEvidDokl::kIssue>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
};

// Handover protocols.
class CRsEvidDoklPre : public CRsEvidDoklOfKind<CRsEvidDoklPre, CRsEvidDokl::kHandover>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
};

// Transfers from one store to another.
class CRsEvidDoklPod : public CRsEvidDoklOfKind<CRsEvidDoklPod, CRsEvidDokl::kTransfer>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
};

// Requests of a state organisational unit, receipt orders and receipts into the store: their items
// name accounting items made for them.
class CRsEvidZukaPoz : public CRsEvidDoklOfKind<CRsEvidZukaPoz, CRsEvidDokl::kRequest>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
    bool OwnsItemResources() const override { return true; }
};

class CRsEvidZukaNprik : public CRsEvidDoklOfKind<CRsEvidZukaNprik, CRsEvidDokl::kReceiptOrder>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
    bool OwnsItemResources() const override { return true; }
};

class CRsEvidZukaNaskl : public CRsEvidDoklOfKind<CRsEvidZukaNaskl, CRsEvidDokl::kReceiptIntoStore>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
    bool OwnsItemResources() const override { return true; }
};

// Dispatch orders, dispatches from the store and entry permits.
class CRsEvidZukaVprik : public CRsEvidDoklOfKind<CRsEvidZukaVprik, CRsEvidDokl::kDispatchOrder>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
};

class CRsEvidZukaVyskl : public CRsEvidDoklOfKind<CRsEvidZukaVyskl, CRsEvidDokl::kDispatchFromStore>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
};

class CRsEvidZukaPvst : public CRsEvidDoklOfKind<CRsEvidZukaPvst, CRsEvidDokl::kEntryPermit>
{
public:
    using CRsEvidDoklOfKind::CRsEvidDoklOfKind;
};

// The views of several kinds: they give a new item no direction of their own.
template <class Derived, long... Kinds> class CRsEvidDoklOfKinds : public CZyrDynCreate<Derived, CRsEvidDokl>
{
public:
    explicit CRsEvidDoklOfKinds(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate<Derived, CRsEvidDokl>(pDatabase)
    {
        this->SetKinds({Kinds...});
    }
};

// The stock movements: receipts, issues and transfers.
class CRsEvidDoklPoh
    : public CRsEvidDoklOfKinds<CRsEvidDoklPoh, CRsEvidDokl::kReceipt, CRsEvidDokl::kIssue, CRsEvidDokl::kTransfer>
{
public:
    using CRsEvidDoklOfKinds::CRsEvidDoklOfKinds;
};

// The store movements of logistics: receipts into and dispatches from the store.
class CRsEvidZukaPoh
    : public CRsEvidDoklOfKinds<CRsEvidZukaPoh, CRsEvidDokl::kReceiptIntoStore, CRsEvidDokl::kDispatchFromStore>
{
public:
    using CRsEvidDoklOfKinds::CRsEvidDoklOfKinds;
};

// The orders of logistics: receipt and dispatch orders and entry permits.
class CRsEvidZukaPrik : public CRsEvidDoklOfKinds<CRsEvidZukaPrik, CRsEvidDokl::kReceiptOrder,
                                                  CRsEvidDokl::kDispatchOrder, CRsEvidDokl::kEntryPermit>
{
public:
    using CRsEvidDoklOfKinds::CRsEvidDoklOfKinds;
};
