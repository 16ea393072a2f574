#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

// Every person, by a base filter with OR at its top level whose each side holds the first one.
class CRsEitherOsoby : public CZyrDynCreate<CRsEitherOsoby, CRsFixOsoby>
{
public:
    explicit CRsEitherOsoby(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetBaseFilter(QStringLiteral("Osoby.MzdaOsoby > 1001 OR Osoby.MzdaOsoby < 1002"));
    }
};

// The first person, and through a union part the others.
class CRsUnionOsoby : public CZyrDynCreate<CRsUnionOsoby, CRsFixOsoby>
{
public:
    explicit CRsUnionOsoby(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetBaseFilter(QStringLiteral("Osoby.MzdaOsoby < 1002"));
        AddUnionPart({.from = QStringLiteral("(Osoby AS Osoby LEFT OUTER JOIN Org AS Org ON Osoby.nOrg=Org.nOrg)"),
                      .where = QStringLiteral("Osoby.MzdaOsoby >= 1002")});
        // A union sorts by the names of its result columns.
        SetSort(QStringLiteral("nOsoby"));
    }
};

class ZyrListViewRefreshTest : public UiDatabaseTest
{
protected:
    // Saves a new first name for the list's row through its form; the saved row then shows its
    // own values and no other row changed.
    void SaveFromForm(const CZyrRecordsetClass* recordsetClass, int nRow)
    {
        CreateFixture(3);
        CFixtureList* list = nullptr;
        OpenList(list, recordsetClass);
        ASSERT_EQ(list->GetRowCount(), 3);
        list->SelectRow(nRow);
        const long key = list->GetRowKey(nRow);
        const QString surname = list->GetCellText(nRow, 1);
        const QStringList others = OtherNames(list, key);
        ASSERT_TRUE(ZyrSendCommand(list, kCmdDetail));
        CFixtureForm* form = Manager().m_pLastForm;
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        auto* name = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kJmeno));
        ASSERT_NE(name, nullptr);
        name->selectAll();
        TypeInto(name, QStringLiteral("Vít"));
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));

        EXPECT_EQ(Rows(QStringLiteral("SELECT Jmeno FROM Osoby WHERE nOsoby = %1").arg(key)), QStringList({"Vít"}));
        ASSERT_EQ(list->GetRowCount(), 3);
        const int row = list->FindRowByKey(key);
        ASSERT_GE(row, 0);
        EXPECT_EQ(list->GetCellText(row, 1), surname);
        EXPECT_EQ(list->GetCellText(row, 2), "Vít");
        EXPECT_EQ(list->GetCellText(row, 5), "Vít " + surname);
        EXPECT_EQ(OtherNames(list, key), others);
    }

    static QStringList OtherNames(const CFixtureList* list, long key)
    {
        QStringList names;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetRowKey(row) != key)
                names << QString::number(list->GetRowKey(row)) + QLatin1Char(' ') + list->GetCellText(row, 2);
        }
        return names;
    }
};

// Rows after the first one, which a statement that lost the key's condition would give instead.
TEST_P(ZyrListViewRefreshTest, ARowUnderABaseFilterWithOr)
{
    SaveFromForm(ZyrRecordsetClassOf<CRsEitherOsoby>(), 1);
}

TEST_P(ZyrListViewRefreshTest, ARowOfTheMainPartOfAUnion)
{
    SaveFromForm(ZyrRecordsetClassOf<CRsUnionOsoby>(), 0);
}

TEST_P(ZyrListViewRefreshTest, ARowOfAUnionPart)
{
    SaveFromForm(ZyrRecordsetClassOf<CRsUnionOsoby>(), 2);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrListViewRefreshTest);

} // namespace ZYR_UNITY_ID
} // namespace
