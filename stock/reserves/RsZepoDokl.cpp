/*
 * Binds the documents prepared for the register to table ZepoDokl and derives from them three
 * views that differ only in the send state they filter by. The constructor ties columns to
 * members; while a list is read, OnBeforeOpen and OnRowChanged keep the var members in step with
 * the current row by turning its codes into texts. The state given at construction is used in
 * GetBaseFilter alone. Deletion and export both reach the items, CRsZepoDoklPol, through their
 * nZepoDokl column, and deletion reaches the PDF through the lookup m_pZepoDoc.
 */
#include "stock/reserves/RsZepoDokl.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "product/core/KodEnums.h"
#include "stock/reserves/RsZepoDoc.h"
#include "stock/reserves/RsZepoDoklPol.h"

namespace {

// These values of the KodZepoZasl column go as plain numbers into the filter of the views, so they
// have to match what the rows store.
constexpr long kPripraveno = 1;
constexpr long kNelzeZaslat = 2;
constexpr long kZaslano = 3;

} // namespace

// The pseudo null stands for "no state chosen" and makes GetBaseFilter leave the rows of every
// state in.
CRsZepoDokl::CRsZepoDokl(CZyrDatabase* pDatabase) : CRsZepoDokl(pDatabase, kPseudoNullLong) {}

CRsZepoDokl::CRsZepoDokl(CZyrDatabase* pDatabase, long sendState) : CZyrDynCreate(pDatabase), m_nSendState(sendState)
{
    SetDefaultSQL(QStringLiteral("ZepoDokl"));
    AddKeyColumn(QStringLiteral("nZepoDokl"), &m_nZepoDokl);
    AddGuidColumn(QStringLiteral("gZepoDokl"), &m_gZepoDokl);
    AddColumn(QStringLiteral("KodEvidDokl"), &m_nKodEvidDokl);
    AddColumn(QStringLiteral("IdeEvidDokl"), &m_strIdeEvidDokl);
    AddColumn(QStringLiteral("DatEvidDokl"), &m_DatEvidDokl);
    AddColumn(QStringLiteral("NazOrgPrijem"), &m_strNazOrgPrijem);
    AddColumn(QStringLiteral("IcoOrgPrijem"), &m_strIcoOrgPrijem);
    AddColumn(QStringLiteral("KodUctSkupPrijem"), &m_nKodUctSkupPrijem);
    AddColumn(QStringLiteral("IdeEvidSkladuPrijem"), &m_strIdeEvidSkladuPrijem);
    AddColumn(QStringLiteral("NazOrgVydej"), &m_strNazOrgVydej);
    AddColumn(QStringLiteral("IcoOrgVydej"), &m_strIcoOrgVydej);
    AddColumn(QStringLiteral("KodUctSkupVydej"), &m_nKodUctSkupVydej);
    AddColumn(QStringLiteral("IdeEvidSkladuVydej"), &m_strIdeEvidSkladuVydej);
    AddColumn(QStringLiteral("gEvidDokl"), &m_gEvidDokl);
    AddColumn(QStringLiteral("gUzluEvidDokl"), &m_gUzluEvidDokl);
    AddColumn(QStringLiteral("DatEvidDoklUpd"), &m_DatEvidDoklUpd);
    AddColumn(QStringLiteral("PorZmeny"), &m_nPorZmeny);
    AddColumn(QStringLiteral("KodZepoDokl"), &m_nKodZepoDokl);
    AddColumn(QStringLiteral("gZepoDoklPred"), &m_gZepoDoklPred);
    AddColumn(QStringLiteral("PopDoklZmeny"), &m_strPopDoklZmeny);
    AddColumn(QStringLiteral("nZepoDocPdf"), &m_nZepoDocPdf);
    AddColumn(QStringLiteral("KodZepoZasl"), &m_nKodZepoZasl);
    AddColumn(QStringLiteral("DatZepoZasl"), &m_DatZepoZasl);
    AddColumn(QStringLiteral("PopZepoChyba"), &m_strPopZepoChyba);
    AddColumn(QStringLiteral("IdeSmlouvy"), &m_strIdeSmlouvy);
    AddColumn(QStringLiteral("TypZpravy"), &m_nTypZpravy);
    // Kept in a member because InitForDelete has to mark this lookup as used; CRsZepoDoc sets its
    // own owning policy, so the policy set below for the document does not apply to it.
    m_pZepoDoc = AddLookup(&m_nZepoDocPdf, QStringLiteral("nZepoDocPdf"), std::make_unique<CRsZepoDoc>(pDatabase));
    const struct
    {
        const char* name;
        QString* value;
        const char* source;
    } variables[] = {
        {"varKodUctSkupPrijem", &m_varKodUctSkupPrijem, "ZepoDokl.KodUctSkupPrijem"},
        {"varKodUctSkupVydej", &m_varKodUctSkupVydej, "ZepoDokl.KodUctSkupVydej"},
        {"varKodZepoDokl", &m_varKodZepoDokl, "ZepoDokl.KodZepoDokl"},
        {"varKodZepoZasl", &m_varKodZepoZasl, "ZepoDokl.KodZepoZasl"},
        {"varKodEvidDokl", &m_varKodEvidDokl, "ZepoDokl.KodEvidDokl"},
        {"varJePdf", &m_varJePdf, "ZepoDokl.nZepoDocPdf"},
    };
    // The third text names the column the variable is derived from, the same name that
    // OnRowChanged reads. A new variable needs an entry here, a value in OnRowChanged and a place
    // in ClearVariables, or it keeps the text of an earlier row.
    for (const auto& variable : variables)
        AddVariable(QString::fromLatin1(variable.name), variable.value, QString::fromLatin1(variable.source));
    // InitForDelete adds the items only while this flag is on.
    SetDeleteDependants(true);
    // A document an item names is found, or written, and never belongs to the item.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

// The views hand their state to the protected constructor, so columns, lookups, unique key and
// deletion are the same for them as for the full recordset.
CRsZepoDoklPripraveno::CRsZepoDoklPripraveno(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, kPripraveno) {}

CRsZepoDoklNelzeZaslat::CRsZepoDoklNelzeZaslat(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, kNelzeZaslat) {}

CRsZepoDoklZaslano::CRsZepoDoklZaslano(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, kZaslano) {}

QString CRsZepoDokl::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu doklad pro Zepo odstranit ?");
}

