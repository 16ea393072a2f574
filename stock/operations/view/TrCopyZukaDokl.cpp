/*
 * Turns one stock document into a new one of another kind, in two phases that share state through
 * members. DoPrepare reads the source on the program's connection, proposes a number taken from a
 * scratch row of the new kind and checks what the user typed. Exec reads the source again on the
 * transaction's connection, starts the new row from it in the same recordset, and then copies
 * persons and items under the new key. Exec depends on the identifier, source kind and node
 * numbers that DoPrepare left behind, so it has to run second. Items of another node's document
 * end up on accounting items of the own node.
 */
#include "stock/operations/view/TrCopyZukaDokl.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/util/TextHelpers.h"
#include "product/core/RsDoc.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/view/EvidZukaCopyDialog.h"

#include <QWidget>
#include <utility>
#include <vector>

namespace {

// Zero, negative values and the pseudo-null all count as "no key".
bool IsKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

bool AskWithDialog(int maxLength, QString& newIdentifier, QObject* callingWindow)
{
    return CEvidZukaCopyDialog::Ask(maxLength, newIdentifier, qobject_cast<QWidget*>(callingWindow));
}

QString KeyTerm(const char* column, long key)
{
    return SqlKeyTerm(QLatin1String(column), QLatin1StringView(" = "), key);
}

// The keys of the rows of the filter, in the sort's order, so that each row is copied from a
// recordset of its own.
template <class Rows, class Key> std::vector<long> KeysOf(Rows& rows, const QString& filter, const char* sort, Key key)
{
    rows.SetFilter(filter);
    rows.SetSort(QLatin1String(sort));
    rows.OpenOrThrow();
    std::vector<long> keys;
    for (; !rows.IsEOF(); rows.MoveNextRow())
        keys.push_back(rows.*key);
    // Closed before the caller writes anything: the list of keys is fixed by then, so rows added
    // to the same table during the copy cannot extend the loop.
    rows.Close();
    return keys;
}

// Opens the recordset at the key for a copy; false when the row is gone.
bool OpenAt(CZyrRecordset& rows, long key)
{
    // On true the recordset stays open on the row, ready for AddNew and LoadCopiedValues; closing
    // it is up to the caller.
    rows.SetKeyFilter(key);
    rows.OpenOrThrow();
    return !rows.IsEOF();
}

} // namespace

// An empty ask selects the built-in dialog. The kind is not checked here; an unsupported one fails
// when the target recordset is first created, in DoPrepare.
CTrCopyZukaDokl::CTrCopyZukaDokl(long sourceKey, long newKind, QObject* callingWindow, Ask ask)
    : CZyrTransaction(callingWindow), m_nSourceKey(sourceKey), m_nNewKind(newKind),
      m_ask(ask ? std::move(ask) : Ask(&AskWithDialog))
{
}

CTrCopyZukaDokl::~CTrCopyZukaDokl()
{
    ReleaseTargetRecordset();
}

std::unique_ptr<CRsEvidDokl> CTrCopyZukaDokl::CreateTargetRecordset(CZyrDatabase* database) const
{
    // The later steps take the proposed number, the defaults of a fresh row and the item direction
    // from this object through the base class, so the kind is decided in this one place.
    switch (m_nNewKind) {
    case CRsEvidDokl::kReceiptOrder:
        return std::make_unique<CRsEvidZukaNprik>(database);
    case CRsEvidDokl::kReceiptIntoStore:
        return std::make_unique<CRsEvidZukaNaskl>(database);
    case CRsEvidDokl::kDispatchOrder:
        return std::make_unique<CRsEvidZukaVprik>(database);
    case CRsEvidDokl::kDispatchFromStore:
        return std::make_unique<CRsEvidZukaVyskl>(database);
    case CRsEvidDokl::kEntryPermit:
        return std::make_unique<CRsEvidZukaPvst>(database);
    default:
        // Kinds without a case end here, so a request can be the source of a copy but not its
        // result.
        ZyrThrowDbError(QStringLiteral("Typ dokladu '") + QString::number(m_nNewKind) +
                        QStringLiteral("', který se vytváří, není podporován!"));
    }
}

// With no target this only resets an empty pointer, so StartTargetRow and the destructor call it
// unconditionally.
void CTrCopyZukaDokl::ReleaseTargetRecordset()
{
    if (m_pTarget && m_pTarget->IsOpen())
        m_pTarget->Close();
    m_pTarget.reset();
}

