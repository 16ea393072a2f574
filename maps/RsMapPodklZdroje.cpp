/*
 * Keeps the layers that show a group of mobile resources within a profile. SetDefaultValues gives
 * a new row its display codes, flags, group name and style, steered by SetApplyDefaultStyle and
 * SetNewLayerGroup, which therefore have to be called before it runs. BeforeSave supplies a
 * missing order, and this order is also what makes the layer unique in its profile. During
 * reading, the two codes of the row are turned into texts for the lists.
 */
#include "maps/RsMapPodklZdroje.h"

#include "mapengine/layers/MapColour.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapPodkl.h"
#include "product/core/KodEnums.h"

namespace {

constexpr long kAllRoutes = 1;         // KodZobrazeni "Všechny trasy"
// Zero is a real code here, so an unset history step is recognised by kPseudoNullLong and not by
// 0.
constexpr long kEveryHistoryPoint = 0; // KodHistBody "Každý"
const QString kYes = QStringLiteral("A");

} // namespace

CRsMapPodklZdroje::CRsMapPodklZdroje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapPodklZdroje"));
    AddKeyColumn(QStringLiteral("nMapPodklZdroje"), &m_nMapPodklZdroje);
    AddGuidColumn(QStringLiteral("gMapPodklZdroje"), &m_gMapPodklZdroje);
    AddColumn(QStringLiteral("nMapPodkl"), &m_nMapPodkl);
    AddColumn(QStringLiteral("KodZobrazeni"), &m_nKodZobrazeni);
    AddColumn(QStringLiteral("nMapAtrib"), &m_nMapAtrib);
    AddColumn(QStringLiteral("nAnZdrojeSkup"), &m_nAnZdrojeSkup);
    AddColumn(QStringLiteral("PorPodklZdroje"), &m_nPorPodklZdroje);
    AddColumn(QStringLiteral("JeZobrazitSkup"), &m_strJeZobrazitSkup);
    AddColumn(QStringLiteral("JeZobrazitPosl"), &m_strJeZobrazitPosl);
    AddColumn(QStringLiteral("KodHistBody"), &m_nKodHistBody);
    AddColumn(QStringLiteral("DatHistOd"), &m_datHistOd);
    AddColumn(QStringLiteral("DatHistDo"), &m_datHistDo);
    // Both texts are variables computed in OnRowChanged, not columns of the table; each is tied to
    // the code column it is derived from.
    AddVariable(QStringLiteral("varNazZobrazeni"), &m_varNazZobrazeni, QStringLiteral("MapPodklZdroje.KodZobrazeni"));
    AddVariable(QStringLiteral("varNazHistBody"), &m_varNazHistBody, QStringLiteral("MapPodklZdroje.KodHistBody"));
    m_pMapPodkl = AddLookup(&m_nMapPodkl, QStringLiteral("nMapPodkl"), std::make_unique<CRsMapPodkl>(pDatabase));
    m_pMapAtrib = AddLookup(&m_nMapAtrib, QStringLiteral("nMapAtrib"), std::make_unique<CRsMapAtrib>(pDatabase));
    m_pAnZdrojeSkup =
        AddLookup(&m_nAnZdrojeSkup, QStringLiteral("nAnZdrojeSkup"), std::make_unique<CRsAnZdrojeSkup>(pDatabase));
}

void CRsMapPodklZdroje::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // A route display that is already set survives, as does a history step below; the two flags in
    // between are overwritten with "A" in any case.
    if (m_nKodZobrazeni == kPseudoNullLong)
        m_nKodZobrazeni = kAllRoutes;
    m_strJeZobrazitSkup = kYes;
    m_strJeZobrazitPosl = kYes;
    if (m_nKodHistBody == kPseudoNullLong)
        m_nKodHistBody = kEveryHistoryPoint;
    // The group is given by name in the joined row, not by its key in nAnZdrojeSkup. That needs
    // the group lookup in use; otherwise the preset has no effect.
    if (!m_strNewLayerGroup.isEmpty() && m_pAnZdrojeSkup && m_pAnZdrojeSkup->IsUsed())
        m_pAnZdrojeSkup->m_strNazAnZdrojeSkup = m_strNewLayerGroup;
    ApplyDefaultStyle();
}

