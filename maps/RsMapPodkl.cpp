/*
 * Binds the columns of MapPodkl, names a profile's coordinate system for display and ties the
 * profile to the three tables that refer to it. The display name is computed from the code and is
 * refreshed both when the row changes and when fields are calculated. On saving, an empty
 * identifier is filled with the next one of the node. MapLayerCodeOfRow offers the same choice
 * between column text and member for other recordsets.
 */
#include "maps/RsMapPodkl.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"
#include "product/core/KodEnums.h"

namespace {

constexpr long kSjtsk = 0;
constexpr int kIdentifierDigits = 3;

} // namespace

CRsMapPodkl::CRsMapPodkl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapPodkl"));
    AddKeyColumn(QStringLiteral("nMapPodkl"), &m_nMapPodkl);
    AddGuidColumn(QStringLiteral("gMapPodkl"), &m_gMapPodkl);
    AddColumn(QStringLiteral("KodSourPodkl"), &m_nKodSourPodkl);
    AddColumn(QStringLiteral("NazMapPodkl"), &m_strNazMapPodkl);
    AddColumn(QStringLiteral("IdeMapPodkl"), &m_strIdeMapPodkl);
    // Identifiers are numbered per node, so equal ones in two nodes can belong to different
    // profiles; the rule on them takes no part in matching imported rows.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeMapPodkl"), {}, EZyrImportMatch::Never);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazMapPodkl"));
    SetIdentifierColumn(QStringLiteral("IdeMapPodkl"));
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("CasMapObnov"), &m_nCasMapObnov);
    AddColumn(QStringLiteral("JeZLokal"), &m_strJeZLokal);
    AddVariable(QStringLiteral("varNazSourPodkl"), &m_varNazSourPodkl, QStringLiteral("MapPodkl.KodSourPodkl"));
}

// The name is looked for in the own node only, and 0 means no match or a recordset that could not
// be opened. An open recordset is closed first, so its current row is given up, and the filter set
// here stays on afterwards.
long CRsMapPodkl::FindByName(const QString& name)
{
    if (IsOpen())
        Close();
    SetFilter(SqlAnd(SqlKeyTerm(QStringLiteral("MapPodkl.nUzlu"), QLatin1StringView(" = "), GetOwnNode()),
                     SqlTextEquals(QStringLiteral("MapPodkl.NazMapPodkl"), name)));
    if (!Open())
        return 0;
    const long key = IsEOF() ? 0 : m_nMapPodkl;
    Close();
    return key;
}

// For node 5 and profile 12 the condition asks for nUzlu 5 and nMapPodkl 12. The columns carry no
// table name, so it is not bound to one table.
QString CRsMapPodkl::LayerRowsOf(long node, long profile)
{
    return SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node),
                  SqlKeyTerm(QStringLiteral("nMapPodkl"), QLatin1StringView(" = "), profile));
}

void CRsMapPodkl::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    AddDeleteDependant<CRsMapPodklSoub>(QStringLiteral("nMapPodkl"), QStringLiteral("MapPodklSoub_nMapPodkl"));
    AddDeleteDependant<CRsMapPodklDat>(QStringLiteral("nMapPodkl"), QStringLiteral("MapPodklDat_nMapPodkl"));
    AddDeleteDependant<CRsMapPodklZdroje>(QStringLiteral("nMapPodkl"), QStringLiteral("MapPodklZdroje_nMapPodkl"));
}

QString CRsMapPodkl::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu podkladovou vrstvu odstranit,\n"
                          "i když to může znamenat odstranění nebo změnu záznamů:\n\n"
                          "- v zákresech\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

QString CRsMapPodkl::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání podkladové vrstvy !\n\n");
}

void CRsMapPodkl::ClearLookupText()
{
    m_strIdeMapPodkl.clear();
    m_strNazMapPodkl.clear();
}

void CRsMapPodkl::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazSourPodkl.clear();
}

void CRsMapPodkl::OnRowChanged()
{
    // The computed name stands in place of the row numbers, which the profiles' lists do not show.
    NameCoordinateSystem();
}

void CRsMapPodkl::CalculateFields()
{
    NameCoordinateSystem();
}

void CRsMapPodkl::NameCoordinateSystem()
{
    // Emptied first, so that neither the end of the rows nor an empty code leaves the name of the
    // previous row.
    m_varNazSourPodkl.clear();
    if (IsEOF())
        return;
    // A row read in rowsets has its columns as texts, a row read alone in its members.
    if (!IsMultiFetch()) {
        m_varNazSourPodkl = CKodSourPodkl().CodeListTextAt(m_nKodSourPodkl);
    } else if (const QString code = GetFieldTextByName(QStringLiteral("KodSourPodkl")); !code.isEmpty()) {
        m_varNazSourPodkl = CKodSourPodkl().CodeListTextAt(TextToLong(code));
    }
}

// The same three tables appear in InitForDelete; a new table that refers to a profile through
// nMapPodkl has to be considered in both places.
std::unique_ptr<CZyrRecordsetTransfer> CRsMapPodkl::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsMapPodkl>;
    const QString background = QStringLiteral("nMapPodkl");
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{{.rows = &Transfer::RowsOf<CRsMapPodklDat>, .column = background},
                                         {.rows = &Transfer::RowsOf<CRsMapPodklSoub>, .column = background},
                                         {.rows = &Transfer::RowsOf<CRsMapPodklZdroje>, .column = background}});
}

void CRsMapPodkl::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // 0 is a real code here, so only the pseudo-null counts as not chosen.
    if (m_nKodSourPodkl == kPseudoNullLong)
        m_nKodSourPodkl = kSjtsk;
}

// An identifier already entered is kept. The numbering runs over the node stored in the row, which
// is not looked up through GetOwnNode.
bool CRsMapPodkl::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // The next identifier among the profiles of the row's node.
    if (m_strIdeMapPodkl.isEmpty())
        m_strIdeMapPodkl = AutoIdentifierWithin(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu),
                                                QStringLiteral("IdeMapPodkl"), kIdentifierDigits);
    return true;
}

void CRsMapPodkl::DefineUniqueKey()
{
    AddGuidKey();
    CRsBase::DefineUniqueKey();
}

// In rowset reading the member does not hold the row's value, so the code is parsed from the
// column's text: "2" gives 2, and an empty text gives the pseudo-null rather than 0.
long MapLayerCodeOfRow(CZyrRecordset& rows, long member, const QString& column)
{
    if (!rows.IsMultiFetch())
        return member;
    const QString code = rows.GetFieldTextByName(column);
    return code.isEmpty() ? kPseudoNullLong : CZyrRecordset::TextToLong(code);
}
