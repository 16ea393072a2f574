/*
 * Binds a data layer row to its columns, its profile and its style row. When defaults are set for
 * a new row, the style members are filled too, provided the style lookup is in use by then; the
 * constructor does not mark it, so the caller decides that beforehand. Deleting marks the style
 * itself. During reading, each row change recomputes the data type name from the code, which never
 * reaches the table as text.
 */
#include "maps/RsMapPodklDat.h"

#include "mapengine/layers/MapColour.h"
#include "mapengine/objects/MapDataTypes.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapPodkl.h"

CRsMapPodklDat::CRsMapPodklDat(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapPodklDat"));
    AddKeyColumn(QStringLiteral("nMapPodklDat"), &m_nMapPodklDat);
    AddGuidColumn(QStringLiteral("gMapPodklDat"), &m_gMapPodklDat);
    AddColumn(QStringLiteral("nMapPodkl"), &m_nMapPodkl);
    AddColumn(QStringLiteral("KodTypuDat"), &m_nKodTypuDat);
    AddColumn(QStringLiteral("nMapAtrib"), &m_nMapAtrib);
    AddColumn(QStringLiteral("PorDat"), &m_nPorDat);
    AddVariable(QStringLiteral("varNazKodTypuDat"), &m_varNazKodTypuDat, QStringLiteral("MapPodklDat.KodTypuDat"));
    m_pMapPodkl = AddLookup(&m_nMapPodkl, QStringLiteral("nMapPodkl"), std::make_unique<CRsMapPodkl>(pDatabase));
    m_pMapAtrib = AddLookup(&m_nMapAtrib, QStringLiteral("nMapAtrib"), std::make_unique<CRsMapAtrib>(pDatabase));
}

void CRsMapPodklDat::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    // Within one node and profile a data type may occur once: a second row of the same KodTypuDat
    // clashes, while the same type in another profile does not.
    CZyrUniqFilter layer(this);
    layer.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    layer.AddKey(&m_nMapPodkl, QStringLiteral("nMapPodkl"), true);
    layer.AddLong(&m_nKodTypuDat, QStringLiteral("KodTypuDat"));
    AddUniqueFilter(layer);
}

void CRsMapPodklDat::InitForDelete()
{
    CRsBase::InitForDelete();
    // The constructor leaves the style unmarked, so without this call a row opened alone would be
    // deleted without its style.
    if (m_pMapAtrib)
        m_pMapAtrib->SetUsed();
}

QString CRsMapPodklDat::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu definici zobrazení dat v podkladové vrstvě odstranit ?");
}

QString CRsMapPodklDat::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání definice zobrazení dat v podkladové vrstvě !\n\n");
}

void CRsMapPodklDat::ClearLookupText()
{
    // Of the three parts of the unique key only the data type is emptied; the node and the profile
    // stay.
    m_nKodTypuDat = kPseudoNullLong;
}

void CRsMapPodklDat::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    ApplyDefaultStyle();
}

void CRsMapPodklDat::ApplyDefaultStyle()
{
    // With the style not in use there is no style row to fill, and the layer keeps just the base
    // defaults.
    if (!m_pMapAtrib || !m_pMapAtrib->IsUsed())
        return;
    // The base colour stays the new style row's.
    CRsMapAtrib& atrib = *m_pMapAtrib;
    atrib.m_nKodBarvyPozice = MapRgb(255, 140, 0);
    atrib.m_strFontFaceName = QStringLiteral("Times New Roman");
    atrib.m_nFontSize = 8;
    atrib.m_nFontWeight = 400;
    atrib.m_nFontCharSet = 238;
    atrib.m_nFontItalic = 0;
    atrib.m_nFontStrikeOut = 0;
    atrib.m_nFontUnderline = 0;
    atrib.m_nFontKodBarvy = MapRgb(0, 0, 0);
    atrib.m_nStylPlochy = 1;
    atrib.m_nStylUseku = 0;
    atrib.m_nStylBodu = 0;
    atrib.m_nStylPozice = 0;
    atrib.m_nKodBarvyHranice = MapRgb(0, 0, 0);
    atrib.m_nKodBarvyHranicePozice = MapRgb(0, 0, 0);
    atrib.m_nRozmerBodu = 5;
    atrib.m_nRozmerPozice = 15;
    atrib.m_nRozmerCary = 1;
    atrib.m_nRozmerCaryPozice = 1;
    atrib.m_strJeNadpis = QStringLiteral("A");
    atrib.m_strJeNadpisUniq = QStringLiteral("A");
}

void CRsMapPodklDat::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazKodTypuDat.clear();
}

void CRsMapPodklDat::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the end test, so neither the end of the rows nor an empty code leaves the
    // previous row's name behind.
    m_varNazKodTypuDat.clear();
    if (IsEOF())
        return;
    if (const long code = MapLayerCodeOfRow(*this, m_nKodTypuDat, QStringLiteral("KodTypuDat"));
        code != kPseudoNullLong)
        m_varNazKodTypuDat = DataTypeNameOrEmpty(code);
}
