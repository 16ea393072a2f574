/*
 * Binds table Kp to a recordset and derives two display texts for each row, the file mark and the
 * state name. Both are cleared on opening and on every row change, then set by Compute: from the
 * fetched field texts in multi-fetch mode, from the members otherwise. The state names come from a
 * map that stays empty until InitStateTexts is called or a clone takes it over. Deleting a
 * document removes its chapters first, and its unique key consists of one or two filters depending
 * on why it is asked for.
 */
#include "plan/RsKp.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "measures/RsUdal.h"
#include "plan/RsKpObj.h"
#include "product/core/RsSoub.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

CRsKp::CRsKp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Kp"));
    AddKeyColumn(QStringLiteral("nKp"), &m_nKp);
    AddGuidColumn(QStringLiteral("gKp"), &m_gKp);
    AddColumn(QStringLiteral("nKpVys"), &m_nKpVys);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nRes"), &m_nRes);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("KodTypuKp"), &m_nKodTypuKp);
    AddColumn(QStringLiteral("KodStavuKp"), &m_nKodStavuKp);
    AddColumn(QStringLiteral("NazKp"), &m_strNazKp);
    AddColumn(QStringLiteral("IdeVerKp"), &m_strIdeVerKp);
    AddColumn(QStringLiteral("SlozkaUziv"), &m_strSlozkaUziv);
    AddColumn(QStringLiteral("NazTemplate"), &m_strNazTemplate);
    AddColumn(QStringLiteral("NazSoub"), &m_strNazSoub);
    AddColumn(QStringLiteral("JeZahlaviSkryt"), &m_strJeZahlaviSkryt);
    AddColumn(QStringLiteral("JeZapatiSkryt"), &m_strJeZapatiSkryt);
    AddColumn(QStringLiteral("DatPlatOd"), &m_DatPlatOd);
    AddColumn(QStringLiteral("DatAkt"), &m_DatAkt);
    AddColumn(QStringLiteral("nSoub"), &m_nSoub);
    AddColumn(QStringLiteral("PoznSoub"), &m_strPoznSoub);
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pZpr->SetUsed();
    // These three are not marked as used here; InitForDelete marks the file lookup when a deletion
    // needs it.
    m_pRes = AddLookup(&m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(pDatabase));
    m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase));
    m_pSoub = AddLookup(&m_nSoub, QStringLiteral("nSoub"), std::make_unique<CRsSoub>(pDatabase));
    // Variables rather than columns of Kp: their values come from Compute.
    AddVariable(QStringLiteral("varJeSoub"), &m_varJeSoub);
    AddVariable(QStringLiteral("varNazKodStavuKp"), &m_varNazKodStavuKp);
}

void CRsKp::InitStateTexts()
{
    m_stateTexts = {{0, QStringLiteral("Rozpracovaná")},
                    {1, QStringLiteral("Platná")},
                    {2, QStringLiteral("Archívní")},
                    {3, QStringLiteral("Cvičná")}};
}

QString CRsKp::GetStateText(long code) const
{
    return m_stateTexts.value(code);
}

long CRsKp::FindStateByText(const QString& text) const
{
    // Searches the map by value. 0 is also the code of the first state, so the result alone does
    // not tell that state from an unknown text.
    return m_stateTexts.key(text, 0);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsKp::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Zpr"), QStringLiteral("Res"), QStringLiteral("Kp")}});
}

void CRsKp::InitForDelete()
{
    // In key mode the file lookup is left unmarked, and the base preparation is all that happens.
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // The stored file belongs to the document alone.
    if (m_pSoub)
        m_pSoub->SetUsed();
}

