/*
 * Binds the columns of MapAtrib to members, fills the gaps of a new style with defaults and copies
 * one style into another. Defaults replace only numbers that hold the pseudo-null, so those set
 * beforehand survive. A copied style takes over the plain values as they are, but its icon goes
 * through OwnIconLike, which finds or creates an icon of the same name in the own node and returns
 * its key. A joined icon recordset in use is then moved to that key, so style and icon agree.
 */
#include "maps/RsMapAtrib.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "maps/RsMapObr.h"

namespace {

constexpr long kBlack = 0;
// The red part sits in the lowest byte: 255 + 140 * 256 + 0 * 65536 = 36095.
constexpr long kPositionColour = 36095; // red 255, green 140, blue 0
const QString kDefaultFontFace = QStringLiteral("Times New Roman");
constexpr long kTransparentFill = 1;
constexpr long kDefaultPointSize = 5;
constexpr long kDefaultPositionSize = 15;
constexpr long kDefaultLineWidth = 1;

void DefaultIfNull(long& member, long value)
{
    if (member == kPseudoNullLong)
        member = value;
}

} // namespace

CRsMapAtrib::CRsMapAtrib(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapAtrib"));
    AddKeyColumn(QStringLiteral("nMapAtrib"), &m_nMapAtrib);
    AddGuidColumn(QStringLiteral("gMapAtrib"), &m_gMapAtrib);
    AddColumn(QStringLiteral("KodBarvy"), &m_nKodBarvy);
    AddColumn(QStringLiteral("KodBarvyPozice"), &m_nKodBarvyPozice);
    AddColumn(QStringLiteral("JeNadpis"), &m_strJeNadpis);
    AddColumn(QStringLiteral("JeNadpisUniq"), &m_strJeNadpisUniq);
    AddColumn(QStringLiteral("StylPlochy"), &m_nStylPlochy);
    AddColumn(QStringLiteral("JeAnsiToOem"), &m_strJeAnsiToOem);
    // The auto parameter lets one callback bind both the text and the number members of the font.
    DeclareFontColumns([this](const QString& name, auto* member) { AddColumn(name, member); });
    AddColumn(QStringLiteral("StylUseku"), &m_nStylUseku);
    AddColumn(QStringLiteral("StylBodu"), &m_nStylBodu);
    AddColumn(QStringLiteral("StylPozice"), &m_nStylPozice);
    AddColumn(QStringLiteral("KodBarvyHranice"), &m_nKodBarvyHranice);
    AddColumn(QStringLiteral("KodBarvyHranicePozice"), &m_nKodBarvyHranicePozice);
    AddColumn(QStringLiteral("RozmerBodu"), &m_nRozmerBodu);
    AddColumn(QStringLiteral("RozmerPozice"), &m_nRozmerPozice);
    AddColumn(QStringLiteral("RozmerCary"), &m_nRozmerCary);
    AddColumn(QStringLiteral("RozmerCaryPozice"), &m_nRozmerCaryPozice);
    AddColumn(QStringLiteral("nMapObr"), &m_nMapObr);
    m_pMapObr = AddLookup(&m_nMapObr, QStringLiteral("nMapObr"), std::make_unique<CRsMapObr>(pDatabase));
    // The style row belongs to the entry that refers to it.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsertAndUpdate);
}

void CRsMapAtrib::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (!m_bApplyDefaults)
        return;
    // A missing base colour is taken as the sign of a style not yet filled, and the two label
    // flags are set only together with it. A style that already has a colour keeps its flags, even
    // empty ones.
    if (m_nKodBarvy == kPseudoNullLong) {
        m_nKodBarvy = kBlack;
        m_strJeNadpis = QStringLiteral("A");
        m_strJeNadpisUniq = QStringLiteral("A");
    }
    DefaultIfNull(m_nKodBarvyPozice, kPositionColour);
    DefaultIfNull(m_nStylPlochy, kTransparentFill);
    SetFontDefaults(kDefaultFontFace, kBlack);
    DefaultIfNull(m_nStylUseku, 0);
    DefaultIfNull(m_nStylBodu, 0);
    DefaultIfNull(m_nStylPozice, 0);
    DefaultIfNull(m_nKodBarvyHranice, kBlack);
    DefaultIfNull(m_nKodBarvyHranicePozice, kBlack);
    DefaultIfNull(m_nRozmerBodu, kDefaultPointSize);
    DefaultIfNull(m_nRozmerPozice, kDefaultPositionSize);
    DefaultIfNull(m_nRozmerCary, kDefaultLineWidth);
    DefaultIfNull(m_nRozmerCaryPozice, kDefaultLineWidth);
}