void CRsMapPodklZdroje::ApplyDefaultStyle()
{
    // Two separate switches: the caller may have turned the built-in style off, or the style row
    // may not be edited together with the layer.
    if (!m_bApplyDefaultStyle || !m_pMapAtrib || !m_pMapAtrib->IsUsed())
        return;
    CRsMapAtrib& atrib = *m_pMapAtrib;
    // Unlike the data layer style, this one also sets the base colour, so a colour put into the
    // style row before the defaults is lost.
    atrib.m_nKodBarvy = MapRgb(255, 255, 0);
    atrib.m_nKodBarvyPozice = MapRgb(255, 255, 0);
    atrib.m_strJeNadpis = kYes;
    atrib.m_strJeNadpisUniq = kYes;
    atrib.m_strFontFaceName = QStringLiteral("Arial");
    atrib.m_nFontSize = 16;
    atrib.m_nFontWeight = 700;
    atrib.m_nFontKodBarvy = MapRgb(220, 20, 60);
    atrib.m_nKodBarvyHranice = MapRgb(255, 165, 0);
    atrib.m_nKodBarvyHranicePozice = MapRgb(220, 20, 60);
    atrib.m_nRozmerBodu = 11;
    atrib.m_nRozmerPozice = 21;
    atrib.m_nRozmerCary = 1;
    atrib.m_nRozmerCaryPozice = 1;
    atrib.m_nFontCharSet = 238;
    atrib.m_nFontItalic = 0;
    atrib.m_nFontStrikeOut = 0;
    atrib.m_nFontUnderline = 0;
    atrib.m_nStylPlochy = 0;
    atrib.m_nStylUseku = 0;
    atrib.m_nStylBodu = 0;
    atrib.m_nStylPozice = 0;
}

bool CRsMapPodklZdroje::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Layers are numbered by ones within their node and profile: after a last layer of order 3 the
    // new one gets 4. An order already present is left alone.
    if (m_nPorPodklZdroje == kPseudoNullLong && m_nMapPodkl != kPseudoNullLong)
        m_nPorPodklZdroje =
            NextNumberWithin(CRsMapPodkl::LayerRowsOf(m_nUzlu, m_nMapPodkl), QStringLiteral("PorPodklZdroje"), 1);
    return true;
}

void CRsMapPodklZdroje::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    // Uniqueness rests on the order and not on the group, so the same group may appear in a
    // profile twice, for instance as layers 1 and 2 with different history ranges.
    CZyrUniqFilter layer(this);
    layer.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    layer.AddKey(&m_nMapPodkl, QStringLiteral("nMapPodkl"), true);
    layer.AddLong(&m_nPorPodklZdroje, QStringLiteral("PorPodklZdroje"));
    AddUniqueFilter(layer);
}

void CRsMapPodklZdroje::InitForDelete()
{
    CRsBase::InitForDelete();
    // The constructor does not mark the style as used, so it has to be brought in here to be
    // deleted with the layer.
    if (m_pMapAtrib)
        m_pMapAtrib->SetUsed();
}

QString CRsMapPodklZdroje::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu skupinu zdrojů v mapovém profilu odstranit ?");
}

QString CRsMapPodklZdroje::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání skupiny zdrojů v mapovém profilu !\n\n");
}

void CRsMapPodklZdroje::ClearLookupText()
{
    // An emptied order makes BeforeSave assign the next free one, so the row does not clash with
    // the layer that holds the old number.
    m_nPorPodklZdroje = kPseudoNullLong;
}

void CRsMapPodklZdroje::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazZobrazeni.clear();
    m_varNazHistBody.clear();
}

void CRsMapPodklZdroje::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Both texts are cleared before the end test; the two codes are then resolved independently,
    // so one empty code does not suppress the other text.
    m_varNazZobrazeni.clear();
    m_varNazHistBody.clear();
    if (IsEOF())
        return;
    if (const long code = MapLayerCodeOfRow(*this, m_nKodZobrazeni, QStringLiteral("KodZobrazeni"));
        code != kPseudoNullLong)
        m_varNazZobrazeni = CKodZobrazeni().CodeListTextAt(code);
    if (const long code = MapLayerCodeOfRow(*this, m_nKodHistBody, QStringLiteral("KodHistBody"));
        code != kPseudoNullLong)
        m_varNazHistBody = CKodHistBody().CodeListTextAt(code);
}
