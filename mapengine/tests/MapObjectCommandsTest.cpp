/*
 * Runs the commands that store, clear and delete a map object's geometry against a real database
 * and compares the tables afterwards. The fixture writes a known object, a test executes one
 * command, and the rows are read back as text joined with a bar. Failures are provoked by injected
 * database faults, a thrown map exception, a foreign key or a refused question, and the old rows
 * and an empty deletion log must then remain. Keys of node 1 count as own, those of node 2 as
 * foreign.
 */
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/TrDelShp.h"
#include "mapengine/objects/TrDelShpObj.h"
#include "mapengine/objects/TrUpdShp.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Shared helpers for storing a figure and reading the tables back. InsertObject and m_old belong
// together: a change to the inserted vertices must be repeated in m_old, or each test that expects
// unchanged geometry fails.
class MapObjectCommandsTest : public RegisterRecordsetTest
{
protected:
    // Stores a figure as the command of the map view does; the command for its results.
    std::unique_ptr<CTrUpdShp> Store(long nShp, const QString& name, long kind, std::vector<QPointF> points,
                                     bool replace = false, bool expected = true)
    {
        // A key of -1 asks for a new object, while an existing key adds to that object or, with
        // m_bReplace, replaces its geometry.
        auto command = std::make_unique<CTrUpdShp>(nShp, nullptr);
        command->m_strNazShp = name;
        command->m_nKodMapObj = kind;
        command->m_bReplace = replace;
        command->m_points = std::move(points);
        EXPECT_EQ(command->Execute(), expected) << command->GetErrorText().toStdString();
        // The command is handed back because after Execute it holds the keys of the rows it wrote.
        return command;
    }
    QStringList Geometry()
    {
        // The joins drop an object that has no vertices, so an empty list means no geometry, not a
        // missing object. Sorting by part and then order makes the result independent of the order
        // of insertion.
        return Rows(u"SELECT Shp.nShp, Shp.JeXY, ShpObj.KodShpObj, ShpObjData.Obj, ShpObjData.Poradi, ShpObjData.X, "
                    "ShpObjData.Y FROM Shp, ShpObj, ShpObjData WHERE ShpObj.nShp = Shp.nShp AND "
                    "ShpObjData.nShpObj = ShpObj.nShpObj ORDER BY Shp.nShp, ShpObjData.Obj, ShpObjData.Poradi"_s);
    }
    QStringList Objects() { return Rows(u"SELECT nShp, NazShp, IdeShp, JeXY, nShpSkup FROM Shp ORDER BY nShp"_s); }
    QStringList LoggedTables()
    {
        // ZyrDel gets a row for each logged deletion, so the counts per table show how many
        // removed rows were recorded, and an empty list shows that none was.
        return Rows(u"SELECT NazTabulky, COUNT(*) FROM ZyrDel GROUP BY NazTabulky ORDER BY NazTabulky"_s);
    }
    // A point object of node 1 with two parts of two vertices, in group 1.
    void InsertObject()
    {
        // Parents come before children, since the foreign keys would refuse the rows otherwise.
        // Part 0 gets two vertices and part 1 gets one. The fixed texts such as 'GD1' let a test
        // look for exactly these rows in the deletion log.
        for (const char* sql : {
                 "INSERT INTO ShpSkup (nShpSkup, gShpSkup, nUzlu, NazShpSkup) VALUES (1, 'GS1', 1, 'Hasiči')",
                 "INSERT INTO Shp (nShp, gShp, nUzlu, nShpSkup, KodMapObj, NazShp, IdeShp, JeXY) "
                 "VALUES (7, 'G7', 1, 1, 1, 'Trasa', '0001', 'A')",
                 "INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (3, 'GO3', 1, 7, 4)",
                 "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, Obj, Poradi, X, Y) "
                 "VALUES (1, 'GD1', 1, 3, 0, 0, 1.5, 2.5)",
                 "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, Obj, Poradi, X, Y) "
                 "VALUES (2, 'GD2', 1, 3, 0, 1, 3.5, 4.5)",
                 "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, Obj, Poradi, X, Y) "
                 "VALUES (3, 'GD3', 1, 3, 1, 0, 5.5, 6.5)",
             })
            Exec(QString::fromUtf8(sql));
    }
    // What Geometry returns right after InsertObject.
    const QStringList m_old{u"7|A|4|0|0|1.5|2.5"_s, u"7|A|4|0|1|3.5|4.5"_s, u"7|A|4|1|0|5.5|6.5"_s};
};