QString CRsZepoDokl::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání Zepo dokladu !\n\n");
}

// The change number goes back to the pseudo null and not to 0, so that "no value" stays distinct
// from a number 0. KodEvidDokl, also a part of the unique key, keeps its value.
void CRsZepoDokl::ClearLookupText()
{
    m_strIdeEvidDokl.clear();
    m_nPorZmeny = kPseudoNullLong;
}

// With state 2, source name ZepoDokl and a base filter F, the result is "F AND
// ZepoDokl.KodZepoZasl = 2".
QString CRsZepoDokl::GetBaseFilter() const
{
    QString filter = CRsBase::GetBaseFilter();
    if (m_nSendState == kPseudoNullLong)
        return filter;
    // With an empty base filter the condition stands alone; a leading AND would break the query.
    if (!filter.isEmpty())
        filter += QStringLiteral(" AND ");
    return filter + GetSourceName() + QStringLiteral(".KodZepoZasl = ") + QString::number(m_nSendState);
}

// The change number is part of the key, so versions of one document stand side by side: the same
// KodEvidDokl and IdeEvidDokl with PorZmeny 1 and 2 are two rows, not a duplicate.
void CRsZepoDokl::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddLong(&m_nKodEvidDokl, QStringLiteral("KodEvidDokl"));
    unique.AddText(&m_strIdeEvidDokl, QStringLiteral("IdeEvidDokl"));
    unique.AddLong(&m_nPorZmeny, QStringLiteral("PorZmeny"));
    AddUniqueFilter(unique);
}

