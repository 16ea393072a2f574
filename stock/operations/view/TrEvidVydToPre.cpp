/*
 * Adds the items of an existing issue, transfer or receipt to a protocol document, with one class
 * doing the work and a constant variant supplying what differs by kind. DoPrepare asks for the
 * identifier, finds the source document and keeps its key and the takeover flag. Exec relies on
 * both, so it has to follow a DoPrepare that returned true; it fills the header first and then
 * appends the items. For a transfer the takeover flag decides the sides, the store and group, and
 * which items are taken, and these must stay in step.
 */
#include "stock/operations/view/TrEvidVydToPre.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/ui/ZyrUiStrings.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/view/EvidVydToPrePage.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <utility>
#include <vector>

namespace {

const CTrEvidVydToPre::SVariant kFromIssue{
    .sourceKind = CRsEvidDokl::kIssue,
    .pageTemplateId = 8190,
    .label = "Ident. výdeje:",
    .titleId = kStrVyhledatVydej,
    .subtitleId = kStrVyhledejteVydej,
    .requiredCaptionId = kCapIdeVydeje,
    .pickerTemplateId = kTplEvidDoklPolVydList,
    .pickId = kPolozkyZVydejky,
    .successId = kStrVydejPridan,
    .notFound = u"Výdejový doklad ",
    .protocolMissing = u"Převodní doklad nebyl nalezen !",
    .sourceMissing = u"Výdejový doklad nebyl nalezen !",
    .handingSide = 1,
    .transfer = false,
};

// Side 1 hands over just in a plain transfer; when DoPrepare finds a takeover, FillHeader uses
// side 2 instead.
const CTrEvidVydToPre::SVariant kFromTransfer{
    .sourceKind = CRsEvidDokl::kTransfer,
    .pageTemplateId = 8652,
    .label = "Ident. převodu:",
    .titleId = kStrVyhledatPrevod,
    .subtitleId = kStrVyhledejtePrevod,
    .requiredCaptionId = kCapIdePrevodu,
    .pickerTemplateId = kTplEvidDoklPolPodList,
    .pickId = kPolozkyZPrevodky,
    .successId = kStrPrevodPridan,
    .notFound = u"Převodový doklad ",
    .protocolMissing = u"Předávací doklad nebyl nalezen !",
    .sourceMissing = u"Převodový doklad nebyl nalezen !",
    .handingSide = 1,
    .transfer = true,
};

// On a receipt side 2 hands over, so its columns land in side 1 of the protocol and those of side
// 1 in side 2.
const CTrEvidVydToPre::SVariant kFromReceipt{
    .sourceKind = CRsEvidDokl::kReceipt,
    .pageTemplateId = 8186,
    .label = "Ident. příjmu:",
    .titleId = kStrVyhledatPrijem,
    .subtitleId = kStrVyhledejtePrijem,
    .requiredCaptionId = kCapIdePrijmu,
    .pickerTemplateId = kTplEvidDoklPolPriList,
    .pickId = kPolozkyZPrijemky,
    .successId = kStrPrijemPridan,
    .notFound = u"Příjmový doklad ",
    .protocolMissing = u"Převodní doklad nebyl nalezen !",
    .sourceMissing = u"Příjmový doklad nebyl nalezen !",
    .handingSide = 2,
    .transfer = false,
};

long OwnNode()
{
    // Without global parameters the node is 0, and DoPrepare then searches among documents of node
    // 0.
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    return param ? param->GetOwnNode() : 0;
}

// The columns of one side of a document.
struct SSide
{
    // Pointers to members instead of values, so the same description serves to read the source and
    // to write the protocol.
    QString CRsEvidDokl::*org;
    QString CRsEvidDokl::*place;
    QString CRsEvidDokl::*street;
    QString CRsEvidDokl::*psc;
    QString CRsEvidDokl::*person;
    QString CRsEvidDokl::*function;
};

// The index is the side number less one: kSides[0] names the columns ending in 1.
const SSide kSides[] = {
    {&CRsEvidDokl::m_strNazOrg1, &CRsEvidDokl::m_strMisto1, &CRsEvidDokl::m_strUlice1, &CRsEvidDokl::m_strPSC1,
     &CRsEvidDokl::m_strNazOsoby1, &CRsEvidDokl::m_strNazFunkce1},
    {&CRsEvidDokl::m_strNazOrg2, &CRsEvidDokl::m_strMisto2, &CRsEvidDokl::m_strUlice2, &CRsEvidDokl::m_strPSC2,
     &CRsEvidDokl::m_strNazOsoby2, &CRsEvidDokl::m_strNazFunkce2},
};

bool AskWithSheet(CEvidVydToPrePage& page, QObject* callingWindow)
{
    return CEvidVydToPrePage::RunInSheet(page, callingWindow);
}

} // namespace

