/*
 * Maps the computed plan of the projects in a main project's tree to its table and prepares its
 * display texts. The constructor binds the columns, joins the project table in three roles and
 * gives the text variables their sort expressions. On a row change the texts are emptied and
 * rebuilt from the fields of the row and of the joined tables. Durations are built only after they
 * have been switched on, while the dates are counted from the main project's start in any case.
 */
#include "measures/RsAnVystPrj.h"

#include "measures/RsAnPrj.h"
#include "measures/plans/PlanTexts.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"

CRsAnVystPrj::CRsAnVystPrj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystPrj"));
    AddKeyColumn(QStringLiteral("nAnVystPrj"), &m_nAnVystPrj);
    AddGuidColumn(QStringLiteral("gAnVystPrj"), &m_gAnVystPrj);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    // The key of the main project is kept in the base class but bound here, as is the save time
    // further down.
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("nAnPrjVys"), &m_nAnPrjVys);
    AddColumn(QStringLiteral("MnoIntVystPrj"), &m_dMnoIntVystPrj);
    AddColumn(QStringLiteral("Uroven"), &m_nUroven);
    AddColumn(QStringLiteral("PocNizPrj"), &m_nPocNizPrj);
    AddColumn(QStringLiteral("WBSKod"), &m_strWBSKod);
    AddColumn(QStringLiteral("CasZacPrv"), &m_nCasZacPrv);
    AddColumn(QStringLiteral("CasZacPos"), &m_nCasZacPos);
    AddColumn(QStringLiteral("CasKonPrv"), &m_nCasKonPrv);
    AddColumn(QStringLiteral("CasKonPos"), &m_nCasKonPos);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);

    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    // The project table is joined three times in this query: as parent, as planned project and as
    // main project. The parent and the main project get source names of their own, since
    // AnPrj.NazAnPrj must mean the planned project alone. The parent is also created without
    // lookups, which keeps its own joins out of the query.
    m_pAnPrjVys = AddLookup(&m_nAnPrjVys, QStringLiteral("nAnPrjVys"), std::make_unique<CRsAnPrj>(pDatabase, false));
    m_pAnPrjVys->SetSourceName(QStringLiteral("AnPrjVys"));
    // Created with its lookups, unlike the other two, because the texts below also read fields of
    // tables joined behind the planned project.
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsAnPrj>(pDatabase));
    AddMainProjectLookup(pDatabase);

    // Lists sort by the stored seconds through the last argument, not by the formatted text.
    AddVariable(QStringLiteral("varCasZacPrv"), &m_varCasZacPrv, QStringLiteral("CasZacPrv"));
    AddVariable(QStringLiteral("varCasZacPos"), &m_varCasZacPos, QStringLiteral("CasZacPos"));
    AddVariable(QStringLiteral("varCasKonPrv"), &m_varCasKonPrv, QStringLiteral("CasKonPrv"));
    AddVariable(QStringLiteral("varCasKonPos"), &m_varCasKonPos, QStringLiteral("CasKonPos"));
    // Each span pairs the start and finish of the same plan, never the earliest with the latest.
    // With CasZacPrv 3600 and CasKonPrv 10800 the sort value is 7200, and the longest span comes
    // first.
    AddVariable(QStringLiteral("varTrvKonZacPrv"), &m_varTrvKonZacPrv, QStringLiteral("CasKonPrv-CasZacPrv DESC"));
    AddVariable(QStringLiteral("varTrvKonZacPos"), &m_varTrvKonZacPos, QStringLiteral("CasKonPos-CasZacPos DESC"));
    AddVariable(QStringLiteral("varDatZacPrv"), &m_varDatZacPrv, QStringLiteral("CasZacPrv"));
    AddVariable(QStringLiteral("varDatZacPos"), &m_varDatZacPos, QStringLiteral("CasZacPos"));
    AddVariable(QStringLiteral("varDatKonPrv"), &m_varDatKonPrv, QStringLiteral("CasKonPrv"));
    AddVariable(QStringLiteral("varDatKonPos"), &m_varDatKonPos, QStringLiteral("CasKonPos"));
    AddVariable(QStringLiteral("varNazAnPrjTree"), &m_varNazAnPrjTree, QStringLiteral("AnPrj.NazAnPrj"));
    AddVariable(QStringLiteral("varUkoly"), &m_varUkoly);
    AddVariable(QStringLiteral("varCasZpo"), &m_varCasZpo, QStringLiteral("Zpo.CasAkt DESC"));
    // Surname before first name, to match the order in which OnRowChanged composes the text.
    AddVariable(QStringLiteral("varOsobyFullPrijmeni"), &m_varOsobyFullPrijmeni, QStringLiteral("Prijmeni, Jmeno"));
}

CRsAnVystPrj::~CRsAnVystPrj() = default;

void CRsAnVystPrj::OnRowChanged()
{
    CZyrRecordset::OnRowChanged();
    // This happens before the end check, so a recordset without a current row shows empty texts
    // instead of those of the last row visited.
    for (QString* text : {&m_varCasZacPrv, &m_varCasZacPos, &m_varCasKonPrv, &m_varCasKonPos, &m_varTrvKonZacPrv,
                          &m_varTrvKonZacPos, &m_varDatZacPrv, &m_varDatZacPos, &m_varDatKonPrv, &m_varDatKonPos,
                          &m_varNazAnPrjTree, &m_varUkoly, &m_varCasZpo, &m_varOsobyFullPrijmeni})
        text->clear();
    if (IsEOF() || IsBOF())
        return;
    using namespace QelPlanTexts;
    // While the switch is off, these seven texts stay empty on each row; the name, the dates and
    // the tree text below do not depend on it.
    if (m_bTimeTexts) {
        m_varCasZacPrv = Duration(*this, QStringLiteral("CasZacPrv"));
        m_varCasZacPos = Duration(*this, QStringLiteral("CasZacPos"));
        m_varCasKonPrv = Duration(*this, QStringLiteral("CasKonPrv"));
        m_varCasKonPos = Duration(*this, QStringLiteral("CasKonPos"));
        // Taken from the joined source Zpo, not from a column of this table.
        m_varCasZpo = Duration(*this, QStringLiteral("Zpo.CasAkt"));
        m_varTrvKonZacPrv = Duration(*this, QStringLiteral("TrvKonZacPrv"));
        m_varTrvKonZacPos = Duration(*this, QStringLiteral("TrvKonZacPos"));
    }
    const auto text = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name), true, true); };
    m_varOsobyFullPrijmeni = CRsOsoby::SurnameFirst(text("Osoby.TitulPred"), text("Osoby.Jmeno"),
                                                    text("Osoby.Prijmeni"), text("Osoby.TitulZa"));
    // Fetched once for the four dates. With a start at 8:00, an offset of 5400 seconds falls at
    // 9:30 the same day.
    const CZyrDateTime start = MainStart(*this, m_pAnPrjHlv);
    m_varDatZacPrv = Date(*this, start, QStringLiteral("CasZacPrv"));
    m_varDatZacPos = Date(*this, start, QStringLiteral("CasZacPos"));
    m_varDatKonPrv = Date(*this, start, QStringLiteral("CasKonPrv"));
    m_varDatKonPos = Date(*this, start, QStringLiteral("CasKonPos"));
    m_varNazAnPrjTree = Indented(text("AnPrj.NazAnPrj"), text("WBSKod"));
}
