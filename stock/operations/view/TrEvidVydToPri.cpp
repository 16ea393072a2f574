/*
 * Turns one stock document into a new one of the opposite kind, issue to receipt or receipt to
 * issue, with a single class driven by a constant direction table. DoPrepare reads the source,
 * lets the user settle the new header values and leaves them in m_new. Exec then writes the header
 * from m_new and the source, and after it the items, which hang on the key the header save yields.
 * Failures in the work are thrown as database errors, so a half-built document is not reported as
 * success.
 */
#include "stock/operations/view/TrEvidVydToPri.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/util/NumberText.h"
#include "framework/util/TextHelpers.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/EvidCounterItem.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/view/EvidVydToPriDialog.h"

#include <QWidget>
#include <utility>
#include <vector>

namespace {

// Held by reference in the transaction, so both tables live at namespace scope and outlast every
// object using them. Here create is true: a missing counter item is made on the way, and the
// user's store and group are taken over.
const CTrEvidVydToPri::SDirection kIssueToReceipt{
    .sourceKind = CRsEvidDokl::kIssue,
    .newKind = CRsEvidDokl::kReceipt,
    .znam = 1,
    .create = true,
    .fromReceipt = false,
    .sourceMissing = u"Nepodařilo se nalézt výdejku, ze které se má vytvořit příjemka !",
    .foreignNode = u"Vytvářet příjemku z výdejky je možné pouze ve vlastním uzlu !",
    .cancelled = u"Vytváření příjemky z výdejky bylo uživatelem zrušeno !",
    .documentWord = u"Příjemka",
    .counterMissing = u"Nepodařilo se získat správný zdroj příjemky pro zdroj prostředku: \n",
};

// With create false a missing counter item is an error reported with counterMissing, and
// fromReceipt pins store and group to the proposal.
const CTrEvidVydToPri::SDirection kReceiptToIssue{
    .sourceKind = CRsEvidDokl::kReceipt,
    .newKind = CRsEvidDokl::kIssue,
    .znam = 0,
    .create = false,
    .fromReceipt = true,
    .sourceMissing = u"Nepodařilo se nalézt příjemku, ze které se má vytvořit výdejka !",
    .foreignNode = u"Vytvářet výdejku z příjemky je možné pouze ve vlastním uzlu !",
    .cancelled = u"Vytváření výdejky z příjemky bylo uživatelem zrušeno !",
    .documentWord = u"Výdejka",
    .counterMissing = u"Nepodařilo se získat správný zdroj výdejky pro zdroj prostředku: \n",
};

// Zero, negative numbers and the pseudo null all count as no key, so a caller can fall back to
// another column with one test.
bool IsKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

// The cast gives null when the calling window is no QWidget, and the dialog then gets a null
// parent.
bool AskWithDialog(bool fromReceipt, const CRsEvidDokl& source, CTrEvidVydToPri::SNewDocument& chosen,
                   QObject* callingWindow)
{
    return CEvidVydToPriDialog::Ask(fromReceipt, source, chosen, qobject_cast<QWidget*>(callingWindow));
}

// The document of the kind with the key, without lookups.
void OpenDocument(CRsEvidDokl& document, long kind, long key)
{
    // Kind and key are both set before the caller opens the row set, so a key that belongs to the
    // other kind ends in IsEOF rather than in a wrong document.
    document.InitializeWithoutLookups();
    document.SetKind(kind);
    document.SetKeyFilter(key);
}

} // namespace

CTrEvidVydToPri::CTrEvidVydToPri(long sourceKey, QObject* callingWindow, Ask ask)
    : CTrEvidVydToPri(kIssueToReceipt, sourceKey, callingWindow, std::move(ask))
{
}

// An empty std::function tests false, so leaving out ask selects the real dialog; a caller can
// pass its own function to answer without a window.
CTrEvidVydToPri::CTrEvidVydToPri(const SDirection& direction, long sourceKey, QObject* callingWindow, Ask ask)
    : CZyrTransaction(callingWindow), m_direction(direction), m_nSourceKey(sourceKey),
      m_ask(ask ? std::move(ask) : Ask(&AskWithDialog))
{
}

CTrEvidPriToVyd::CTrEvidPriToVyd(long sourceKey, QObject* callingWindow, Ask ask)
    : CTrEvidVydToPri(kReceiptToIssue, sourceKey, callingWindow, std::move(ask))
{
}