// Runs twice: from DoPrepare with a null database and from Exec with the transaction's one, each
// time replacing the previous target. The target row is never saved; it only supplies values for
// the question and for the real copy.
bool CTrCopyZukaDokl::StartTargetRow(CZyrDatabase* database)
{
    ReleaseTargetRecordset();
    m_pTarget = CreateTargetRecordset(database);
    m_pTarget->InitializeWithoutLookups();
    m_pTarget->SetEmptyFilter();
    if (!m_pTarget->Open())
        return false;
    m_pTarget->AddNew();
    return true;
}

bool CTrCopyZukaDokl::DoPrepare()
{
    // The command's connection opens with the work: the checks read on the program's.
    CRsEvidDokl source;
    source.InitializeWithoutLookups();
    source.SetKeyFilter(m_nSourceKey);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt doklad, ze kterého je nový doklad vytvářen!"));
    m_strSourceIdentifier = source.m_strIdeEvidDokl;
    m_nSourceKind = source.m_nKodEvidDokl;
    m_nSourceNode = source.m_nUzlu;
    // The width of the identifier column becomes the length limit of the question.
    const int maxLength = source.GetFieldPrecisionByName(QStringLiteral("IdeEvidDokl"));
    // Closed because the same recordset serves again below for the search for a duplicate.
    source.Close();

    if (!StartTargetRow(nullptr))
        return false;
    m_pTarget->NumberNewRow();
    m_strNewIdentifier = m_pTarget->m_strIdeEvidDokl;

    // Without global parameters the own node is 0. Exec uses the stored value too, when it decides
    // whose accounting items the copy may use.
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    m_nOwnNode = param ? param->GetOwnNode() : 0;
    // A refusal is raised as an error with its own message, not returned as a quiet false.
    if (!m_ask(maxLength, m_strNewIdentifier, GetCallingWindow()))
        ZyrThrowDbError(QStringLiteral("Vytváření dokladu bylo zrušeno !"));

    // An identifier must be unique only within the own node and the new kind: "A1" on a document
    // of another kind or another node does not collide.
    source.SetFilter(SqlAnd(SqlAnd(KeyTerm("nUzlu", m_nOwnNode), KeyTerm("KodEvidDokl", m_nNewKind)),
                            QStringLiteral("IdeEvidDokl = ") + SqlTextLiteral(m_strNewIdentifier)));
    if (!source.Open())
        return false;
    if (!source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Doklad s identifikátorem '") + ZyrQuotedValue(m_strNewIdentifier) +
                        QStringLiteral("' již existuje !"));
    return true;
}