CTrEvidVydToPre::CTrEvidVydToPre(long protocolKey, QObject* protocolForm, Ask ask)
    : CTrEvidVydToPre(kFromIssue, protocolKey, protocolForm, std::move(ask))
{
}

// An empty ask falls back to the sheet; a caller that passes its own decides how the page gets its
// identifier.
CTrEvidVydToPre::CTrEvidVydToPre(const SVariant& variant, long protocolKey, QObject* protocolForm, Ask ask)
    : CZyrTransaction(protocolForm), m_variant(variant), m_nProtocolKey(protocolKey),
      m_ask(ask ? std::move(ask) : Ask(&AskWithSheet))
{
}

CTrEvidPodToPre::CTrEvidPodToPre(long protocolKey, QObject* protocolForm, Ask ask)
    : CTrEvidVydToPre(kFromTransfer, protocolKey, protocolForm, std::move(ask))
{
}

CTrEvidPriToPre::CTrEvidPriToPre(long protocolKey, QObject* protocolForm, Ask ask)
    : CTrEvidVydToPre(kFromReceipt, protocolKey, protocolForm, std::move(ask))
{
}

// Returns false when the page is not finished, the open fails or no document matches; just the
// last of these shows a message here.
bool CTrEvidVydToPre::DoPrepare()
{
    QString identifier;
    {
        CEvidVydToPrePage page(m_variant);
        if (!m_ask(page, GetCallingWindow()))
            return false;
        identifier = page.GetIdentifier();
    }
    // Only this node's documents of the kind: another kind's identifier is not found.
    CRsEvidDokl source;
    source.InitializeWithoutLookups();
    source.SetKind(m_variant.sourceKind);
    source.SetFilter(SqlKeyTerm(QStringLiteral("EvidDokl.nUzlu"), QLatin1StringView(" = "), OwnNode()) +
                     QStringLiteral(" AND IdeEvidDokl = ") + SqlTextLiteral(identifier));
    if (!source.Open())
        return false;
    if (source.IsEOF()) {
        ShowMessage(QString::fromUtf16(m_variant.notFound) + identifier + QStringLiteral(" nebyl nalezen !"),
                    EZyrMessage::Information);
        return false;
    }
    m_nSourceKey = source.m_nEvidDokl;
    // True for a transfer with m_strJeOchr1 "N" and m_strJeOchr2 "A"; with "A" in both it is
    // false, as it is for issues and receipts whatever their values.
    m_bTakeover =
        m_variant.transfer && source.m_strJeOchr1 != QLatin1String("A") && source.m_strJeOchr2 == QLatin1String("A");
    return true;
}

bool CTrEvidVydToPre::Exec()
{
    FillHeader();
    CopyItems();
    SetResultText(ZyrUiString(m_variant.successId));
    return true;
}