void CRsMapAtrib::DefineUniqueKey()
{
    if (m_nKodBarvy != kPseudoNullLong)
        CRsBase::DefineUniqueKey();
}

void CRsMapAtrib::CopyStyleFrom(const CRsMapAtrib& source)
{
    // The row's own key and GUID are not among the copied values, so the style keeps its identity.
    m_nKodBarvy = source.m_nKodBarvy;
    m_nKodBarvyPozice = source.m_nKodBarvyPozice;
    m_strJeNadpis = source.m_strJeNadpis;
    m_strJeNadpisUniq = source.m_strJeNadpisUniq;
    m_nStylPlochy = source.m_nStylPlochy;
    m_strJeAnsiToOem = source.m_strJeAnsiToOem;
    m_strFontFaceName = source.m_strFontFaceName;
    const std::pair<long*, long> numbers[] = {
        {&m_nFontSize, source.m_nFontSize},
        {&m_nFontWeight, source.m_nFontWeight},
        {&m_nFontCharSet, source.m_nFontCharSet},
        {&m_nFontItalic, source.m_nFontItalic},
        {&m_nFontStrikeOut, source.m_nFontStrikeOut},
        {&m_nFontUnderline, source.m_nFontUnderline},
        {&m_nFontKodBarvy, source.m_nFontKodBarvy},
        {&m_nStylUseku, source.m_nStylUseku},
        {&m_nStylBodu, source.m_nStylBodu},
        {&m_nStylPozice, source.m_nStylPozice},
        {&m_nKodBarvyHranice, source.m_nKodBarvyHranice},
        {&m_nKodBarvyHranicePozice, source.m_nKodBarvyHranicePozice},
        {&m_nRozmerBodu, source.m_nRozmerBodu},
        {&m_nRozmerPozice, source.m_nRozmerPozice},
        {&m_nRozmerCary, source.m_nRozmerCary},
        {&m_nRozmerCaryPozice, source.m_nRozmerCaryPozice},
    };
    for (const auto& [member, value] : numbers)
        *member = value;
    // The source's icon key is not taken over as it stands, because that icon can belong to
    // another node.
    m_nMapObr = ZyrIsSetKey(source.m_nMapObr) ? OwnIconLike(source.m_nMapObr) : kPseudoNullLong;
    // The null flag follows the key both ways: it is cleared for a found icon and set for the
    // pseudo-null.
    SetFieldNull(&m_nMapObr, m_nMapObr == kPseudoNullLong);
    SetFieldDirty(&m_nMapObr);
    // A joined icon shows the row the style now refers to.
    if (m_pMapObr && m_pMapObr->IsUsed() && m_nMapObr != kPseudoNullLong)
        m_pMapObr->ReopenAtKey(m_nMapObr);
}

// Say the source icon has key 7 and the name Strom, and the own node is 5. The search looks for
// Strom in node 5; a row with key 31 there gives 31, otherwise the icon is inserted as a new row
// and the new key is returned. An icon that already lies in the own node finds itself, as names
// are unique within a node, and is not copied.
long CRsMapAtrib::OwnIconLike(long sourceIcon)
{
    CRsMapObr icon(GetDatabase());
    icon.InitializeWithoutLookups();
    icon.SetKeyFilter(sourceIcon);
    icon.OpenOrThrow();
    if (icon.IsEOF()) {
        icon.Close();
        return kPseudoNullLong;
    }
    CRsMapObr own(GetDatabase());
    own.InitializeWithoutLookups();
    own.SetFilter(SqlAnd(SqlKeyTerm(QStringLiteral("MapObr.nUzlu"), QLatin1StringView(" = "), GetOwnNode()),
                         SqlTextEquals(QStringLiteral("MapObr.NazMapObr"), icon.m_strNazMapObr)));
    own.OpenOrThrow();
    long key = own.IsEOF() ? kPseudoNullLong : own.m_nMapObr;
    own.Close();
    if (key == kPseudoNullLong) {
        // The picture is put aside before AddNew starts the new row and given back after the other
        // values are loaded. Without this first call the restore would set the picture to NULL.
        icon.KeepPictureCopy();
        icon.AddNew();
        icon.LoadCopiedValues(false);
        icon.RestorePictureCopy();
        icon.PrepareCopy();
        if (!icon.Update()) {
            icon.CancelUpdate();
            icon.Close();
            ZyrThrowDbError(QStringLiteral("Mapovou ikonu '") + ZyrQuotedValue(icon.m_strNazMapObr) +
                            QStringLiteral("' nelze uložit do vlastního uzlu !"));
        }
        key = icon.GetKey();
    }
    icon.Close();
    return key;
}