// Returns false when a row set does not open, and throws for a missing source, a foreign node, a
// cancelled question or a taken identifier. Nothing is written here, so each of these exits leaves
// the data as it was.
bool CTrEvidVydToPri::DoPrepare()
{
    // The command's connection opens with the work: the checks read on the program's.
    CRsEvidDokl source;
    OpenDocument(source, m_direction.sourceKind, m_nSourceKey);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(QString::fromUtf16(m_direction.sourceMissing));
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // Without global parameters the own node counts as 0, so a source of any other node is
    // refused.
    if (source.m_nUzlu != (param ? param->GetOwnNode() : 0))
        ZyrThrowDbError(QString::fromUtf16(m_direction.foreignNode));

    // Starting from a fresh structure keeps values of an earlier run out of the proposal.
    m_new = SNewDocument();
    m_new.m_nEvidSkladu = source.m_nEvidSkladu;
    m_new.m_DatEvidDokl.SetToday();
    m_new.m_nKodDuvodu = source.m_nKodDuvodu;
    // The planned group wins when it is a real key: planned 12 and current 7 propose 12, while
    // planned 0 and current 7 propose 7.
    m_new.m_nEvidInventSkup =
        IsKey(source.m_nEvidInventSkupPln) ? source.m_nEvidInventSkupPln : source.m_nEvidInventSkup;
    // The question works on a copy, so m_new still holds the untouched proposal to restore from
    // below and changes only after a confirmed answer.
    SNewDocument chosen = m_new;
    if (!m_ask(m_direction.fromReceipt, source, chosen, GetCallingWindow()))
        ZyrThrowDbError(QString::fromUtf16(m_direction.cancelled));
    if (m_direction.fromReceipt) {
        // Store and group are not the user's to choose here.
        chosen.m_nEvidSkladu = m_new.m_nEvidSkladu;
        chosen.m_nEvidInventSkup = m_new.m_nEvidInventSkup;
    }
    m_new = chosen;

    // An empty identifier is numbered when the document is saved.
    if (!m_new.m_strIdeEvidDokl.isEmpty()) {
        // The identifier has to be free only within the node and the new kind; a document of the
        // source kind may carry the same one. The text comes from the user, hence SqlTextLiteral
        // instead of plain joining.
        CRsEvidDokl taken;
        taken.InitializeWithoutLookups();
        taken.SetKind(m_direction.newKind);
        taken.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), source.m_nUzlu) +
                        QStringLiteral(" AND IdeEvidDokl = ") + SqlTextLiteral(m_new.m_strIdeEvidDokl));
        if (!taken.Open())
            return false;
        if (!taken.IsEOF())
            ZyrThrowDbError(QString::fromUtf16(m_direction.documentWord) + QStringLiteral(" s identifikátorem '") +
                            ZyrQuotedValue(m_new.m_strIdeEvidDokl) + QStringLiteral("' již existuje !"));
    }
    return true;
}

// The order is fixed: CreateItems stores m_nNewKey in every new item, and CreateHeader is what
// sets it.
bool CTrEvidVydToPri::Exec()
{
    CreateHeader();
    CreateItems();
    return true;
}

void CTrEvidVydToPri::CreateHeader()
{
    // The source is read again on the transaction's own database, because the row set of DoPrepare
    // was local to it. The document may be gone by now, so the missing case is tested again.
    CRsEvidDokl source(GetDatabase());
    OpenDocument(source, m_direction.sourceKind, m_nSourceKey);
    source.OpenOrThrow();
    if (source.IsEOF())
        ZyrThrowDbError(QString::fromUtf16(m_direction.sourceMissing));

    CRsEvidDokl document(GetDatabase());
    document.InitializeWithoutLookups();
    document.SetKind(m_direction.newKind);
    // The row set is opened only to add a row, so no existing document has to be loaded.
    document.SetEmptyFilter();
    document.OpenOrThrow();
    document.AddNew();
    document.SetText(document.m_strIdeEvidDokl, m_new.m_strIdeEvidDokl);
    document.m_nEvidSkladu = m_new.m_nEvidSkladu;
    document.m_nEvidInventSkup = m_new.m_nEvidInventSkup;
    document.SetText(document.m_strIdeDud, m_new.m_strIdeDud);
    document.m_nKodDuvodu = m_new.m_nKodDuvodu;
    document.m_DatEvidDokl = m_new.m_DatEvidDokl;
    // All three dates of the new document get the one date the user chose, not those of the
    // source.
    document.m_Dat1 = m_new.m_DatEvidDokl;
    document.m_Dat2 = m_new.m_DatEvidDokl;

    document.m_nUdal = source.m_nUdal;
    document.m_nSmlouvy = source.m_nSmlouvy;
    // The parties keep their numbers: party 1 of the source is party 1 of the new document.
    QString CRsEvidDokl::*const texts[] = {
        &CRsEvidDokl::m_strNazDuvodu,  &CRsEvidDokl::m_strNazOrg1,    &CRsEvidDokl::m_strNazOsoby1,
        &CRsEvidDokl::m_strNazFunkce1, &CRsEvidDokl::m_strIco1,       &CRsEvidDokl::m_strDic1,
        &CRsEvidDokl::m_strMisto1,     &CRsEvidDokl::m_strUlice1,     &CRsEvidDokl::m_strPSC1,
        &CRsEvidDokl::m_strNazOrg2,    &CRsEvidDokl::m_strNazOsoby2,  &CRsEvidDokl::m_strNazFunkce2,
        &CRsEvidDokl::m_strIco2,       &CRsEvidDokl::m_strDic2,       &CRsEvidDokl::m_strMisto2,
        &CRsEvidDokl::m_strUlice2,     &CRsEvidDokl::m_strPSC2,       &CRsEvidDokl::m_strNazMista,
        &CRsEvidDokl::m_strZkrMista,   &CRsEvidDokl::m_strNazOsoby3,  &CRsEvidDokl::m_strNazFunkce3,
        &CRsEvidDokl::m_strNazOsoby4,  &CRsEvidDokl::m_strNazFunkce4, &CRsEvidDokl::m_strNazOsoby5,
        &CRsEvidDokl::m_strPozn,
    };
    // Pointers to members let one loop copy each text through SetText; a further text column is
    // carried over by adding it to the list above.
    for (QString CRsEvidDokl::*const text : texts)
        document.SetText(document.*text, source.*text);
    ZyrSaveCopiedRow(document);
    // The key is read only after the save, and from here on GetNewKey reports it.
    m_nNewKey = document.GetKey();
}