void CTrEvidVydToPre::FillHeader()
{
    CRsEvidDokl protocol(GetDatabase());
    protocol.InitializeWithoutLookups();
    protocol.SetKeyFilter(m_nProtocolKey);
    protocol.OpenOrThrow();
    if (protocol.IsEOF())
        ZyrThrowDbError(QString::fromUtf16(m_variant.protocolMissing));

    CRsEvidDokl source(GetDatabase());
    // Unlike the other recordsets here this one needs its lookups, because the place comes from
    // the building of the store; both are marked as used before the open.
    source.Initialize();
    CRsEvidSklady& store = *source.m_pEvidSklady;
    store.SetUsed();
    store.m_pBudovy->SetUsed();
    source.SetKeyFilter(m_nSourceKey);
    source.OpenOrThrow();
    // Tested ahead of the header check below, so a source that is gone ends the run even when the
    // protocol's header is already filled.
    if (source.IsEOF())
        ZyrThrowDbError(QString::fromUtf16(m_variant.sourceMissing));
    // A protocol with a place has its header already, from an earlier addition or by hand.
    if (!protocol.m_strNazMista.isEmpty())
        return;

    // With handing 1, h is kSides[0] and t is kSides[1]; with handing 2, h is kSides[1] and t is
    // kSides[2 - 2], that is kSides[0]. The two are thus always opposite sides.
    const int handing = m_bTakeover ? 2 : m_variant.handingSide;
    const SSide& h = kSides[handing - 1];
    const SSide& t = kSides[2 - handing];
    protocol.Edit();
    // Store and group follow the takeover flag alone: a receipt also has handing side 2, yet keeps
    // the source's first store and group.
    protocol.m_nEvidSkladu = m_bTakeover ? source.m_nEvidSkladu2 : source.m_nEvidSkladu;
    protocol.m_nEvidInventSkup = m_bTakeover ? source.m_nEvidInventSkup2 : source.m_nEvidInventSkup;
    protocol.m_nUdal = source.m_nUdal;
    protocol.SetText(protocol.m_strIdeDud, source.m_strIdeEvidDokl);
    protocol.SetText(protocol.m_strNazDuvodu, source.m_strNazDuvodu);
    // The place is the building of the source's own store, whichever side the protocol takes.
    const CRsBudovyOrg* building = store.m_pBudovy.get();
    // This is the field the header check above reads. Without a building name it stays empty, and
    // a later addition fills the header again.
    protocol.SetText(protocol.m_strNazMista, building ? building->m_strNazBudovy : QString());
    protocol.SetText(protocol.m_strZkrMista, building ? building->m_strZkrBudovy : QString());
    const auto copySide = [&](const SSide& to, const SSide& from) {
        for (const auto& [target, value] :
             {std::pair{to.org, from.org}, std::pair{to.place, from.place}, std::pair{to.street, from.street},
              std::pair{to.psc, from.psc}, std::pair{to.person, from.person}, std::pair{to.function, from.function}})
            protocol.SetText(protocol.*target, source.*value);
    };
    // The protocol's side 1 is the handing side and its side 2 the taking one, whatever their
    // numbers were in the source.
    copySide(kSides[0], h);
    copySide(kSides[1], t);
    // Persons 3 and 5 are both the taking side's person, person 4 the handing side's; a function
    // is filled here for person 3 alone.
    protocol.SetText(protocol.m_strNazOsoby3, source.*(t.person));
    protocol.SetText(protocol.m_strNazFunkce3, source.*(t.function));
    protocol.SetText(protocol.m_strNazOsoby4, source.*(h.person));
    protocol.SetText(protocol.m_strNazOsoby5, source.*(t.person));
    // A failed save throws, so CopyItems does not run for a protocol whose header was not stored.
    if (!protocol.Update())
        ZyrThrowDbError(QStringLiteral("Doklad se nepodařilo uložit !"));
}

void CTrEvidVydToPre::CopyItems()
{
    struct SItem
    {
        long resource;
        QString quantity;
    };
    // Gathered in full before the first insert, so the recordset reading the source is closed when
    // the one that writes opens.
    std::vector<SItem> sourceItems;
    {
        CRsEvidDoklPol items(GetDatabase());
        items.InitializeWithoutLookups();
        QString filter = SqlKeyTerm(QStringLiteral("nEvidDokl"), QLatin1StringView(" = "), m_nSourceKey);
        // A transfer holds its items on two signs; taking one sign keeps the goods from being
        // added twice. A takeover reads the items with 1, a plain transfer those with 0.
        if (m_variant.transfer)
            filter += QStringLiteral(" AND EvidDoklPol.Znam = ") + QString::number(m_bTakeover ? 1 : 0);
        items.SetFilter(filter);
        // Keeps the protocol's items in the key order of the source's items.
        items.SetSort(QStringLiteral("nEvidDoklPol"));
        items.OpenOrThrow();
        for (; !items.IsEOF(); items.MoveNextRow())
            sourceItems.push_back({items.m_nAnZdroje, items.m_strMno});
    }
    CRsEvidDoklPol item(GetDatabase());
    item.InitializeWithoutLookups();
    item.SetEmptyFilter();
    item.OpenOrThrow();
    // Incoming whatever their direction was, without prices, plan rows or links.
    for (const SItem& sourceItem : sourceItems) {
        item.AddNew();
        item.m_nEvidDokl = m_nProtocolKey;
        // The new item refers to the same resource as the source item; no resource is created
        // here.
        item.m_nAnZdroje = sourceItem.resource;
        item.m_strMno = sourceItem.quantity;
        item.m_nZnam = 1;
        ZyrSaveCopiedRow(item);
    }
}