// Chapters are removed before the document row they refer to. The condition selects the tops of
// the trees: chapters without a parent, or whose parent is not a chapter of this document. The IS
// NULL test is needed because NULL NOT IN (...) is not true in SQL. With chapters 1, 2 under 1 and
// 3 under 2, only 1 is selected and brings the other two along.
bool CRsKp::BeforeDelete()
{
    if (!CRsBase::BeforeDelete())
        return false;
    // Every chapter of the document, each top one with its subtree; a chapter refers to its parent,
    // so the trees go deepest first.
    const QString document = SqlKeyTerm(QStringLiteral("nKp"), QLatin1StringView(" = "), m_nKp);
    CRsKpObj::DeleteSubtrees(GetDatabase(), document +
                                                QStringLiteral(" AND (nKpObjVys IS NULL OR nKpObjVys NOT IN "
                                                               "(SELECT nKpObj FROM KpObj WHERE ") +
                                                document + QStringLiteral("))"));
    return true;
}

void CRsKp::DefineUniqueKey()
{
    // Both filters begin with these four keys, so names are compared within the same node, event,
    // processor and solver.
    const auto owner = [this](CZyrUniqFilter& unique) {
        unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
        unique.AddKey(&m_nUdal, QStringLiteral("nUdal"), true);
        unique.AddKey(&m_nZpr, QStringLiteral("nZpr"), true);
        unique.AddKey(&m_nRes, QStringLiteral("nRes"), true);
    };
    CZyrUniqFilter version(this);
    owner(version);
    version.AddText(&m_strNazKp, QStringLiteral("NazKp"));
    version.AddText(&m_strIdeVerKp, QStringLiteral("IdeVerKp"));
    AddUniqueFilter(version);
    // The generated file's name is checked on save only; it does not identify a document elsewhere.
    if (IsCollectingUnique())
        return;
    // Two versions of a document differ in IdeVerKp and so pass the first filter; this one still
    // compares their file names.
    CZyrUniqFilter file(this);
    owner(file);
    file.AddText(&m_strNazSoub, QStringLiteral("NazSoub"));
    AddUniqueFilter(file);
}

void CRsKp::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varJeSoub.clear();
    m_varNazKodStavuKp.clear();
}

void CRsKp::OnCloned(const CZyrRecordset& source)
{
    // A source of another class leaves the map as it is.
    if (const auto* documents = dynamic_cast<const CRsKp*>(&source))
        m_stateTexts = documents->m_stateTexts;
}

// Serves multi-fetch mode only. In the other mode, and past the last row, the texts stay cleared
// here.
void CRsKp::OnRowChanged()
{
    CRsBase::OnRowChanged();
    m_varJeSoub.clear();
    m_varNazKodStavuKp.clear();
    if (IsEOF() || !IsMultiFetch())
        return;
    const QString state = GetFieldTextByName(QStringLiteral("Kp.KodStavuKp"), true, true);
    // An empty field text means no value. A missing state is passed on as kPseudoNullLong instead
    // of being converted, so it is not taken for a real code.
    Compute(!GetFieldTextByName(QStringLiteral("Kp.nSoub"), true, true).isEmpty(),
            state.isEmpty() ? kPseudoNullLong : TextToLong(state));
}

void CRsKp::CalculateFields()
{
    // In multi-fetch mode OnRowChanged has already set the texts from the fetched row, and the
    // members must not override them.
    if (!IsMultiFetch())
        Compute(ZyrIsSetKey(m_nSoub), m_nKodStavuKp);
}

// With the state texts filled, a document with a file in state 1 gets "A" and "Platná"; one
// without a file gets an empty mark.
void CRsKp::Compute(bool hasFile, long state)
{
    m_varJeSoub = hasFile ? QStringLiteral("A") : QString();
    m_varNazKodStavuKp = GetStateText(state);
}

void CRsKp::SetDefaultValues()
{
    // The base goes first, so the values set below have the last word.
    CRsBase::SetDefaultValues();
    if (!m_strDefaultNazKp.isEmpty())
        m_strNazKp = m_strDefaultNazKp;
    if (!m_strDefaultIdeVerKp.isEmpty())
        m_strIdeVerKp = m_strDefaultIdeVerKp;
    // Every new document starts as "Rozpracovaná", whatever default name and version were given.
    m_nKodStavuKp = 0;
}
