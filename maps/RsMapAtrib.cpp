#include "maps/RsMapAtrib.h"

namespace {

constexpr long kBlack = 0;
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
    AddColumn(QStringLiteral("Obr"), &m_Obr);
    // The style row belongs to the entry that refers to it.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsertAndUpdate);
}

void CRsMapAtrib::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (!m_bApplyDefaults)
        return;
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
