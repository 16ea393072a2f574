#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/classifications/CzCpaList.h"
#include "codelists/view/pictures/ObrList.h"
#include "codelists/view/supplies/NdList.h"
#include "codelists/view/units/MjList.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQDzCodesTest : public WizQPageTest
{
public:
    void SetUp() override
    {
        WizQPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        for (const QString& sql :
             {u"INSERT INTO Rezorty (nRezortu, nUzlu, IdeRezortu, NazRezortu, JeTpkv, JeZruseno) VALUES "
              "(5, %1, 'MV', 'Vnitro', 'N', 'N'), (6, %1, 'MO', 'Obrana', 'N', 'N')"_s,
              u"INSERT INTO Nd (nNd, nUzlu, IdeNd, NazNd, nRezortu, JeTpkv, JeZruseno) VALUES "
              "(1, %1, 'N1', 'Pitná voda', 5, 'N', 'N'), (2, %1, 'N2', 'Chléb', 6, 'N', 'N'), "
              "(3, %1, 'P1', 'Léky d''ordinace', 6, 'N', 'N')"_s,
              u"INSERT INTO CzCpa (nCzCpa, nUzlu, IdeCzCpa, NazCzCpa, JeZruseno) VALUES "
              "(1, %1, '01.1', 'Obilí', 'N'), (2, %1, '02.2', 'Dřevo', 'N'), (3, %1, '10.7', 'Pečivo', 'N')"_s,
              u"INSERT INTO MJ (nMJ, nUzlu, IdeMJ, NazMJ, JeTpkv, JeZruseno) VALUES "
              "(1, %1, 'kg', 'kilogram', 'N', 'N'), (2, NULL, 'ks', 'kus', 'N', 'N')"_s,
              u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (1, 'G-O-1', %1, 'O1', 'Mapa kraje'), "
              "(2, 'G-O-2', %1, 'O2', 'Foto O''Neill'), (3, 'G-O-3', %1, 'O3', 'Plán 50%')"_s})
            Db().ExecuteSQL(sql.arg(node));
    }
    // The code list of the search code, opened on the filter; its rows' codes, sorted.
    QStringList CodeListRows(int code, const QString& filter)
    {
        CZyrListView* list = nullptr;
        QString column;
        if (code == kQryDzNd) {
            auto* nd = new CNdList;
            list = Open(nd, kTplNdList, std::make_unique<CRsNd>(), filter) ? nd : nullptr;
            column = u"IdeNd"_s;
        } else if (code == kQryDzCzCpa) {
            auto* czCpa = new CCzCpaList;
            list = Open(czCpa, kTplCzCpaList, std::make_unique<CRsCzCpa>(), filter) ? czCpa : nullptr;
            column = u"IdeCzCpa"_s;
        } else if (code == kQryDzMJ) {
            auto* mj = new CMjList;
            list = Open(mj, kTplMjList, std::make_unique<CRsMJ>(), filter) ? mj : nullptr;
            column = u"IdeMJ"_s;
        } else {
            auto* obr = new CObrList;
            list = Open(obr, kTplObrList, std::make_unique<CRsObr>(), filter) ? obr : nullptr;
            column = u"IdeObr"_s;
        }
        if (!list)
            return {u"<not opened>"_s};
        QStringList rows = Cells(*list, {column});
        rows.sort();
        return rows;
    }
};

TEST_P(WizQDzCodesTest, EachPageComposesItsTermsAndItsListShowsTheRowsTheySelect)
{
    const QString node = QString::number(m_nOwnNode);
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQDzCodesTest&)> fill;
        QString filter;
        int templateId;
        bool allNodes;
        QStringList rows; // of the list that the template shows; empty: not looked at
    } cases[] = {
        {"supplies left empty", kQryDzNd, [](auto&) {}, QString(), kTplNdFormList, false, {u"N1"_s, u"N2"_s, u"P1"_s}},
        {"supplies: department and two codes",
         kQryDzNd,
         [](auto& t) {
             t.Choose(kNazRezortu, u"Obrana"_s);
             t.Type(kIdeNd, u"n;p"_s);
         },
         u"Rezorty.nRezortu = 6 AND  ({fn UCASE(Nd.IdeNd)} LIKE 'N%' {escape '\\'} OR {fn UCASE(Nd.IdeNd)} LIKE 'P%' {escape '\\'}) "_s,
         kTplNdFormList,
         false,
         {u"N2"_s, u"P1"_s}},
        {"supplies: a name with an apostrophe",
         kQryDzNd,
         [](auto& t) { t.Type(kNazNd, u"d'o"_s); },
         u" ({fn UCASE(Nd.NazNd)} LIKE '%D''O%' {escape '\\'}) "_s,
         kTplNdFormList,
         false,
         {u"P1"_s}},
        {"CZ-CPA: two codes and a name",
         kQryDzCzCpa,
         [](auto& t) {
             t.Type(kIdeCzCpa, u"01;10;"_s);
             t.Type(kNazCzCpa, u"e"_s);
         },
         u" ({fn UCASE(CzCpa.IdeCzCpa)} LIKE '01%' {escape '\\'} OR {fn UCASE(CzCpa.IdeCzCpa)} LIKE '10%' {escape "
         u"'\\'})  AND  "
         "({fn UCASE(CzCpa.NazCzCpa)} LIKE '%E%' {escape '\\'}) "_s,
         kTplCzCpaFormList,
         false,
         {u"10.7"_s}},
        {"units: the node",
         kQryDzMJ,
         [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u"MJ.nUzlu = %1"_s.arg(node),
         kTplMjList,
         true,
         {u"kg"_s}},
        {"units left empty", kQryDzMJ, [](auto&) {}, QString(), kTplMjList, true, {u"kg"_s, u"ks"_s}},
        {"pictures: a name with an apostrophe",
         kQryDzObr,
         [](auto& t) { t.Type(kNazObr, u"o'n"_s); },
         u"{fn UCASE(Obr.NazObr)} LIKE '%O''N%' {escape '\\'}"_s,
         kTplObrList,
         true,
         {u"O2"_s}},
        {"pictures: a typed wildcard stays one",
         kQryDzObr,
         [](auto& t) { t.Type(kNazObr, u"pl_n"_s); },
         u"{fn UCASE(Obr.NazObr)} LIKE '%PL_N%' {escape '\\'}"_s,
         kTplObrList,
         true,
         {u"O3"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(c.code), nullptr);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        Param().SetCurNode(m_nOtherNode);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.allNodes, c.allNodes);
        // Without the all-nodes flag the list shows this installation's code list.
        EXPECT_EQ(opened.curNode, c.allNodes ? 0 : m_nOwnNode);
        if (c.rows.isEmpty())
            continue;
        EXPECT_EQ(CodeListRows(c.code, opened.filter), c.rows);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzCodesTest);

} // namespace ZYR_UNITY_ID
} // namespace
