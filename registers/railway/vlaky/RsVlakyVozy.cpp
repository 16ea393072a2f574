/*
 * Maps a car series with its technical data and turns its numeric kind into a name. The kind is
 * stored as a code; OnRowChanged derives the name through KindText, which CRsVlakySpecVozy also
 * calls for the series it places. CopyFrom transfers the descriptive data between two series, and
 * CanUpdate fills in a missing kind before the row is saved.
 */
#include "registers/railway/vlaky/RsVlakyVozy.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/KodEnums.h"
#include "product/core/QelNodeKeys.h"

CRsVlakyVozy::CRsVlakyVozy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakyVozy"));
    AddKeyColumn(QStringLiteral("nVlakyVozu"), &m_nVlakyVozu);
    AddGuidColumn(QStringLiteral("gVlakyVozu"), &m_gVlakyVozu);
    // From here to Pozn, the columns are the ones that CopyFrom transfers, in the same order. A
    // column added here needs a matching line there, or copies will silently lack it.
    AddColumn(QStringLiteral("DruhVozu"), &m_nDruhVozu);
    AddColumn(QStringLiteral("IdeRadyVozu"), &m_strIdeRadyVozu);
    AddColumn(QStringLiteral("NazRadyVozu"), &m_strNazRadyVozu);
    AddColumn(QStringLiteral("KonstrSkup"), &m_strKonstrSkup);
    AddColumn(QStringLiteral("CisInterval"), &m_strCisInterval);
    AddColumn(QStringLiteral("MaxRychlostVozu"), &m_nMaxRychlostVozu);
    AddColumn(QStringLiteral("HmoVozu"), &m_nHmoVozu);
    AddColumn(QStringLiteral("SirkaVozu"), &m_nSirkaVozu);
    AddColumn(QStringLiteral("VyskaVozu"), &m_nVyskaVozu);
    AddColumn(QStringLiteral("DelkaVozu"), &m_nDelkaVozu);
    AddColumn(QStringLiteral("RozvorVozu"), &m_nRozvorVozu);
    AddColumn(QStringLiteral("MnoVozu"), &m_nMnoVozu);
    AddColumn(QStringLiteral("MnoOddSezeni"), &m_nMnoOddSezeni);
    AddColumn(QStringLiteral("MnoOddLezeni"), &m_nMnoOddLezeni);
    AddColumn(QStringLiteral("MnoMistSezeni"), &m_nMnoMistSezeni);
    AddColumn(QStringLiteral("MnoMistStani"), &m_nMnoMistStani);
    AddColumn(QStringLiteral("MnoLuzek"), &m_nMnoLuzek);
    AddColumn(QStringLiteral("MnoNaprav"), &m_nMnoNaprav);
    AddColumn(QStringLiteral("HmoLoznaA100"), &m_nHmoLoznaA100);
    AddColumn(QStringLiteral("HmoLoznaB100"), &m_nHmoLoznaB100);
    AddColumn(QStringLiteral("HmoLoznaC100"), &m_nHmoLoznaC100);
    AddColumn(QStringLiteral("HmoLoznaC90"), &m_nHmoLoznaC90);
    AddColumn(QStringLiteral("HmoLoznaD100"), &m_nHmoLoznaD100);
    AddColumn(QStringLiteral("LoznaDelkaVozu"), &m_nLoznaDelkaVozu);
    AddColumn(QStringLiteral("LoznaSirkaVozu"), &m_nLoznaSirkaVozu);
    // Area and volume are held as text, unlike the length and width above, so calculating with
    // them needs a conversion first.
    AddColumn(QStringLiteral("LoznaPlochaVozu"), &m_strLoznaPlochaVozu);
    AddColumn(QStringLiteral("LoznyProstorVozu"), &m_strLoznyProstorVozu);
    AddColumn(QStringLiteral("TypDveriVozu"), &m_strTypDveriVozu);
    AddColumn(QStringLiteral("SirkaDveriVozu"), &m_nSirkaDveriVozu);
    AddColumn(QStringLiteral("VyskaDveriVozu"), &m_nVyskaDveriVozu);
    AddColumn(QStringLiteral("MnoDveriVozu"), &m_nMnoDveriVozu);
    // The suffix C marks a second set of the four door columns, independent of the first.
    AddColumn(QStringLiteral("TypDveriVozuC"), &m_strTypDveriVozuC);
    AddColumn(QStringLiteral("SirkaDveriVozuC"), &m_nSirkaDveriVozuC);
    AddColumn(QStringLiteral("VyskaDveriVozuC"), &m_nVyskaDveriVozuC);
    AddColumn(QStringLiteral("MnoDveriVozuC"), &m_nMnoDveriVozuC);
    AddColumn(QStringLiteral("OtvorStresniMno"), &m_nOtvorStresniMno);
    AddColumn(QStringLiteral("OtvorStresniPrum"), &m_nOtvorStresniPrum);
    AddColumn(QStringLiteral("OtvorStresniVyska"), &m_nOtvorStresniVyska);
    AddColumn(QStringLiteral("OtvorStresniSirka"), &m_nOtvorStresniSirka);
    AddColumn(QStringLiteral("VyskaPodlahyTKVozu"), &m_nVyskaPodlahyTKVozu);
    AddColumn(QStringLiteral("VymenRezimVozu"), &m_strVymenRezimVozu);
    AddColumn(QStringLiteral("TypPodlahyVozu"), &m_strTypPodlahyVozu);
    AddColumn(QStringLiteral("DoplVybavaVozu"), &m_strDoplVybavaVozu);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    // Not a table column: OnRowChanged fills the value, so setting it by hand lasts only until the
    // row changes.
    AddVariable(QStringLiteral("varDruhVozu"), &m_varDruhVozu, QStringLiteral("DruhVozu"));
}