void CRsZepoDokl::UseCustodianNode()
{
    // A repeated call finds the lookup that the first one added, so the node is not joined twice
    // for the same column.
    CZyrRecordset* nodes = FindLookup(QStringLiteral("gUzluEvidDokl"));
    if (!nodes)
        nodes =
            AddTextLookup(&m_gUzluEvidDokl, QStringLiteral("gUzluEvidDokl"), std::make_unique<CRsUzle>(GetDatabase()));
    // Both calls are made for a found lookup as well as for a new one.
    nodes->Initialize();
    nodes->SetUsed();
}

// Also called by CRsZepoDoklPol::InitForDelete on the document of a deleted item, so what is
// prepared here holds for both ways of deleting. In the key mode tested below, neither the PDF nor
// the items are added.
void CRsZepoDokl::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // Stands before the test of the dependants flag: the PDF is the document's own and is included
    // even when the items are left out.
    if (m_pZepoDoc)
        m_pZepoDoc->SetUsed();
    if (!IsDeleteDependants())
        return;
    // The items go as the document's own rows: none of them takes the document along again.
    AddDeleteDependant<CRsZepoDoklPol>(QStringLiteral("nZepoDokl"), QStringLiteral("ZepoDoklZepoDoklPol_nZepoDokl"),
                                       EZyrDependant::Cascade);
}

void CRsZepoDokl::ClearVariables()
{
    for (QString* text : {&m_varKodUctSkupPrijem, &m_varKodUctSkupVydej, &m_varKodZepoDokl, &m_varKodZepoZasl,
                          &m_varKodEvidDokl, &m_varJePdf})
        text->clear();
}

// Texts of the previous result must not survive a reopening that returns no row.
void CRsZepoDokl::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearVariables();
}

// Clearing comes before the EOF test, so that past the last row no texts of that row stay behind.
void CRsZepoDokl::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearVariables();
    if (IsEOF())
        return;
    // Each value comes from the result by its name: a list that fetches no such column shows nothing.
    const auto code = [this](const char* name) {
        // An empty field becomes the pseudo null and not 0, so a missing value is not taken for
        // code 0, while a text "2" gives 2.
        const QString text = GetFieldTextByName(QString::fromLatin1(name), true);
        return text.isEmpty() ? kPseudoNullLong : TextToLong(text);
    };
    // The two KodUctSkup codes show their symbol, the other three codes their code-list text.
    m_varKodUctSkupPrijem = CKodUctSkup::GetSymbol(code("ZepoDokl.KodUctSkupPrijem"));
    m_varKodUctSkupVydej = CKodUctSkup::GetSymbol(code("ZepoDokl.KodUctSkupVydej"));
    m_varKodZepoDokl = CDocumentKindTexts().CodeListTextAt(code("ZepoDokl.KodZepoDokl"));
    m_varKodZepoZasl = CTransferStateTexts().CodeListTextAt(code("ZepoDokl.KodZepoZasl"));
    m_varKodEvidDokl = CKodEvidDokl().CodeListTextAt(code("ZepoDokl.KodEvidDokl"));
    // Only the reference is tested, the PDF itself is not read: a key of 57 gives "A", NULL leaves
    // the text empty.
    if (code("ZepoDokl.nZepoDocPdf") != kPseudoNullLong)
        m_varJePdf = QStringLiteral("A");
}

std::unique_ptr<CZyrRecordsetTransfer> CRsZepoDokl::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsZepoDokl>;
    // Rules and shape keys stay at their defaults. The one addition is the referring table, which
    // finds the items by their nZepoDokl; another table that refers to the document would need its
    // own entry here.
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{},
                                      CRsBaseTransfer::ReferringTables{{.rows = &Transfer::RowsOf<CRsZepoDoklPol>,
                                                                        .column = QStringLiteral("nZepoDokl")}});
}
