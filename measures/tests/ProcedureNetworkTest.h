#pragma once

#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/analysis/TrAnCalc.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

// A procedure of the fixture: its nodes and its place under its parent, parents before children.
struct SFixtureProcedure
{
    long key, parent, start, end, position;
};

// A measure 70 (nodes 10, 11) with procedures, by default 71 (12, 13) and 72 (14, 15) and inside 71
// the sub-procedures 73 (16, 17) and 74 (18, 19). Every project has its own procedure edge (key
// 60, or the project's key - 10); each structure row has the key of its child and is hung into its
// parent by two structure links (keys from 50). Nodes 30 to 33 are free for the inner nodes of a
// case.
class ProcedureNetworkTest : public RegisterRecordsetTest
{
protected:
    explicit ProcedureNetworkTest(std::vector<SFixtureProcedure> procedures = {{71, 70, 12, 13, 1},
                                                                               {72, 70, 14, 15, 2},
                                                                               {73, 71, 16, 17, 1},
                                                                               {74, 71, 18, 19, 2}})
        : m_procedures(std::move(procedures))
    {
        m_bProductContext = true;
    }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        std::map<long, std::pair<long, long>> ends{{70, {10, 11}}};
        QStringList nodes;
        for (long node : {10, 11, 30, 31, 32, 33})
            nodes << QStringLiteral("(%1, 'U%1', %2)").arg(node).arg(m_nNode);
        for (const auto& p : m_procedures) {
            ends[p.key] = {p.start, p.end};
            for (long node : {p.start, p.end})
                nodes << QStringLiteral("(%1, 'U%1', %2)").arg(node).arg(m_nNode);
        }
        Exec(QStringLiteral("INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES ") + nodes.join(QStringLiteral(", ")));
        InsertProject(70, CRsAnPrj::kPlanMeasureGuid, 10, 11);
        // Every project's own procedure edge runs from its start to its end.
        InsertEdge(60, 70, 10, 11, CRsAnHrany::kProcedureEdge);
        long edge = 50;
        for (const auto& p : m_procedures) {
            InsertProject(p.key, CRsAnPrj::kProcedureGuid, p.start, p.end);
            Exec(QStringLiteral("INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, "
                                "MnoIntPrjStru) "
                                "VALUES (%1, 'S%1', %2, %1, %3, %4, 1)")
                     .arg(p.key)
                     .arg(m_nNode)
                     .arg(p.parent)
                     .arg(p.position));
            const auto [parentStart, parentEnd] = ends.at(p.parent);
            InsertEdge(edge++, p.parent, parentStart, p.start, 2);
            InsertEdge(edge++, p.parent, p.end, parentEnd, 2);
            Exec(QStringLiteral("UPDATE AnHrany SET nAnPrjNiz = %1 WHERE nAnHrany IN (%2, %3)")
                     .arg(p.key)
                     .arg(edge - 2)
                     .arg(edge - 1));
            InsertEdge(p.key - 10, p.key, p.start, p.end, CRsAnHrany::kProcedureEdge);
        }
    }
    void InsertProject(long key, const QString& kind, long start, long end)
    {
        Exec(QStringLiteral("INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, "
                            "nAnUzluDo, DatZac) "
                            "VALUES (%1, 'G-AP-%1', %2, %3, 'P%1', 'Projekt %1', %4, %5, {ts '2026-01-01 08:00:00'})")
                 .arg(key)
                 .arg(m_nNode)
                 .arg(TypeKey(kind))
                 .arg(start)
                 .arg(end));
    }
    void InsertEdge(long key, long project, long from, long to, long kind = 0, long order = 0)
    {
        Exec(QStringLiteral(
                 "INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt, "
                 "IdeAnHrany, NazAnHrany, PorPrjHrany) VALUES (%1, 'H%1', %2, %3, %4, %5, %6, 600, 'T%1', 'Úkol %1', "
                 "%7)")
                 .arg(key)
                 .arg(m_nNode)
                 .arg(project)
                 .arg(from)
                 .arg(to)
                 .arg(kind)
                 .arg(order));
    }
    // The edges beside the procedure edges and structure links, in the order of their keys.
    QStringList Network()
    {
        return Rows(QStringLiteral("SELECT nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, IdeAnHrany, NazAnHrany, nAnPrjOd, "
                                   "nAnPrjDo FROM AnHrany WHERE KodHrany NOT IN (1, 2) ORDER BY nAnHrany"));
    }
    QStringList Nodes()
    {
        return Rows(QStringLiteral("SELECT nAnUzlu FROM AnUzly WHERE nAnUzlu >= 30 ORDER BY nAnUzlu"));
    }
    QStringList LoggedNodes()
    {
        return Rows(QStringLiteral("SELECT gDel FROM ZyrDel WHERE NazTabulky = 'AnUzly' ORDER BY gDel"));
    }
    QStringList Messages() { return Product().m_messages.Texts(); }
    // The fixture with the case's tasks and links (key, project, from, to, kind), inner nodes 30 to 33
    // and an empty deletion log.
    void StartCase(const std::vector<std::array<long, 5>>& edges)
    {
        for (const char* table : {"AnHranyPoz", "AnVystHrany", "AnVystVazby", "AnVystUdal"})
            Exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        Exec(QStringLiteral("DELETE FROM AnHrany WHERE KodHrany NOT IN (1, 2)"));
        Exec(QStringLiteral("DELETE FROM ZyrDel"));
        Exec(QStringLiteral("DELETE FROM AnUzly WHERE nAnUzlu > 33"));
        for (long node : {30, 31, 32, 33})
            if (Rows(QStringLiteral("SELECT nAnUzlu FROM AnUzly WHERE nAnUzlu = %1").arg(node)).isEmpty())
                Exec(QStringLiteral("INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (%1, 'U%1', %2)")
                         .arg(node)
                         .arg(m_nNode));
        for (const auto& e : edges)
            InsertEdge(e[0], e[1], e[2], e[3], e[4]);
        // The external links run from a task of 71 to one of 72.
        Exec(QStringLiteral("UPDATE AnHrany SET nAnPrjOd = 71, nAnPrjDo = 72 WHERE KodHrany = 4"));
    }
    // The network of 70 still loads and checks.
    void ExpectNetworkChecks()
    {
        CTrAnCheck check(70, nullptr);
        check.SetQuiet();
        EXPECT_TRUE(check.Execute()) << check.GetErrorText().toStdString();
    }

    // A requirement and a row of each plan table for the edge.
    void InsertDependants(long edge)
    {
        Exec(QStringLiteral("INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, KodAnHranyPoz) VALUES "
                            "(%1, 'P%1', %2, %1, 1)")
                 .arg(edge)
                 .arg(m_nNode));
        Exec(QStringLiteral("INSERT INTO AnVystHrany (nAnVystHrany, gAnVystHrany, nAnPrjHlv, nAnHrany, CasZac, CasKon) "
                            "VALUES (%1, 'VH%1', 70, %1, 0, 600)")
                 .arg(edge));
        Exec(QStringLiteral("INSERT INTO AnVystVazby (nAnVystVazby, gAnVystVazby, nAnPrjHlv, nAnHrany) VALUES "
                            "(%1, 'VV%1', 70, %1)")
                 .arg(edge));
        Exec(QStringLiteral("INSERT INTO AnVystUdal (nAnVystUdal, gAnVystUdal, nAnPrjHlv, nAnHrany, Cas, JeAkt) VALUES "
                            "(%1, 'VU%1', 70, %1, 0, 'A')")
                 .arg(edge));
    }
    // The edges that still have requirements or plan rows, one line per table.
    QStringList Dependants()
    {
        QStringList lines;
        for (const char* table : {"AnHranyPoz", "AnVystHrany", "AnVystVazby", "AnVystUdal"})
            lines << QLatin1String(table) + QLatin1Char(':') +
                         Rows(QStringLiteral("SELECT nAnHrany FROM ") + QLatin1String(table) +
                              QStringLiteral(" ORDER BY nAnHrany"))
                             .join(QLatin1Char(','));
        return lines;
    }

    long m_nNode = 0;

private:
    std::vector<SFixtureProcedure> m_procedures;
};