TEST_P(MapObjectCommandsTest, TheFirstFigureCreatesTheObjectAndAFurtherOneItsNextPart)
{
    const struct
    {
        long kind;
        QString shapeKind;
        std::vector<QPointF> points;
    } cases[] = {
        {0, u"3"_s, {{-742895.5, -1043085.5}}},
        {1, u"4"_s, {{1.5, 2.5}, {3.5, 4.5}, {5.5, 6.5}}},
        {2, u"6"_s, {{1.5, 2.5}, {3.5, 4.5}, {5.5, 2.5}}},
    };
    // The map object's kind decides the kind of its shape row: 0 gives 3, 1 gives 4 and 2 gives 6.
    for (const auto& c : cases) {
        // Children go first because of the foreign keys. Starting each round empty lets the
        // queries below read whole tables without a filter.
        Exec(u"DELETE FROM ShpObjData"_s);
        Exec(u"DELETE FROM ShpObj"_s);
        Exec(u"DELETE FROM Shp"_s);
        const auto first = Store(-1, u"Objekt"_s, c.kind, c.points);
        const long shp = first->m_nShp;
        // The -1 passed in must have been replaced by the key of the inserted row; the second
        // figure is stored under it.
        ASSERT_GT(shp, 0);
        EXPECT_EQ(Rows(u"SELECT nUzlu, KodMapObj, NazShp, IdeShp, JeXY FROM Shp"_s),
                  QStringList({u"1|%1|Objekt|0001|A"_s.arg(c.kind)}));
        EXPECT_EQ(Rows(u"SELECT nShpObj, nShp, KodShpObj FROM ShpObj"_s),
                  QStringList({u"%1|%2|%3"_s.arg(first->m_nShpObj).arg(shp).arg(c.shapeKind)}));
        QStringList expected;
        // The part is 0 throughout and the order is the index in the list. One decimal is enough,
        // as the coordinates all end in .5.
        for (size_t i = 0; i < c.points.size(); ++i)
            expected << u"%1|A|%2|0|%3|%4|%5"_s.arg(shp)
                            .arg(c.shapeKind)
                            .arg(i)
                            .arg(c.points[i].x(), 0, 'f', 1)
                            .arg(c.points[i].y(), 0, 'f', 1);
        EXPECT_EQ(Geometry(), expected) << c.kind;
        // After several vertices the command holds the key of the last one written.
        EXPECT_EQ(Rows(u"SELECT MAX(nShpObjData) FROM ShpObjData"_s),
                  QStringList({QString::number(first->m_nShpObjData)}));

        // A second figure of the same object: the same shape row, the next part, its order from 0.
        const auto second = Store(shp, u"Objekt"_s, c.kind, {{7.5, 8.5}, {9.5, 10.5}});
        EXPECT_EQ(second->m_nShp, shp);
        // The shape row is reused, so only the part number tells the two figures apart.
        EXPECT_EQ(second->m_nShpObj, first->m_nShpObj);
        expected << u"%1|A|%2|1|0|7.5|8.5"_s.arg(shp).arg(c.shapeKind)
                 << u"%1|A|%2|1|1|9.5|10.5"_s.arg(shp).arg(c.shapeKind);
        EXPECT_EQ(Geometry(), expected) << c.kind;
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Shp"_s), QStringList({u"1"_s}));
    }
}

TEST_P(MapObjectCommandsTest, ReplacingKeepsOnlyTheNewPartAndAFailureRestoresTheOld)
{
    InsertObject();
    {
        // The last vertex fails: the delete of the old geometry is undone with it.
        CDbFaultInjection fault(u"insert into ShpObjData"_s, u"HY000"_s);
        // The flags mean replace the old geometry and expect Execute to fail.
        Store(7, u"Trasa"_s, 1, {{11.5, 12.5}, {13.5, 14.5}}, true, false);
        EXPECT_TRUE(fault.HasFired());
    }
    EXPECT_EQ(Geometry(), m_old);
    // The log entries are written in the same transaction, so the rollback takes them back too.
    // Otherwise other nodes would hear of deletions that never happened.
    EXPECT_TRUE(LoggedTables().isEmpty());

    // The same call succeeds once the fault has gone out of scope, which rules out the data as the
    // cause of the failure above.
    const auto replaced = Store(7, u"Trasa"_s, 1, {{11.5, 12.5}, {13.5, 14.5}}, true);
    EXPECT_EQ(replaced->m_nShp, 7);
    // Numbering starts again at part 0, whereas a figure added without replacing would have become
    // part 2.
    EXPECT_EQ(Geometry(), QStringList({u"7|A|4|0|0|11.5|12.5"_s, u"7|A|4|0|1|13.5|14.5"_s}));
    // The object's own row is not rewritten: name, identifier and group survive the replacement.
    EXPECT_EQ(Objects(), QStringList({u"7|Trasa|0001|A|1"_s}));
    // The other nodes learn of every removed row.
    EXPECT_EQ(LoggedTables(), QStringList({u"ShpObj|1"_s, u"ShpObjData|3"_s}));
    // The log identifies a row by its g column, not by its numeric key.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel IN ('GD1', 'GD2', 'GD3', 'GO3')"_s), QStringList({u"4"_s}));
}

