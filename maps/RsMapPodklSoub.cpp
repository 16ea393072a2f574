/*
 * Keeps the background files of a profile, with the style row in use from construction on. Saving
 * passes through three overrides: Update drops a blank new row edited inside another record,
 * CanUpdate fills label field, visibility and style from the built-in table when the file name is
 * known, and BeforeSave supplies a missing order and the shown preset. The two setters in the
 * header steer this, so they have to be called before the save.
 */
#include "maps/RsMapPodklSoub.h"

#include "maps/MapFileStyles.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapPodkl.h"

namespace {

// A profile whose last file has order 30 gives the next one 40, which leaves numbers free for a
// file placed between them by hand.
constexpr long kOrderStep = 10;
const QString kYes = QStringLiteral("A");
const QString kNo = QStringLiteral("N");

// Copies a value of the built-in style unless it is the marker kKeepStyle; a style whose lineWidth
// is kKeepStyle leaves the line width of the row as it was.
void SetUnlessKept(long& member, long value)
{
    if (value != kKeepStyle)
        member = value;
}

} // namespace

CRsMapPodklSoub::CRsMapPodklSoub(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapPodklSoub"));
    AddKeyColumn(QStringLiteral("nMapPodklSoub"), &m_nMapPodklSoub);
    AddGuidColumn(QStringLiteral("gMapPodklSoub"), &m_gMapPodklSoub);
    AddColumn(QStringLiteral("nMapPodkl"), &m_nMapPodkl);
    AddColumn(QStringLiteral("NazSoub"), &m_strNazSoub);
    AddColumn(QStringLiteral("PorSoub"), &m_nPorSoub);
    AddColumn(QStringLiteral("NazDbfPole"), &m_strNazDbfPole);
    AddColumn(QStringLiteral("nMapAtrib"), &m_nMapAtrib);
    AddColumn(QStringLiteral("JeZobrazit"), &m_strJeZobrazit);
    AddColumn(QStringLiteral("MerOd"), &m_nMerOd);
    AddColumn(QStringLiteral("MerDo"), &m_nMerDo);
    // The scale bounds belong to the rule, so one file may stand in a profile twice, say for 0 to
    // 50000 and for 50000 to 200000, but not twice with the same bounds.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazSoub"),
                      {QStringLiteral("nMapPodkl"), QStringLiteral("MerOd"), QStringLiteral("MerDo")});
    AddColumn(QStringLiteral("PoznSoub"), &m_strPoznSoub);
    m_pMapPodkl = AddLookup(&m_nMapPodkl, QStringLiteral("nMapPodkl"), std::make_unique<CRsMapPodkl>(pDatabase));
    m_pMapAtrib = AddLookup(&m_nMapAtrib, QStringLiteral("nMapAtrib"), std::make_unique<CRsMapAtrib>(pDatabase));
    m_pMapAtrib->SetUsed();
}

void CRsMapPodklSoub::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    m_strJeZobrazit = kYes;
}

bool CRsMapPodklSoub::Update()
{
    // A name of spaces counts as blank. Cancelling returns true, because a false would tell the
    // caller that the save failed. A stored row whose name was emptied is not caught here and
    // takes the normal path.
    if (IsSubRecord() && IsAdding() && m_strNazSoub.trimmed().isEmpty()) {
        CancelUpdate();
        return true;
    }
    return CZyrDynCreate::Update();
}

bool CRsMapPodklSoub::CanUpdate()
{
    // Comes before the base check, so that the check already sees the filled-in values.
    ApplyDefaultStyleByName();
    return CRsBase::CanUpdate();
}

void CRsMapPodklSoub::ApplyDefaultStyleByName()
{
    // Restricted to rows being added, so a stored file keeps the style it was given.
    if (!m_bDefaultStyleByName || m_strNazSoub.isEmpty() || !m_pMapAtrib || !m_pMapAtrib->IsUsed() || !IsAdding())
        return;
    const CMapFileStyle* style = FindMapFileStyle(m_strNazSoub, m_nMerDo, m_nPorSoub);
    if (!style)
        return;
    m_strNazDbfPole = style->labelField.toString();
    // A known file becomes shown under the preset "A" alone; with an empty preset the "A" from
    // SetDefaultValues turns into "N".
    m_strJeZobrazit = m_strShownPreset == kYes ? kYes : kNo;
    CRsMapAtrib& atrib = *m_pMapAtrib;
    atrib.m_strJeNadpis = kYes;
    atrib.m_strFontFaceName = kBuiltInLabelFontFace.toString();
    SetUnlessKept(atrib.m_nKodBarvy, style->colour);
    SetUnlessKept(atrib.m_nKodBarvyHranice, style->borderColour);
    SetUnlessKept(atrib.m_nStylPlochy, style->areaStyle);
    atrib.m_strJeNadpisUniq = style->uniqueLabel.toString();
    SetUnlessKept(atrib.m_nFontSize, style->fontSize);
    SetUnlessKept(atrib.m_nFontWeight, style->fontWeight);
    SetUnlessKept(atrib.m_nFontItalic, style->fontItalic);
    SetUnlessKept(atrib.m_nFontUnderline, style->fontUnderline);
    SetUnlessKept(atrib.m_nFontKodBarvy, style->fontColour);
    SetUnlessKept(atrib.m_nRozmerBodu, style->pointSize);
    SetUnlessKept(atrib.m_nStylBodu, style->pointStyle);
    SetUnlessKept(atrib.m_nRozmerCary, style->lineWidth);
    SetUnlessKept(atrib.m_nRozmerPozice, style->positionSize);
    SetUnlessKept(atrib.m_nRozmerCaryPozice, style->positionLine);
}

bool CRsMapPodklSoub::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // An order that was typed in is kept, and without a profile there is no set of rows to number
    // within.
    if (m_nPorSoub == kPseudoNullLong && m_nMapPodkl != kPseudoNullLong)
        m_nPorSoub =
            NextNumberWithin(CRsMapPodkl::LayerRowsOf(m_nUzlu, m_nMapPodkl), QStringLiteral("PorSoub"), kOrderStep);
    // Comes last, so a preset overrides both the row's own value and the one from the built-in
    // style.
    if (!m_strShownPreset.isEmpty())
        m_strJeZobrazit = m_strShownPreset;
    return true;
}

void CRsMapPodklSoub::DefineUniqueKey()
{
    AddGuidKey();
    CRsBase::DefineUniqueKey();
}

QString CRsMapPodklSoub::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu definici podkladového souboru odstranit ?");
}

QString CRsMapPodklSoub::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání definice podkladového souboru !\n\n");
}

void CRsMapPodklSoub::InitForDelete()
{
    CRsBase::InitForDelete();
    if (m_pMapAtrib)
        m_pMapAtrib->SetUsed();
}
