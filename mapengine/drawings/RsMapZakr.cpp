/*
 * Binds one row of the drawing table to the members of the recordset and adds what is special to
 * drawings: two lookups, the records deleted along with a drawing, and the filling of new rows.
 * The constructor registers columns, unique rules and lookups by name, and the other methods use
 * the same column names. A new row can take its name and identifier from a template row;
 * BeforeSave generates an identifier only when it is still empty.
 */
#include "mapengine/drawings/RsMapZakr.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/drawings/RsMapZakrSkup.h"

namespace {

constexpr int kIdentifierDigits = 3;
constexpr int kCentreDecimals = 6;
const QString kProfileTable = QStringLiteral("MapPodkl");

} // namespace

CRsMapZakr::CRsMapZakr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapZakr"));
    AddKeyColumn(QStringLiteral("nMapZakr"), &m_nMapZakr);
    AddGuidColumn(QStringLiteral("gMapZakr"), &m_gMapZakr);
    AddColumn(QStringLiteral("nMapPodkl"), &m_nMapPodkl);
    AddColumn(QStringLiteral("nMapZakrSkup"), &m_nMapZakrSkup);
    AddColumn(QStringLiteral("NazZakr"), &m_strNazZakr);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazZakr"));
    AddColumn(QStringLiteral("IdeZakr"), &m_strIdeZakr);
    // The identifier gets a rule of its own beside the name, so a row can break either one alone.
    // Both are scoped by nUzlu, so another node may use the same name or identifier again.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeZakr"), {}, EZyrImportMatch::Never);
    SetIdentifierColumn(QStringLiteral("IdeZakr"));
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("Mer"), &m_nMer);
    AddColumn(QStringLiteral("StredX"), &m_dStredX);
    AddColumn(QStringLiteral("StredY"), &m_dStredY);
    // Scale and centre are plain numbers, the centre in metres to a micrometre.
    SetFormatNumbers(false);
    SetFieldDecimals(QStringLiteral("StredX"), kCentreDecimals);
    SetFieldDecimals(QStringLiteral("StredY"), kCentreDecimals);
    // The profiles are kept above the engine: their lookup is of the class registered for the table.
    CZyrDatabase* database = GetDatabase();
    // Without a database or a registered class m_pMapPodkl stays empty, so its users must test it
    // first. The column nMapPodkl is bound either way, and the key of the profile is still read
    // and saved.
    if (const CZyrRecordsetClass* profiles = database ? database->FindRecordsetClass(kProfileTable) : nullptr)
        m_pMapPodkl = AddLookup(&m_nMapPodkl, QStringLiteral("nMapPodkl"), profiles->CreateObject(database));
    m_pMapZakrSkup =
        AddLookup(&m_nMapZakrSkup, QStringLiteral("nMapZakrSkup"), std::make_unique<CRsMapZakrSkup>(pDatabase));
}

// The header only forward-declares CRsMapZakrSkup; here the type is complete for the
// m_pMapZakrSkup member.
CRsMapZakr::~CRsMapZakr() = default;

void CRsMapZakr::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // Added before the IsDeleteDependants test, so the layers are deleted with the drawing
    // whichever way that test goes. Only the two tables below depend on it.
    AddDeleteDependantOfTable(kLayerTable, QStringLiteral("nMapZakr"), EZyrDependant::Delete);
    if (!IsDeleteDependants())
        return;
    // The chapter links of the plans and the drawings of events live in modules above the map engine.
    AddDeleteDependantOfTable(QStringLiteral("KpData"), QStringLiteral("nMapZakr"), EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("UdalZakr"), QStringLiteral("nMapZakr"), EZyrDependant::Delete);
}

QString CRsMapZakr::GetDeleteQuestion() const
{
    // The two listed kinds of records match the two tables that InitForDelete adds last. A further
    // dependant there needs its line in this text.
    return QStringLiteral("Přejete si opravdu zákres odstranit,\n") +
           QStringLiteral("i když to může znamenat odstranění nebo změnu záznamů:\n\n") +
           QStringLiteral("- v kapitolách dokumentů krizového plánování\n") +
           QStringLiteral("- zákresů ve stavech mimořádných událostí\n") +
           QStringLiteral("\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

QString CRsMapZakr::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání zákresu !\n\n");
}

void CRsMapZakr::ClearLookupText()
{
    m_strNazZakr.clear();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsMapZakr::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsMapZakr>;
    // The layer rows refer to the drawing through nMapZakr, the same link that InitForDelete uses.
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{},
                                      CRsBaseTransfer::ReferringTables{{.rows = Transfer::RowsOfTable(kLayerTable),
                                                                        .column = QStringLiteral("nMapZakr")}});
}

void CRsMapZakr::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // The template is a borrowed pointer, so it must outlive this use or be reset with
    // SetTemplate(nullptr). It is read only while it is open and stands on a row; otherwise the
    // defaults of the base class stand alone.
    if (!m_pTemplate || !m_pTemplate->IsOpen() || m_pTemplate->IsEOF())
        return;
    if (m_strNazZakr.isEmpty())
        m_strNazZakr = m_pTemplate->m_strNazZakr;
    if (m_strIdeZakr.isEmpty())
        m_strIdeZakr = m_pTemplate->m_strIdeZakr;
}

bool CRsMapZakr::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // The condition limits the search to the node of the row, the same scope as the unique rule of
    // IdeZakr. An identifier typed in or copied from the template is not empty and is kept.
    if (m_strIdeZakr.isEmpty())
        m_strIdeZakr = AutoIdentifierWithin(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu),
                                            QStringLiteral("IdeZakr"), kIdentifierDigits);
    return true;
}
