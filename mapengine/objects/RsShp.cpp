/*
 * Binds a map object to its table row and looks after what hangs on it: the group lookup, the
 * first vertex shown with a row, the automatic identifier and the uniqueness rules. The first
 * vertex comes from a second recordset that LoadCoordinates prepares once and ShowFirstVertex
 * reopens for each row. Deleting is handed to CTrDelShp, so that the vertices and shape rows go
 * before the object itself.
 */
#include "mapengine/objects/RsShp.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/objects/TrDelShp.h"

namespace {

constexpr int kIdentifierWidth = 4;
constexpr long kCoordinateRowset = 5;
constexpr int kCoordinateDecimals = 2;

} // namespace

CRsShp::CRsShp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Shp"));
    AddKeyColumn(QStringLiteral("nShp"), &m_nShp);
    AddGuidColumn(QStringLiteral("gShp"), &m_gShp);
    AddColumn(QStringLiteral("nShpSkup"), &m_nShpSkup);
    AddColumn(QStringLiteral("KodTypuDat"), &m_nKodTypuDat);
    AddColumn(QStringLiteral("KodMapObj"), &m_nKodMapObj);
    AddColumn(QStringLiteral("NazShp"), &m_strNazShp);
    AddColumn(QStringLiteral("IdeShp"), &m_strIdeShp);
    SetIdentifierColumn(QStringLiteral("IdeShp"));
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("JeXY"), &m_strJeXY);
    AddColumn(QStringLiteral("Vyska"), &m_strVyska);
    AddVariable(QStringLiteral("varGps"), &m_varGps);
    AddVariableEx(QStringLiteral("varX"), &m_varX, kCoordinateDecimals);
    AddVariableEx(QStringLiteral("varY"), &m_varY, kCoordinateDecimals);
    m_pShpSkup = AddLookup(&m_nShpSkup, QStringLiteral("nShpSkup"), std::make_unique<CRsShpSkup>(pDatabase));
}

CRsShp::~CRsShp() = default;

// Only prepares the vertex recordset; ShowFirstVertex opens it. The joined initialisation is
// needed because the filter there names Shp.nShp, and the sort makes the first row read the first
// vertex.
void CRsShp::LoadCoordinates()
{
    m_bFirstVertex = true;
    m_pCoordinates = std::make_unique<CRsShpObjData>(GetDatabase());
    CRsShpObjData& vertices = *m_pCoordinates;
    vertices.InitializeWithObject();
    // These three columns are what the vertex recordset needs to work out m_varGps in bulk
    // reading.
    vertices.SetMultiFetch(kCoordinateRowset, QStringLiteral("KodSourData, X, Y"));
    vertices.SetSort(QStringLiteral("Poradi"));
}

bool CRsShp::MarkCoordinates(CZyrDatabase* pDatabase, long nShp, bool hasCoordinates)
{
    CRsShp object(pDatabase);
    object.InitializeWithoutLookups();
    object.SetKeyFilter(nShp);
    if (!object.Open())
        return false;
    // An object that no longer exists is no failure: nothing is written and the result stays true.
    if (!object.IsEOF()) {
        object.Edit();
        object.m_strJeXY = hasCoordinates ? QStringLiteral("A") : QStringLiteral("N");
        object.Update();
    }
    return true;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsShp::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("ShpSkup")}});
}

void CRsShp::ClearLookupText()
{
    m_strNazShp.clear();
    m_strIdeShp.clear();
}

bool CRsShp::BeforeDelete()
{
    if (!CRsBase::BeforeDelete())
        return false;
    // The rows attached for the delete refer to the object: they go, or let go of it, first.
    DeleteChildRows();
    // The command removes the object's row too, with the deletion log of all three tables.
    CTrDelShp command(m_nShp, CZyrTransaction::Running());
    // A failed command has to throw, since false is also what this method returns after a
    // successful delete.
    if (!command.Execute())
        ZyrThrowDbError(command.GetErrorText());
    // The command has already removed the row, so false leaves nothing for the ordinary delete to
    // do.
    return false;
}

