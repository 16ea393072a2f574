/*
 * Prepares a small database in which rows belong to the own node 1, to the foreign node 2 or to no
 * node, so that tests can tell which of them a transfer takes. The recordset classes declared here
 * are registered while the program starts, before a test can look them up by table name. SetUp
 * then aligns the node identity in the test parameters and in ZyrSys, creates the command and
 * fills the tables, parents before children.
 */
#include "exchange/tests/TransferFixture.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/db/LongBinary.h"
#include "product/core/QelTableRegistry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A value of every kind, read in blocks.
class CRsExpHodn : public CZyrDynCreate<CRsExpHodn, CRsBase>
{
public:
    // Each column is bound to the address of a member, so reading a row fills the members and the
    // object has to outlive its columns' use.
    explicit CRsExpHodn(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"ExpHodn"_s);
        AddKeyColumn(u"nExpHodn"_s, &m_nKey);
        AddGuidColumn(u"gExpHodn"_s, &m_gKey);
        AddColumn(u"TextHodn"_s, &m_strText, 400);
        AddNumericColumn(u"CisloHodn"_s, &m_strNumber, 12, 2);
        AddColumn(u"DatHodn"_s, &m_date);
        AddColumn(u"RealHodn"_s, &m_dReal);
    }
    long m_nKey = 0;
    QString m_gKey, m_strText, m_strNumber;
    CZyrDateTime m_date;
    double m_dReal = 0;
};

// A table with a binary column, read row by row, whose class sends binary data as Base64.
class CRsExpSoub : public CZyrDynCreate<CRsExpSoub, CRsBase>
{
public:
    // Binds text, date, real and binary content together, so one row shows how the forms stand
    // side by side.
    explicit CRsExpSoub(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"ExpSoub"_s);
        AddKeyColumn(u"nExpSoub"_s, &m_nKey);
        AddGuidColumn(u"gExpSoub"_s, &m_gKey);
        AddColumn(u"PopisSoub"_s, &m_strText);
        AddColumn(u"DatSoub"_s, &m_date);
        AddColumn(u"RealSoub"_s, &m_dReal);
        AddColumn(u"ObsahSoub"_s, &m_content);
        SetHasBinaryData();
    }
    long m_nKey = 0;
    QString m_gKey, m_strText;
    CZyrDateTime m_date;
    double m_dReal = 0;
    CLongBinary m_content;
};

// Stock's inventories, which the profiles treat by name; stock lies above this module.
class CRsTestEvidInvent : public CZyrDynCreate<CRsTestEvidInvent, CRsBase>
{
public:
    explicit CRsTestEvidInvent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"EvidInvent"_s);
        AddKeyColumn(u"nEvidInvent"_s, &m_nKey);
        AddGuidColumn(u"gEvidInvent"_s, &m_gKey);
    }
    long m_nKey = 0;
    QString m_gKey;
};

// Initialising this constant runs the registrations once per program, not once per test; the value
// itself just gives SetUp something to check.
const bool kRegistered = [] {
    QelRegisterTable(ZyrRecordsetClassOf<CRsExpHodn>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsExpSoub>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTestEvidInvent>());
    return true;
}();

} // namespace

// Fills the database anew for the test; the keys are written out so that references between the
// rows can be given as plain numbers.
void TransferTest::SetUp()
{
    SeededProductTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(kRegistered);
    // The context and the ZyrSys row have to name the same node, or code that reads one would
    // disagree with code that reads the other.
    Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnGuid;
    Product().TestCore().TestParam().m_nOwnNode = 1;
    // The database's own node is the context's, as at start-up.
    Exec(u"UPDATE ZyrSys SET HodnZyrSys = '%1' WHERE nZyrSys = %2"_s.arg(kOwnGuid).arg(CRsZyrSys::kNodeGuid));
    m_pCommand = std::make_unique<CZyrTransaction>(Product().GetDatabase(), false);
    // Clears the nodes already there, so that keys 1 and 2 are free and just these two nodes
    // exist.
    Exec(u"DELETE FROM Uzle"_s);
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, EmailUzlu) VALUES (1, '%1', 'Krajský úřad', 'kraj@example.org'), "
         "(2, '%2', 'Obec Lhota', NULL)"_s.arg(kOwnGuid, kForeignGuid));
    // In the order of the foreign keys: addresses before the persons living there.
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice) VALUES (1, 'A1', 1, 'Hlavní 1'), "
         "(2, 'A2', 2, 'Polní 2'), (3, 'A3', NULL, 'Nádražní 3')"_s);
    // Person 1 belongs to node 1 but refers to address 3, which has no node; person 2 has no
    // address at all, and person 3 with address 2 belongs wholly to node 2.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, DatNarozeni, RodneCislo, nAdresyTrv, nAdresyPrech) "
         "VALUES (1, 'O1', 1, 'Novák', {ts '1970-01-02 00:00:00'}, '700102/1234', 1, 3), "
         "(2, 'O2', 1, 'Dvořák', NULL, NULL, NULL, NULL), (3, 'O3', 2, 'Svoboda', NULL, '800101/0001', 2, NULL)"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, JeAdresyTrv, JeAdresyPrech) VALUES "
         "(1, 'S1', 1, 1, 'A', 'N'), (2, 'S2', 1, NULL, 'A', NULL), (3, 'S3', 2, 3, 'N', 'N')"_s);
    Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES (4, 'E4', 1, 'Sklad 4'), "
         "(5, 'E5', 2, 'Sklad 5')"_s);
    // Each source points to a store of its own node: 1 to store 4, 2 to store 5. The first has
    // fractions, 12.5 and 100.25, the second whole numbers.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, nEvidSkladu, MnoStav, CenUctCelk) VALUES "
         "(1, 'Z1', 1, 4, 12.5, 100.25), (2, 'Z2', 2, 5, 3, 7)"_s);
    Exec(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu) VALUES (1, 'I1', 1)"_s);
}