bool CTrCopyZukaDokl::Exec()
{
    // Read afresh, as this is another connection and the document may have been deleted while the
    // question was open.
    CRsEvidDokl document(GetDatabase());
    document.InitializeWithoutLookups();
    document.SetKeyFilter(m_nSourceKey);
    document.OpenOrThrow();
    if (document.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt doklad, který se má kopírovat!"));

    if (!StartTargetRow(GetDatabase()))
        return false;
    CRsEvidDokl& target = *m_pTarget;
    // The new row's person 3 is the user; it replaces the source's only when it names someone.
    const QString person3 = target.m_strNazOsoby3;
    const QString person3Id = target.m_strIdeOsoby3;
    const QString function3 = target.m_strNazFunkce3;
    const QString contact3 = target.m_strKodSpoje3;
    // The references depend on the source. A request "P7" gives the copy "P7" as its second
    // identifier. An order instead hands on the second identifier and date it already carries, so
    // the reference to the earlier document survives the next step; a receipt order also puts its
    // own identifier into m_strCisloJednaci. For other kinds the target keeps the values of a
    // fresh row.
    if (m_nSourceKind == CRsEvidDokl::kRequest) {
        target.m_strIdeEvidDokl2 = document.m_strIdeEvidDokl;
    } else if (m_nSourceKind == CRsEvidDokl::kReceiptOrder || m_nSourceKind == CRsEvidDokl::kDispatchOrder) {
        target.m_strIdeEvidDokl2 = document.m_strIdeEvidDokl2;
        target.m_DatEvidDokl2 = document.m_DatEvidDokl2;
        if (m_nSourceKind == CRsEvidDokl::kReceiptOrder)
            target.m_strCisloJednaci = document.m_strIdeEvidDokl;
        target.m_strCisloJednaci2 = document.m_strCisloJednaci2;
        target.m_strCisloJednaci3 = document.m_strCisloJednaci3;
        target.m_strCisloSetu = document.m_strCisloSetu;
    }
    target.NumberNewRow();

    // A missing text, or a text key that names no row, gives NULL in the copy.
    CRsEvidDoc texts(GetDatabase());
    const auto copyText = [&texts](long key) { return IsKey(key) ? texts.DuplicateRow(key) : kPseudoNullLong; };
    // Both texts are duplicated while the recordset still stands on the source row, so that source
    // and copy do not share a text row.
    const long text = copyText(document.m_nEvidDocText);
    const long note = copyText(document.m_nEvidDocPozn);

    // The order matters: a new row is started, the source's values are loaded into it, and its
    // identity is reset so that it is saved as a row of its own. The assignments below must come
    // after the load, or the copied values would overwrite them.
    document.AddNew();
    document.LoadCopiedValues(false);
    document.ResetIdentity();
    document.m_nKodEvidDokl = target.m_nKodEvidDokl;
    document.m_strIdeEvidDokl = m_strNewIdentifier;
    document.m_nEvidDocText = text;
    document.m_nEvidDocPozn = note;
    // These two are emptied so that the copy takes over neither the source's m_nSoub key nor its
    // m_strJeStavAkt.
    document.m_nSoub = kPseudoNullLong;
    document.m_strJeStavAkt.clear();
    CZyrDateTime today;
    today.SetToday();
    document.m_DatEvidDokl = today;
    // Taken from the target whatever the source kind is, so where no branch above filled a field,
    // the source's value gives way to that of a fresh row.
    document.m_strIdeEvidDokl2 = target.m_strIdeEvidDokl2;
    document.m_DatEvidDokl2 = target.m_DatEvidDokl2;
    document.m_strCisloJednaci = target.m_strCisloJednaci;
    document.m_strCisloJednaci2 = target.m_strCisloJednaci2;
    document.m_strCisloJednaci3 = target.m_strCisloJednaci3;
    document.m_strCisloSetu = target.m_strCisloSetu;
    // The four fields move together; a name or an identifier alone is enough to replace the
    // source's person.
    if (!person3.isEmpty() || !person3Id.isEmpty()) {
        document.m_strNazOsoby3 = person3;
        document.m_strIdeOsoby3 = person3Id;
        document.m_strNazFunkce3 = function3;
        document.m_strKodSpoje3 = contact3;
    }
    ZyrSaveCopiedRow(document);
    // The persons and items below are attached to this key, so the document has to be saved first.
    m_nNewKey = document.GetKey();
    document.Close();

    CopyPersons();
    if (m_nNewKind != CRsEvidDokl::kEntryPermit)
        CopyItems();
    return true;
}

void CTrCopyZukaDokl::CopyPersons()
{
    CRsEvidDoklOsoby persons(GetDatabase());
    persons.InitializeWithoutLookups();
    for (const long key :
         KeysOf(persons, KeyTerm("nEvidDokl", m_nSourceKey), "nEvidDoklOsoby", &CRsEvidDoklOsoby::m_nEvidDoklOsoby)) {
        CRsEvidDoklOsoby person(GetDatabase());
        person.InitializeWithoutLookups();
        // A person deleted since the keys were listed is left out without failing the copy.
        if (!OpenAt(person, key))
            continue;
        person.AddNew();
        person.LoadCopiedValues(false);
        person.ResetIdentity();
        person.m_nEvidDokl = m_nNewKey;
        ZyrSaveCopiedRow(person);
        person.Close();
    }
}

void CTrCopyZukaDokl::CopyItems()
{
    // All copied items take the direction of the new kind, not that of their source items.
    const long direction = m_pTarget->GetZnam();
    CRsEvidDoklPol items(GetDatabase());
    items.InitializeWithoutLookups();
    for (const long key :
         KeysOf(items, KeyTerm("nEvidDokl", m_nSourceKey), "nEvidDoklPol", &CRsEvidDoklPol::m_nEvidDoklPol)) {
        CRsEvidDoklPol item(GetDatabase());
        // Of the lookups only the accounting item is kept: GetItemAccountingItem needs its key and
        // identifier.
        item.Initialize();
        item.m_pAnZdroje->SetUsed();
        item.RemoveUnusedLookups();
        if (!OpenAt(item, key))
            continue;
        // Resolved before AddNew, while the lookup still belongs to the source item.
        const long accounting = GetItemAccountingItem(*item.m_pAnZdroje);
        item.AddNew();
        item.LoadCopiedValues(false);
        item.ResetIdentity();
        item.m_nEvidDokl = m_nNewKey;
        item.m_nAnZdroje = accounting;
        item.m_nZnam = direction;
        ZyrSaveCopiedRow(item);
        item.Close();
    }
}

void CTrCopyZukaDokl::OpenOwnAccountingItems(CRsAnZdroje& accounting, const QString& identifier)
{
    accounting.SetFilter(KeyTerm("nUzlu", m_nOwnNode));
    accounting.AddFilter(KeyTerm("KodTypu", CRsAnZdroje::kMeans));
    accounting.AddFilter(QStringLiteral("IdeAnZdroje = ") + SqlTextLiteral(identifier));
    accounting.OpenOrThrow();
}

// Within the own node the copy keeps the source's accounting item. For a document of another node,
// the item with the same identifier is looked up here: if "Z-15" exists in the own node under key
// 77, 77 is returned; if not, the item is copied and the copy's key returned.
long CTrCopyZukaDokl::GetItemAccountingItem(const CRsAnZdroje& accounting)
{
    const bool order = m_nSourceKind == CRsEvidDokl::kReceiptOrder || m_nSourceKind == CRsEvidDokl::kDispatchOrder;
    if (m_nSourceNode == m_nOwnNode) {
        if (!order)
            return accounting.m_nAnZdroje;
        CRsAnZdrojeProstr own(GetDatabase());
        own.InitializeWithoutLookups();
        OpenOwnAccountingItems(own, accounting.m_strIdeAnZdroje);
        // On the way from an order, an accounting item whose m_strIdeAnZdrojePoz is still empty
        // gets its own identifier there. A filled one is left alone, and the returned key is the
        // same either way.
        if (!own.IsEOF() && own.m_strIdeAnZdrojePoz.isEmpty()) {
            own.Edit();
            own.m_strIdeAnZdrojePoz = own.m_strIdeAnZdroje;
            if (!own.Update())
                ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit zdroj '") + ZyrQuotedValue(own.m_strIdeAnZdroje) +
                                QStringLiteral("' !"));
        }
        return accounting.m_nAnZdroje;
    }
    CRsAnZdrojeProstr own(GetDatabase());
    own.InitializeWithoutLookups();
    OpenOwnAccountingItems(own, accounting.m_strIdeAnZdroje);
    if (!own.IsEOF() && IsKey(own.m_nAnZdroje))
        return own.m_nAnZdroje;
    own.Close();
    return CopyAccountingItem(accounting.m_nAnZdroje);
}

