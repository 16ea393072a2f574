/*
 * Keeps the layers of a map drawing, each with its own style row and its drawing objects. A new
 * row takes its values in stages: base defaults, then gaps filled from the template layer if one
 * was set, then the default style, and at save time an order if there is still none. Deletion and
 * transfer both reach the drawing objects through their nMapZakrVrstvy column. The template is a
 * plain pointer that is not owned here, so it has to stay alive while new rows are being started.
 */
#include "maps/RsMapZakrVrstvy.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "mapengine/objects/MapDataTypes.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapZakrObj.h"

namespace {

const QString kShown = QStringLiteral("A");

} // namespace

CRsMapZakrVrstvy::CRsMapZakrVrstvy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // The table name comes from the drawing's class, so both classes refer to the same layer
    // table.
    SetDefaultSQL(CRsMapZakr::kLayerTable);
    AddKeyColumn(QStringLiteral("nMapZakrVrstvy"), &m_nMapZakrVrstvy);
    AddGuidColumn(QStringLiteral("gMapZakrVrstvy"), &m_gMapZakrVrstvy);
    AddColumn(QStringLiteral("nMapZakr"), &m_nMapZakr);
    AddColumn(QStringLiteral("nMapAtrib"), &m_nMapAtrib);
    AddColumn(QStringLiteral("NazZakrVrstvy"), &m_strNazZakrVrstvy);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazZakrVrstvy"), {QStringLiteral("nMapZakr")});
    AddColumn(QStringLiteral("PorVrstvy"), &m_nPorVrstvy);
    AddColumn(QStringLiteral("KodTypuDat"), &m_nKodTypuDat);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("JeZobrazit"), &m_strJeZobrazit);
    AddColumn(QStringLiteral("DatZakrVrstvy"), &m_tmDatZakrVrstvy);
    AddVariable(QStringLiteral("varNazKodTypuDat"), &m_varNazKodTypuDat, QStringLiteral("MapZakrVrstvy.KodTypuDat"));
    m_pMapZakr = AddLookup(&m_nMapZakr, QStringLiteral("nMapZakr"), std::make_unique<CRsMapZakr>(pDatabase));
    m_pMapAtrib = AddLookup(&m_nMapAtrib, QStringLiteral("nMapAtrib"), std::make_unique<CRsMapAtrib>(pDatabase));
    // The style is the layer's own: joined, saved and deleted with it.
    m_pMapAtrib->SetUsed();
}

CRsMapZakrVrstvy::~CRsMapZakrVrstvy() = default;

void CRsMapZakrVrstvy::InitForDelete()
{
    CRsBase::InitForDelete();
    // In this mode just the base preparation runs: neither the style nor the drawing objects are
    // added to the deletion.
    if (IsOmKeyMode())
        return;
    if (m_pMapAtrib)
        m_pMapAtrib->SetUsed();
    // The objects go with the layer; their map objects stay.
    AddDeleteDependant<CRsMapZakrObj>(QStringLiteral("nMapZakrVrstvy"), QStringLiteral("MapZakrObj_nMapZakrVrstvy"));
}

QString CRsMapZakrVrstvy::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu vrstvu zákresu odstranit,\n") +
           QStringLiteral("i když to bude znamenat odstranění záznamů:\n\n") +
           QStringLiteral("- všech objektů ve vrstvě zákresu\n") + QStringLiteral("\nnevratným způsobem ?");
}

QString CRsMapZakrVrstvy::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání vrstvy zákresu !\n\n");
}

void CRsMapZakrVrstvy::ClearLookupText()
{
    m_strNazZakrVrstvy.clear();
}