TEST_P(MapObjectCommandsTest, AFailedClearingOfTheOldGeometryIsShownAndChangesNothing)
{
    InsertObject();
    // The space at the end of the text matters: without it the text would fit statements on
    // ShpObjData as well, and the failure could strike at another step.
    CDbFaultInjection fault(u"delete from ShpObj "_s, u"HY000"_s);
    Store(7, u"Trasa"_s, 1, {{11.5, 12.5}}, true, false);
    EXPECT_TRUE(fault.HasFired());
    // An assertion rather than an expectation, because the next line reads the first message.
    ASSERT_EQ(Product().m_messages.m_messages.size(), 1u);
    EXPECT_TRUE(Product().m_messages.m_messages[0].second.startsWith(u"Souřadnice se nepodařilo odstranit ! "_s))
        << Product().m_messages.m_messages[0].second.toStdString();
    EXPECT_EQ(Geometry(), m_old);
    EXPECT_TRUE(LoggedTables().isEmpty());
}

// A map layer's failure thrown inside a command's work, as a shapefile reader throws it.
class CTrFailingMapWork : public CZyrTransaction
{
public:
    // Does some work first and throws afterwards, so that there is something to undo.
    bool Exec() override
    {
        GetDatabase()->ExecuteSQL(u"DELETE FROM ShpObjData WHERE nShpObj = 3"_s);
        throw CMapException(u"Soubor 'trasy.shp' je poškozen !"_s);
    }
};

TEST_P(MapObjectCommandsTest, AMapFailureInACommandsWorkUndoesTheWorkAndShowsItsTextOnce)
{
    InsertObject();
    CTrFailingMapWork command;
    // Execute turns the exception into a false result; it must not reach the caller.
    EXPECT_FALSE(command.Execute());
    ASSERT_EQ(Product().m_messages.m_messages.size(), 1u);
    EXPECT_TRUE(Product().m_messages.m_messages[0].second.endsWith(u"Soubor 'trasy.shp' je poškozen !"_s))
        << Product().m_messages.m_messages[0].second.toStdString();
    EXPECT_EQ(Geometry(), m_old);
}

TEST_P(MapObjectCommandsTest, AnEmptyFigureOnlyMarksTheObjectAsHavingCoordinates)
{
    InsertObject();
    // The flag is set against the existing vertices on purpose, so that the change back to 'A' can
    // be seen.
    Exec(u"UPDATE Shp SET JeXY = 'N' WHERE nShp = 7"_s);
    // With no points and no replacing, the command adds no part and removes none.
    Store(7, u"Trasa"_s, 1, {});
    EXPECT_EQ(Objects(), QStringList({u"7|Trasa|0001|A|1"_s}));
    EXPECT_EQ(Geometry(), m_old);
}

