#include "query/view/pages/KodPrehledu.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"

#include <array>
#include <utility>
#include <vector>

namespace {

struct SOverview
{
    long kind;
    const char16_t* text;
};

constexpr std::array kOverviews{
    SOverview{0, u"Základní přehled"},
    SOverview{1, u"Se spojením na osoby"},
    SOverview{2, u"S funkcemi a organizační jednotkou"},
    SOverview{3, u"Se spojením na organizace"},
    SOverview{4, u"Součet za název prostředku"},
    SOverview{5, u"Součet za kód CND"},
    SOverview{6, u"Spojení na osoby"},
    SOverview{7, u"Účetní položky"},
    SOverview{8, u"Součet za uživatelské rozlišení"},
    SOverview{9, u"Parametry prostředku"},
    SOverview{10, u"Parametry zdroje"},
    SOverview{11, u"Soupravy"},
    SOverview{12, u"Analýza ohrožení s důsledky"},
    SOverview{13, u"Analýza ohrožení s příčinami"},
    SOverview{14, u"S uvedením budovy k adrese bydliště"},
    SOverview{15, u"S uvedením budovy k adrese sídla"},
    SOverview{16, u"Ohrožené a ohrožující budovy"},
    SOverview{19, u"Součet za kód CZ-CPA"},
    SOverview{20, u"Katalog názvů"},
    SOverview{21, u"Vydané a vrácené PKW"},
    SOverview{22, u"Vozidla a zájmová technika"},
    SOverview{23, u"Součet za nomenklaturu"},
    SOverview{25, u"Parametry obměn v jednom sloupci"},
    SOverview{26, u"Parametry obměn v jednom řádku"},
    SOverview{27, u"Stavy na skladech s obraty"},
    SOverview{28, u"Stavy na skladech se souhrny pohybů"},
};

// The overviews each dialog offers after the basic one, in list order.
const std::vector<std::pair<int, std::vector<long>>>& DialogOverviews()
{
    static const std::vector<std::pair<int, std::vector<long>>> table = {
        {8464, {1, 2, 14}},  {8462, {3, 15}},
        {8467, {9, 11, 20}}, {8472, {4, 8, 5, 19, 23, 7, 21, 10, 26, 25, 22, 27, 28}},
        {8511, {6}},         {8480, {12, 13, 16}},
    };
    return table;
}

} // namespace

long CKodPrehledu::GetKod(const QString& text)
{
    for (const SOverview& overview : kOverviews) {
        if (text == QStringView(overview.text))
            return overview.kind;
    }
    return kPseudoNullLong;
}

QString CKodPrehledu::GetText(long kind)
{
    for (const SOverview& overview : kOverviews) {
        if (overview.kind == kind)
            return QString::fromUtf16(overview.text);
    }
    return QString();
}

CKodPrehleduCb::CKodPrehleduCb(QWidget* parent) : CZyrComboBox(QString(), true, parent)
{
    SetAddMissing(false);
    // The longest overview texts stay whole.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

bool CKodPrehleduCb::BindForDialog(QWidget* pPage, int nCtrlId, int nDialogId)
{
    if (ZyrFindControl(pPage, nCtrlId) != this)
        return false;
    m_nDialogId = nDialogId;
    if (!Bind(pPage, nCtrlId, &m_strValue, nullptr))
        return false;
    setCurrentIndex(findText(CKodPrehledu::GetText(CKodPrehledu::kBasic)));
    return true;
}

void CKodPrehleduCb::FillFromRecordset()
{
    if (m_nDialogId < 0)
        return;
    clear();
    addItem(CKodPrehledu::GetText(CKodPrehledu::kBasic));
    for (const auto& [dialog, kinds] : DialogOverviews()) {
        if (dialog != m_nDialogId)
            continue;
        for (long kind : kinds)
            addItem(CKodPrehledu::GetText(kind));
    }
}

long CKodPrehleduCb::GetKodPrehledu() const
{
    return CKodPrehledu::GetKod(currentText());
}

bool CKodPrehleduCb::SelectKod(long kind)
{
    const int index = findText(CKodPrehledu::GetText(kind));
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

QWidget* KodPrehleduField(const CZyrControlDecl&)
{
    return new CKodPrehleduCb;
}