long CTrCopyZukaDokl::CopyAccountingItem(long sourceKey)
{
    CRsAnZdroje resource(GetDatabase(), false);
    // A missing accounting item stops the copy here, unlike a missing person or item, because the
    // new document item would have nothing to refer to.
    if (!OpenAt(resource, sourceKey))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt zdroj, který se má kopírovat!"));
    const long description = CRsDoc::WriteCopyOf(GetDatabase(), resource.m_nDocPopAnZdroje);
    resource.AddNew();
    resource.LoadCopiedValues(false);
    resource.ResetIdentity();
    resource.m_nDocPopAnZdroje = description;
    // The quantities describe the source node's stock, so the copy starts from zero; they are text
    // fields, hence the "0".
    for (QString* quantity :
         {&resource.m_strMnoStav, &resource.m_strMnoStavPoz, &resource.m_strMnoDod, &resource.m_strMnoDodPoz,
          &resource.m_strMnoDodSml, &resource.m_strMnoUct, &resource.m_strMnoDokl})
        *quantity = QStringLiteral("0");
    ZyrSaveCopiedRow(resource);
    const long newKey = resource.GetKey();
    resource.Close();

    CRsAnZdrojePar parameters(GetDatabase());
    parameters.InitializeWithoutLookups();
    for (const long key :
         KeysOf(parameters, KeyTerm("nAnZdroje", sourceKey), "nAnZdrojePar", &CRsAnZdrojePar::m_nAnZdrojePar)) {
        CRsAnZdrojePar parameter(GetDatabase());
        parameter.InitializeWithoutLookups();
        if (!OpenAt(parameter, key))
            continue;
        parameter.AddNew();
        parameter.LoadCopiedValues(false);
        parameter.ResetIdentity();
        // Each parameter is attached to the copied accounting item; the source keeps its own rows.
        parameter.m_nAnZdroje = newKey;
        ZyrSaveCopiedRow(parameter);
        parameter.Close();
    }
    return newKey;
}