TEST_P(MapObjectCommandsTest, ClearingTheCoordinatesAsksRefusesForeignObjectsAndKeepsTheObject)
{
    InsertObject();
    Exec(
        u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp, JeXY) VALUES (8, 'G8', 2, 0, 'Cizí', '0001', 'A')"_s);
    auto& messages = Product().m_messages;

    CTrDelShpObj declined(7, static_cast<QObject*>(nullptr));
    // The recorded messages answer the next question from this list; false stands for declining.
    messages.m_answers = {false};
    EXPECT_FALSE(declined.Execute());
    // The question names the object by its name and its identifier in brackets.
    EXPECT_EQ(messages.m_questions, QStringList({u"Přejete si opravdu smazat souřadnice pro 'Trasa (0001)' ?"_s}));
    EXPECT_EQ(Geometry(), m_old);

    const struct
    {
        long key;
        QString error;
    } refusals[] = {
        {8, u"Nelze mazat souřadnice mapového objektu cizího uzlu !"_s},
        {99, u"Nepodařilo se nalézt mapový objekt 99 !"_s},
    };
    // Object 8 exists but belongs to node 2, and 99 does not exist. Both are turned down before
    // the question, so no answer is prepared for them.
    for (const auto& r : refusals) {
        CTrDelShpObj refused(r.key, static_cast<QObject*>(nullptr));
        EXPECT_FALSE(refused.Execute());
        EXPECT_EQ(refused.GetErrorText(), r.error);
    }

    CTrDelShpObj accepted(7, static_cast<QObject*>(nullptr));
    messages.m_answers = {true};
    EXPECT_TRUE(accepted.Execute()) << accepted.GetErrorText().toStdString();
    // One question came from the declined command and one from the accepted one.
    EXPECT_EQ(messages.m_questions.size(), 2) << "the refused ones ask nothing";
    EXPECT_TRUE(Geometry().isEmpty());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObj"_s), QStringList({u"0"_s}));
    // Object 7 stays with JeXY turned to 'N', and the foreign object 8 keeps its 'A'.
    EXPECT_EQ(Objects(), QStringList({u"7|Trasa|0001|N|1"_s, u"8|Cizí|0001|A|<NULL>"_s}));
    EXPECT_EQ(LoggedTables(), QStringList({u"ShpObj|1"_s, u"ShpObjData|3"_s}));
}

TEST_P(MapObjectCommandsTest, DeletingAnObjectRemovesItsRowsUnlessARegisterRowStillNamesIt)
{
    InsertObject();
    Exec(
        u"INSERT INTO TestMisto (nTestMisto, gTestMisto, nUzlu, NazTestMisto, nShp) VALUES (1, 'GT1', 1, 'Místo', 7)"_s);
    // The row in TestMisto refers to object 7, so the database refuses to delete it, and the
    // command must bring back the shape and vertices it removed on the way.
    CTrDelShp named(7);
    EXPECT_FALSE(named.Execute());
    EXPECT_FALSE(named.GetErrorText().isEmpty()) << "the database's text";
    EXPECT_EQ(Geometry(), m_old);
    EXPECT_EQ(Objects(), QStringList({u"7|Trasa|0001|A|1"_s}));
    EXPECT_TRUE(LoggedTables().isEmpty());

    // Through the recordset's delete, as a list deletes it: the same command, inside the delete command.
    {
        CRsShp object(&ZyrDb());
        object.InitializeWithoutLookups();
        object.SetKeyFilter(7);
        ASSERT_TRUE(object.Open());
        // Here the failure arrives as an exception, where the command run directly returns false.
        EXPECT_THROW(object.Delete(), CDBException);
    }
    EXPECT_EQ(Geometry(), m_old);
    EXPECT_TRUE(LoggedTables().isEmpty());

    // With the last reference gone, the same delete goes through.
    Exec(u"UPDATE TestMisto SET nShp = NULL"_s);
    CRsShp object(&ZyrDb());
    object.InitializeWithoutLookups();
    object.SetKeyFilter(7);
    ASSERT_TRUE(object.Open());
    object.Delete();
    EXPECT_TRUE(Objects().isEmpty());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObj"_s), QStringList({u"0"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObjData"_s), QStringList({u"0"_s}));
    // Five rows in all are logged: the object, its shape and its three vertices.
    EXPECT_EQ(LoggedTables(), QStringList({u"Shp|1"_s, u"ShpObj|1"_s, u"ShpObjData|3"_s}));
    EXPECT_EQ(Rows(u"SELECT nShpSkup FROM ShpSkup"_s), QStringList({u"1"_s})) << "the group stays";

    // The object is gone by now, so the command must report the missing key instead of succeeding
    // with nothing to do.
    CTrDelShp missing(7);
    EXPECT_FALSE(missing.Execute());
    EXPECT_EQ(missing.GetErrorText(), u"Nepodařilo se nalézt mapový objekt 7 !"_s);
}

// Parameterized tests run only once they are instantiated, so the TEST_P bodies above depend on
// this line.
ZYR_INSTANTIATE_DATABASE_TESTS(MapObjectCommandsTest);

} // namespace ZYR_UNITY_ID
} // namespace