void CRsVlakyVozy::ClearLookupText()
{
    m_strIdeRadyVozu.clear();
    m_strNazRadyVozu.clear();
}

// Copies field by field, leaving out m_nVlakyVozu and m_gVlakyVozu, so a later save still concerns
// this row. The derived m_varDruhVozu is not copied either and shows the old kind until
// OnRowChanged runs again.
void CRsVlakyVozy::CopyFrom(const CRsVlakyVozy& other)
{
    m_nDruhVozu = other.m_nDruhVozu;
    // The code is copied too, although it is unique within a node. A copy made in the same node
    // clashes with its source until it gets another code.
    m_strIdeRadyVozu = other.m_strIdeRadyVozu;
    m_strNazRadyVozu = other.m_strNazRadyVozu;
    m_strKonstrSkup = other.m_strKonstrSkup;
    m_strCisInterval = other.m_strCisInterval;
    m_nMaxRychlostVozu = other.m_nMaxRychlostVozu;
    m_nHmoVozu = other.m_nHmoVozu;
    m_nSirkaVozu = other.m_nSirkaVozu;
    m_nVyskaVozu = other.m_nVyskaVozu;
    m_nDelkaVozu = other.m_nDelkaVozu;
    m_nRozvorVozu = other.m_nRozvorVozu;
    m_nMnoVozu = other.m_nMnoVozu;
    m_nMnoOddSezeni = other.m_nMnoOddSezeni;
    m_nMnoOddLezeni = other.m_nMnoOddLezeni;
    m_nMnoMistSezeni = other.m_nMnoMistSezeni;
    m_nMnoMistStani = other.m_nMnoMistStani;
    m_nMnoLuzek = other.m_nMnoLuzek;
    m_nMnoNaprav = other.m_nMnoNaprav;
    m_nHmoLoznaA100 = other.m_nHmoLoznaA100;
    m_nHmoLoznaB100 = other.m_nHmoLoznaB100;
    m_nHmoLoznaC100 = other.m_nHmoLoznaC100;
    m_nHmoLoznaC90 = other.m_nHmoLoznaC90;
    m_nHmoLoznaD100 = other.m_nHmoLoznaD100;
    m_nLoznaDelkaVozu = other.m_nLoznaDelkaVozu;
    m_nLoznaSirkaVozu = other.m_nLoznaSirkaVozu;
    m_strLoznaPlochaVozu = other.m_strLoznaPlochaVozu;
    m_strLoznyProstorVozu = other.m_strLoznyProstorVozu;
    m_strTypDveriVozu = other.m_strTypDveriVozu;
    m_nSirkaDveriVozu = other.m_nSirkaDveriVozu;
    m_nVyskaDveriVozu = other.m_nVyskaDveriVozu;
    m_nMnoDveriVozu = other.m_nMnoDveriVozu;
    m_strTypDveriVozuC = other.m_strTypDveriVozuC;
    m_nSirkaDveriVozuC = other.m_nSirkaDveriVozuC;
    m_nVyskaDveriVozuC = other.m_nVyskaDveriVozuC;
    m_nMnoDveriVozuC = other.m_nMnoDveriVozuC;
    m_nOtvorStresniMno = other.m_nOtvorStresniMno;
    m_nOtvorStresniPrum = other.m_nOtvorStresniPrum;
    m_nOtvorStresniVyska = other.m_nOtvorStresniVyska;
    m_nOtvorStresniSirka = other.m_nOtvorStresniSirka;
    m_nVyskaPodlahyTKVozu = other.m_nVyskaPodlahyTKVozu;
    m_strVymenRezimVozu = other.m_strVymenRezimVozu;
    m_strTypPodlahyVozu = other.m_strTypPodlahyVozu;
    m_strDoplVybavaVozu = other.m_strDoplVybavaVozu;
    m_strPozn = other.m_strPozn;
}

// Runs the base check first, so a refused update leaves the kind untouched.
bool CRsVlakyVozy::CanUpdate()
{
    if (!CRsBase::CanUpdate())
        return false;
    // Only the pseudo-null is replaced. A chosen kind such as 2 stays as it is, and a new object
    // already starts with 0.
    if (m_nDruhVozu == kPseudoNullLong)
        m_nDruhVozu = 0;
    return true;
}

// One filter serves both modes, so no IsCollectingUnique branch is needed. The name is left out:
// two series in a node may share a name if their codes differ.
void CRsVlakyVozy::DefineUniqueKey()
{
    CZyrUniqFilter code(this);
    QelAddUniqueKey(code, &m_nUzlu, QStringLiteral("nUzlu"));
    code.AddText(&m_strIdeRadyVozu, QStringLiteral("IdeRadyVozu"));
    AddUniqueFilter(code);
}

void CRsVlakyVozy::OnRowChanged()
{
    // At the end of the data there is no row to name, so the text is emptied and does not keep the
    // last row's kind.
    m_varDruhVozu = IsEOF() ? QString() : KindText(*this);
}

// Static and taking the general recordset, so that it works for any row with a DruhVozu field and
// not just for a car series.
QString CRsVlakyVozy::KindText(CZyrRecordset& row)
{
    const QString kind = row.GetFieldTextByName(QStringLiteral("DruhVozu"));
    // Kind 0 is a real code, the one CanUpdate writes, so a missing kind has to be caught as empty
    // text before the conversion. The text "0" is not empty and goes to the code list as 0, while
    // an empty field returns an empty name without consulting the list.
    return kind.isEmpty() ? QString() : CDruhVozu().CodeListTextAt(TextToLong(kind));
}
