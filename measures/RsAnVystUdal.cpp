/*
 * Maps the generated events of resources in a main project's plan to their table, with the texts
 * for lists and the messages for deletion. The constructor binds the columns and, on request,
 * joins processor, main project, edge and resource. OnRowChanged derives the texts from the
 * current row: the task's state, kind and name, the person, the time and date of the event and a
 * mark for its direction. The second class differs only in showing the quantities without
 * decimals.
 */
#include "measures/RsAnVystUdal.h"

#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/plans/PlanTexts.h"
#include "product/core/KodEnums.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsAnZdroje.h"

// The short form attaches all lookups.
CRsAnVystUdal::CRsAnVystUdal(CZyrDatabase* pDatabase) : CRsAnVystUdal(pDatabase, true) {}

CRsAnVystUdal::CRsAnVystUdal(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystUdal"));
    AddKeyColumn(QStringLiteral("nAnVystUdal"), &m_nAnVystUdal);
    AddGuidColumn(QStringLiteral("gAnVystUdal"), &m_gAnVystUdal);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("Cas"), &m_nCas);
    AddColumn(QStringLiteral("JeAkt"), &m_strJeAkt, 1);
    AddColumn(QStringLiteral("Stav"), &m_dStav);
    AddColumn(QStringLiteral("StavZmn"), &m_dStavZmn);
    AddColumn(QStringLiteral("Poz"), &m_dPoz);
    AddColumn(QStringLiteral("PozZmn"), &m_dPozZmn);
    AddColumn(QStringLiteral("PozKum"), &m_dPozKum);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);

    if (withLookups) {
        m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
        AddMainProjectLookup(pDatabase);
        m_pAnHrany = AddLookup(&m_nAnHrany, QStringLiteral("nAnHrany"), std::make_unique<CRsAnHrany>(pDatabase));
        m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
    }

    // The row key follows as a second criterion, so that events of equal state keep a fixed order.
    AddVariable(QStringLiteral("varKodStavu"), &m_varKodStavu, QStringLiteral("AnHrany.KodStavu, nAnVystUdal"));
    AddVariable(QStringLiteral("varKodUkolu"), &m_varKodUkolu, QStringLiteral("AnHrany.KodUkolu, nAnVystUdal"));
    // Time and date sort by the row key and not by Cas, so events at the same second still have a
    // definite order.
    AddVariable(QStringLiteral("varCas"), &m_varCas, QStringLiteral("nAnVystUdal"));
    AddVariable(QStringLiteral("varDat"), &m_varDat, QStringLiteral("nAnVystUdal"));
    // Just one of this pair is marked with an asterisk on a row: the first when JeAkt is "A", the
    // second for any other value.
    AddVariable(QStringLiteral("varZ"), &m_varZ, QStringLiteral("nAnVystUdal, JeAkt"));
    AddVariable(QStringLiteral("varK"), &m_varK, QStringLiteral("nAnVystUdal DESC, JeAkt DESC"));
    AddVariable(QStringLiteral("varNazUkolu"), &m_varNazUkolu, QStringLiteral("AnHrany.NazAnHrany, nAnVystUdal"));
    AddVariable(QStringLiteral("varOsobyFullPrijmeni"), &m_varOsobyFullPrijmeni, QStringLiteral("Prijmeni, Jmeno"));
    // The free capacity that the lists select as "Stav - Poz" is a number like its parts.
    SetFieldDecimals(QStringLiteral("VolKap"), kShownAsDouble);
}

CRsAnVystUdal::~CRsAnVystUdal() = default;

QString CRsAnVystUdal::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu vygenerovanou událost zdroje odstranit ?");
}

// The text ends with two line breaks, so whatever is appended to it starts below a blank line.
QString CRsAnVystUdal::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o odstranění vygenerované události zdroje !\n\n");
}

void CRsAnVystUdal::OnRowChanged()
{
    CZyrRecordset::OnRowChanged();
    // Clearing comes first because the code below returns early without a current row and skips
    // the edge texts when the edge is not joined.
    for (QString* text : {&m_varKodStavu, &m_varKodUkolu, &m_varCas, &m_varDat, &m_varZ, &m_varK, &m_varNazUkolu,
                          &m_varOsobyFullPrijmeni})
        text->clear();
    if (IsEOF() || IsBOF())
        return;
    using namespace QelPlanTexts;
    const auto text = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name), true, true); };
    m_varOsobyFullPrijmeni = CRsOsoby::SurnameFirst(text("Osoby.TitulPred"), text("Osoby.Jmeno"),
                                                    text("Osoby.Prijmeni"), text("Osoby.TitulZa"));
    // The pointer is empty when the recordset was created without lookups, and a lookup that is
    // attached may still be out of use.
    if (m_pAnHrany && m_pAnHrany->IsUsed()) {
        m_varKodStavu = CodeText(*this, QStringLiteral("AnHrany.KodStavu"), CKodStavu());
        m_varKodUkolu = CodeText(*this, QStringLiteral("AnHrany.KodUkolu"), CKodUkolu());
        m_varNazUkolu = TaskName(*this);
    }
    // Unlike in the plans of edges and projects, the duration text has no switch here and is built
    // for each row.
    m_varCas = Duration(*this, QStringLiteral("Cas"));
    m_varDat = Date(*this, MainStart(*this, m_pAnPrjHlv), QStringLiteral("Cas"));
    (text("JeAkt") == QStringLiteral("A") ? m_varZ : m_varK) = QStringLiteral("*");
}

// Hands the lookup flag on to the base, so this variant can also run without joins.
CRsAnVystUdalLong::CRsAnVystUdalLong(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase, withLookups)
{
    // Runs after the base constructor and so replaces the format set there for VolKap. Only the
    // display changes: the members remain doubles and keep their fractions. VolKap is Stav less
    // Poz, so 8 and 3 give 5.
    for (const char* field : {"Poz", "PozKum", "PozZmn", "Stav", "StavZmn", "VolKap"})
        SetFieldDecimals(QString::fromLatin1(field), 0);
}