void CRsShp::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    // Without this, a query that returns no rows would go on showing the vertex of the previous
    // one.
    ClearFirstVertex();
}

void CRsShp::ClearFirstVertex()
{
    m_varGps.clear();
    m_varX.clear();
    m_varY.clear();
}

// The qualified column name is tried first and the first column second. When neither gives a text
// the pseudo-null long comes back, which ShowFirstVertex takes as no object.
long CRsShp::RowKey()
{
    if (!IsMultiFetch())
        return m_nShp;
    QString key = GetFieldTextByName(QStringLiteral("Shp.nShp"), true, true);
    if (key.isEmpty())
        key = GetFieldText(0, true, true);
    return key.isEmpty() ? kPseudoNullLong : TextToLong(key);
}

void CRsShp::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearFirstVertex();
    if (m_bFirstVertex && !IsEOF() && !IsBOF())
        ShowFirstVertex(RowKey());
}

void CRsShp::CalculateFields()
{
    CRsBase::CalculateFields();
    // Bulk reading is left to OnRowChanged, because the key there comes from the row's texts and
    // not from m_nShp.
    if (m_bFirstVertex && !IsMultiFetch() && !IsEOF() && !IsBOF())
        ShowFirstVertex(m_nShp);
}

// Runs one query per call. The texts are cleared first, so they stay empty without
// LoadCoordinates, for a null or zero key, when the query fails and when the object has no vertex.
void CRsShp::ShowFirstVertex(long nShp)
{
    ClearFirstVertex();
    if (!m_pCoordinates || nShp == kPseudoNullLong || nShp == 0)
        return;
    CRsShpObjData& vertices = *m_pCoordinates;
    vertices.SetFilter(QStringLiteral("Shp.nShp = ") + QString::number(nShp));
    if (!vertices.Open())
        return;
    if (!vertices.IsEOF()) {
        m_varGps = vertices.m_varGps;
        m_varX = vertices.GetFieldTextByName(QStringLiteral("X"), true, true);
        m_varY = vertices.GetFieldTextByName(QStringLiteral("Y"), true, true);
    }
    // Closed each time so that the next row can set its own filter and open the recordset again.
    vertices.Close();
}

void CRsShp::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Without a default kind the value left by the base class stands.
    if (m_nDefaultMapObjKind != kPseudoNullLong) {
        m_nKodMapObj = m_nDefaultMapObjKind;
        SetFieldNull(&m_nKodMapObj, false);
    }
}

bool CRsShp::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // An identifier that was typed in is kept. Without a kind none is made, because numbering runs
    // separately for each kind: a point and a segment of one node may both be "0001".
    if (!m_strIdeShp.isEmpty() || m_nKodMapObj == kPseudoNullLong)
        return true;
    // The identifier counts among the rows of the node and kind.
    m_strIdeShp =
        AutoIdentifierWithin(SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu),
                                    SqlKeyTerm(QStringLiteral("KodMapObj"), QLatin1StringView(" = "), m_nKodMapObj)),
                             QStringLiteral("IdeShp"), kIdentifierWidth);
    return true;
}

void CRsShp::DefineUniqueKey()
{
    CZyrUniqFilter byName(this);
    byName.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    byName.AddLong(&m_nKodMapObj, QStringLiteral("KodMapObj"), true);
    byName.AddText(&m_strNazShp, QStringLiteral("NazShp"));
    AddUniqueFilter(byName);
    // While the key is being collected only the name filter applies. A lookup filled with just a
    // name and kind, as CShpVertexWriter does, can then find its object although it has no
    // identifier yet.
    if (IsCollectingUnique())
        return;
    CZyrUniqFilter byIdentifier(this);
    byIdentifier.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    byIdentifier.AddLong(&m_nKodMapObj, QStringLiteral("KodMapObj"), true);
    byIdentifier.AddText(&m_strIdeShp, QStringLiteral("IdeShp"));
    AddUniqueFilter(byIdentifier);
}
