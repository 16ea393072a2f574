/*
 * Supplies the rows and the recorder that tests of event views share. SetUp runs the base fixture,
 * inserts organisations, solvers, solutions, one Udal row and the plan rows in the order of their
 * references, then resets the current keys so that a test chooses its own context. Opens are
 * recorded only after RecordOpens, and TearDown drops the recorder before the base fixture is
 * taken down.
 */
#pragma once

#include "measures/RsAnPrj.h"
#include "product/core/QelParam.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// Solver 4 (organisation "Hasiči") with a simulated solution 10 and a real one 11, solver 5 with
// a real solution 12; each solution has its own plan row, and solution 11 is also planned inside
// the plan of solution 12.
class EventViewsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // tested here before the first insert.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString kind = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči'), "
                        "(2, 'G-O-2', %1, 'Policie')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (4, 'G-R-4', %1, 1, 'Štáb'), "
                        "(5, 'G-R-5', %1, 2, 'Krizový štáb')"_s.arg(node));
        // KodReseni is 0 for the simulated solution 10 and 1 for the real solutions 11 and 12.
        Db().ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, KodReseni, IdeAnPrj, NazAnPrj) "
                        "VALUES (10, 'G-AP-10', %1, %2, 4, 0, 'U1', 'Cvičení'), "
                        "(11, 'G-AP-11', %1, %2, 4, 1, 'U2', 'Povodeň'), "
                        "(12, 'G-AP-12', %1, %2, 5, 1, 'U3', 'Požár')"_s.arg(node, kind));
        Db().ExecuteSQL(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal, NazEvidUdal) VALUES "
                        "(20, 'G-U-20', %1, 11, 'KS-2', 'Povodeň na Labi')"_s.arg(node));
        // Solution 11 has two rows: row 2 under itself from 0 to 7200, and row 4 under solution 12
        // from 60 to 120.
        Db().ExecuteSQL(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv, nAnPrj, CasZacPrv, CasKonPrv) "
                        "VALUES (1, 'G-VP-1', 10, 10, 0, 3600), (2, 'G-VP-2', 11, 11, 0, 7200), "
                        "(3, 'G-VP-3', 12, 12, 0, 600), (4, 'G-VP-4', 12, 11, 60, 120)"_s);
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurRes(0);
        Param().SetCurZpr(0);
        Param().SetCurAnPrj(0);
    }
    void TearDown() override
    {
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    void RecordOpens() { m_recorder.emplace(); }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};
