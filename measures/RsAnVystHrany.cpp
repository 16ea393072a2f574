/*
 * Maps the computed times of edges to their table and turns the seconds of the current row into
 * texts for lists. The constructor binds columns, joins the looked-up tables on request and
 * registers the text variables with their sort expressions. OnRowChanged then rebuilds the texts
 * from the row's fields, so they are derived values that are not saved. Dates also need the start
 * of the main project, which comes through the lookup inherited from the base class.
 */
#include "measures/RsAnVystHrany.h"

#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/plans/PlanTexts.h"
#include "product/core/KodEnums.h"
#include "registers/processors/RsZpr.h"

CRsAnVystHrany::CRsAnVystHrany(CZyrDatabase* pDatabase) : CRsAnVystHrany(pDatabase, true) {}

CRsAnVystHrany::CRsAnVystHrany(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystHrany"));
    AddKeyColumn(QStringLiteral("nAnVystHrany"), &m_nAnVystHrany);
    AddGuidColumn(QStringLiteral("gAnVystHrany"), &m_gAnVystHrany);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    // This member and m_w_datupd belong to the base class, which binds no columns itself, so each
    // derived table has to do it.
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    AddColumn(QStringLiteral("CasZac"), &m_nCasZac);
    AddColumn(QStringLiteral("CasKon"), &m_nCasKon);
    AddColumn(QStringLiteral("RezCelk"), &m_nRezCelk);
    AddColumn(QStringLiteral("RezNez"), &m_nRezNez);
    AddColumn(QStringLiteral("RezVol"), &m_nRezVol);
    AddColumn(QStringLiteral("RezZav"), &m_nRezZav);
    // Written by the plan writer and selected by name in the lists.
    AddTableOnlyColumn(QStringLiteral("WBSKod"));
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);

    // Without lookups the pointers stay empty, which is why OnRowChanged tests m_pAnHrany before
    // it uses it.
    if (withLookups) {
        m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
        m_pAnHrany = AddLookup(&m_nAnHrany, QStringLiteral("nAnHrany"), std::make_unique<CRsAnHrany>(pDatabase));
        AddMainProjectLookup(pDatabase);
    }

    // The last argument is an SQL sort expression: a list sorts by the number behind a text, not
    // by the text itself. The floats and durations put the largest value first.
    AddVariable(QStringLiteral("varCasZac"), &m_varCasZac, QStringLiteral("CasZac"));
    AddVariable(QStringLiteral("varCasKon"), &m_varCasKon, QStringLiteral("CasKon"));
    AddVariable(QStringLiteral("varRezCelk"), &m_varRezCelk, QStringLiteral("RezCelk DESC"));
    AddVariable(QStringLiteral("varRezNez"), &m_varRezNez, QStringLiteral("RezNez DESC"));
    AddVariable(QStringLiteral("varRezVol"), &m_varRezVol, QStringLiteral("RezVol DESC"));
    AddVariable(QStringLiteral("varRezZav"), &m_varRezZav, QStringLiteral("RezZav DESC"));
    // Sorting computes the span from both columns, so a start of 3600 and a finish of 9000 count
    // as 5400. The text itself is read from a field named TrvKonZac, which is not bound here.
    AddVariable(QStringLiteral("varTrvKonZac"), &m_varTrvKonZac, QStringLiteral("CasKon-CasZac DESC"));
    // A date is the main project's start plus the offset, so within one main project the offset
    // gives the same order.
    AddVariable(QStringLiteral("varDatZac"), &m_varDatZac, QStringLiteral("CasZac"));
    AddVariable(QStringLiteral("varDatKon"), &m_varDatKon, QStringLiteral("CasKon"));
    AddVariable(QStringLiteral("varKodStavu"), &m_varKodStavu, QStringLiteral("AnHrany.KodStavu"));
    AddVariable(QStringLiteral("varKodUkolu"), &m_varKodUkolu, QStringLiteral("AnHrany.KodUkolu"));
    AddVariable(QStringLiteral("varCasZpo"), &m_varCasZpo, QStringLiteral("AnHrany.CasZpo DESC"));
    AddVariable(QStringLiteral("varNazAnPrjTree"), &m_varNazAnPrjTree, QStringLiteral("AnPrj.NazAnPrj"));
    AddVariable(QStringLiteral("varNazUkolu"), &m_varNazUkolu, QStringLiteral("AnHrany.NazAnHrany"));
    AddVariable(QStringLiteral("varZdrojeSily"), &m_varZdrojeSily);
    AddVariable(QStringLiteral("varZdrojeProstr"), &m_varZdrojeProstr);
}

CRsAnVystHrany::~CRsAnVystHrany() = default;

void CRsAnVystHrany::OnRowChanged()
{
    CZyrRecordset::OnRowChanged();
    // Emptied before the end check, so that an empty result or a move past the last row keeps no
    // text of the previous row.
    for (QString* text : {&m_varCasZac, &m_varCasKon, &m_varRezCelk, &m_varRezNez, &m_varRezVol, &m_varRezZav,
                          &m_varTrvKonZac, &m_varDatZac, &m_varDatKon, &m_varKodStavu, &m_varKodUkolu, &m_varCasZpo,
                          &m_varNazAnPrjTree, &m_varNazUkolu, &m_varZdrojeSily, &m_varZdrojeProstr})
        text->clear();
    if (IsEOF() || IsBOF())
        return;
    using namespace QelPlanTexts;
    // The switch covers just the eight durations; dates, codes and names are built either way.
    if (m_bTimeTexts) {
        m_varCasZpo = Duration(*this, QStringLiteral("AnHrany.CasZpo"));
        m_varCasZac = Duration(*this, QStringLiteral("CasZac"));
        m_varCasKon = Duration(*this, QStringLiteral("CasKon"));
        m_varRezCelk = Duration(*this, QStringLiteral("RezCelk"));
        m_varRezNez = Duration(*this, QStringLiteral("RezNez"));
        m_varRezVol = Duration(*this, QStringLiteral("RezVol"));
        m_varRezZav = Duration(*this, QStringLiteral("RezZav"));
        m_varTrvKonZac = Duration(*this, QStringLiteral("TrvKonZac"));
    }
    const CZyrDateTime start = MainStart(*this, m_pAnPrjHlv);
    m_varDatZac = Date(*this, start, QStringLiteral("CasZac"));
    m_varDatKon = Date(*this, start, QStringLiteral("CasKon"));
    const auto text = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name), true, true); };
    // The state, kind and name come from the joined edge, so they stay empty when that lookup is
    // absent or not in use.
    if (m_pAnHrany && m_pAnHrany->IsUsed()) {
        m_varKodStavu = CodeText(*this, QStringLiteral("AnHrany.KodStavu"), CKodStavu());
        m_varKodUkolu = CodeText(*this, QStringLiteral("AnHrany.KodUkolu"), CKodUkolu());
        m_varNazUkolu = TaskName(*this);
    }
    // WBSKod has no member in this class, so the outline number is read by its field name.
    m_varNazAnPrjTree = Indented(text("AnPrj.NazAnPrj"), text("WBSKod"));
}