// Writes through the style lookup without testing it, so the lookup must exist; SetDefaultValues
// checks that before calling.
void CRsMapZakrVrstvy::SetDefaultStyle()
{
    CRsMapAtrib& style = *m_pMapAtrib;
    // Red sits in the lowest byte: 255 + 140 * 256 = 36095. The base colour m_nKodBarvy is missing
    // from this method on purpose of keeping the user's choice, so do not add it to the table
    // below.
    style.m_nKodBarvyPozice = 36095; // red 255, green 140, blue 0
    style.m_strFontFaceName = QStringLiteral("Times New Roman");
    const std::pair<long*, long> values[] = {
        {&style.m_nFontSize, 8},
        {&style.m_nFontWeight, 400},
        {&style.m_nFontCharSet, 238},
        {&style.m_nFontItalic, 0},
        {&style.m_nFontStrikeOut, 0},
        {&style.m_nFontUnderline, 0},
        {&style.m_nFontKodBarvy, 0},
        {&style.m_nStylPlochy, 1},
        {&style.m_nStylUseku, 0},
        {&style.m_nStylBodu, 0},
        {&style.m_nStylPozice, 0},
        {&style.m_nKodBarvyHranice, 0},
        {&style.m_nKodBarvyHranicePozice, 0},
        {&style.m_nRozmerBodu, 5},
        {&style.m_nRozmerPozice, 15},
        {&style.m_nRozmerCary, 1},
        {&style.m_nRozmerCaryPozice, 1},
    };
    // The pairs hold addresses of the style row's members, so the assignment changes the row
    // itself although the table is const.
    for (const auto& [member, value] : values)
        *member = value;
    style.m_strJeNadpis = kShown;
    style.m_strJeNadpisUniq = kShown;
}

void CRsMapZakrVrstvy::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazKodTypuDat.clear();
}

void CRsMapZakrVrstvy::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared first, so a row with an empty code, or the end of the rows, shows no name from the
    // row before.
    m_varNazKodTypuDat.clear();
    if (IsEOF())
        return;
    // A row read in rowsets has its columns as texts, a row read alone in its members.
    if (!IsMultiFetch()) {
        m_varNazKodTypuDat = DataTypeNameOrEmpty(m_nKodTypuDat);
    } else if (const QString code = GetFieldTextByName(QStringLiteral("KodTypuDat")); !code.isEmpty()) {
        m_varNazKodTypuDat = DataTypeNameOrEmpty(TextToLong(code));
    }
}

std::unique_ptr<CZyrRecordsetTransfer> CRsMapZakrVrstvy::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsMapZakrVrstvy>;
    // Lists the drawing objects as rows that refer to this layer, so they travel with it; no shape
    // keys are given because the layer itself points to no map object.
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{},
                                      CRsBaseTransfer::ReferringTables{{.rows = &Transfer::RowsOf<CRsMapZakrObj>,
                                                                        .column = QStringLiteral("nMapZakrVrstvy")}});
}

void CRsMapZakrVrstvy::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // The template counts only while it is open and stands on a row. Each of its values fills a
    // gap and never replaces something already set.
    if (m_pTemplate && m_pTemplate->IsOpen() && !m_pTemplate->IsEOF()) {
        if (m_strNazZakrVrstvy.isEmpty())
            m_strNazZakrVrstvy = m_pTemplate->m_strNazZakrVrstvy;
        // A copied order is final: with a template of order 2 the new layer is also 2, and
        // BeforeSave no longer numbers it.
        if (m_nPorVrstvy == kPseudoNullLong)
            m_nPorVrstvy = m_pTemplate->m_nPorVrstvy;
        if (m_nKodTypuDat == kPseudoNullLong)
            m_nKodTypuDat = m_pTemplate->m_nKodTypuDat;
    }
    // Set regardless of the template, so a copy of a hidden layer starts out shown.
    m_strJeZobrazit = kShown;
    if (m_pMapAtrib && m_pMapAtrib->IsUsed())
        SetDefaultStyle();
}

bool CRsMapZakrVrstvy::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Reached with an empty order when no template supplied one. Numbering runs within the node
    // and the drawing, so a drawing with layers 1 and 2 gives 3; without a drawing the order stays
    // empty.
    if (m_nPorVrstvy == kPseudoNullLong && m_nMapZakr != kPseudoNullLong) {
        const QLatin1StringView equals(" = ");
        m_nPorVrstvy = NextNumberWithin(SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), equals, m_nUzlu),
                                               SqlKeyTerm(QStringLiteral("nMapZakr"), equals, m_nMapZakr)),
                                        QStringLiteral("PorVrstvy"), 1);
    }
    return true;
}