// Copies the source items in two passes: first all are read into memory, then each is placed on
// its counter item in the new document.
void CTrEvidVydToPri::CreateItems()
{
    struct SItem
    {
        long node;
        long resource;
        QString quantity;
    };
    std::vector<SItem> sourceItems;
    {
        // The block ends the life of this row set before the first item is written, so reading and
        // writing do not overlap on the same table.
        CRsEvidDoklPol items(GetDatabase());
        items.InitializeWithoutLookups();
        items.SetFilter(SqlKeyTerm(QStringLiteral("nEvidDokl"), QLatin1StringView(" = "), m_nSourceKey));
        // Sorting by the item key gives the new items the order of the source.
        items.SetSort(QStringLiteral("nEvidDoklPol"));
        items.OpenOrThrow();
        for (; !items.IsEOF(); items.MoveNextRow())
            sourceItems.push_back({items.m_nUzlu, items.m_nAnZdroje, items.m_strMno});
    }

    // The counter works within the store and group in m_new, the same values the header was saved
    // with.
    CEvidCounterItem counter(
        *this, m_direction.create ? CEvidCounterItem::EDirection::Receipt : CEvidCounterItem::EDirection::Issue,
        m_new.m_nEvidSkladu, m_new.m_nEvidInventSkup);
    for (const SItem& sourceItem : sourceItems) {
        const long resource = counter.FindOrCreateCounterItem(sourceItem.resource, m_direction.create);
        // Zero means no counter item was obtained. The identifier and name in the message are
        // those of the last lookup, so they must be read before the counter is used again.
        if (resource == 0)
            ZyrThrowDbError(QString::fromUtf16(m_direction.counterMissing) + QStringLiteral("Ident. zdroje: '") +
                            counter.GetLastIdentifier() + QStringLiteral("'\nNázev zdroje: '") + counter.GetLastName() +
                            QStringLiteral("' !"));
        CRsEvidDoklPol item(GetDatabase());
        item.InitializeWithoutLookups();
        // The lookup goes to the database for each item, so it also finds items saved earlier in
        // this loop. Two source items of 3 and 2 on one counter item give first a new item of 3,
        // then an edit of it to 5.
        item.SetFilter(
            SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), sourceItem.node) + QStringLiteral(" AND ") +
            SqlKeyTerm(QStringLiteral("nEvidDokl"), QLatin1StringView(" = "), m_nNewKey) + QStringLiteral(" AND ") +
            SqlKeyTerm(QStringLiteral("nAnZdroje"), QLatin1StringView(" = "), resource));
        item.OpenOrThrow();
        if (item.IsEOF()) {
            item.AddNew();
            item.m_nUzlu = sourceItem.node;
            item.m_nEvidDokl = m_nNewKey;
            item.m_strMno = sourceItem.quantity;
            item.m_nZnam = m_direction.znam;
            item.m_nAnZdroje = resource;
        } else {
            item.Edit();
            // Quantities are kept as text, so they are summed with AddNumberText; a plain + on the
            // strings would join 3 and 2 to 32.
            item.m_strMno = AddNumberText(item.m_strMno, sourceItem.quantity, 5);
        }
        ZyrSaveCopiedRow(item);
    }
}
