/*
 * Runs the combo boxes that choose the data type of a map layer or drawing. The base combo lists
 * the offered type names behind an empty item and turns the text of the current item back into a
 * type code. The query variant keeps one search page per searchable type in a fixed order. A
 * change of selection stores the type and looks up its page through a table of indexes, and the
 * query text is then read from that page. The order of the pages and the table must therefore
 * agree.
 */
#include "maps/view/profiles/KodTypuDatCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "mapengine/objects/MapDataTypes.h"
#include "maps/view/search/WizQMapPages.h"
#include "maps/view/search/WizQMapShp.h"
#include "registers/railway/view/search/WizQInfra.h"

#include <array>

CKodTypuDatCb::CKodTypuDatCb(QWidget* parent) : CKodTypuDatCb(QStringLiteral("KodTypuDat"), parent) {}

CKodTypuDatCb::CKodTypuDatCb(const QString& column, QWidget* parent) : CQelComboBoxWithN(column, QString(), parent)
{
    SetAllowEmpty(true);
}

void CKodTypuDatCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    // The empty item carries the pseudo-null, the same key that GetSelectedKey answers for an
    // empty text.
    addItem(QString(), qlonglong(kPseudoNullLong));
    for (const QString& name : DataTypeOfferedNames())
        addItem(name, qlonglong(DataTypeFromName(name)));
}

long CKodTypuDatCb::GetSelectedKey() const
{
    // An index below 0 means that no item is current, so the base class supplies the key.
    const int index = currentIndex();
    if (index < 0)
        return CQelComboBoxWithN::GetSelectedKey();
    // The key comes from the item's text, not from the number stored with the item.
    const QString text = itemText(index);
    return text.isEmpty() ? kPseudoNullLong : DataTypeFromName(text);
}

QString CKodTypuDatCb::GetValueText()
{
    return m_pLong ? DataTypeName(*m_pLong) : QString();
}

bool CKodTypuDatCb::OnChanged()
{
    if (!CQelComboBoxWithN::OnChanged())
        return false;
    // The linked combos are refilled for the new type before FillLinked runs.
    RefillLinkedCombos();
    FillLinked(false);
    return true;
}

namespace {

// Which page of the owned pages, in their order, searches a data type; the places of origin
// share one page for their three shapes.
struct SDataTypePage
{
    long dataType;
    int page;
};

// The page is an index into m_searchPages as the constructor fills it. Types 3, 5 and 7 lead to
// page 3, and type 100 to page 13, the first CWizQMapShp. A type not listed, such as 8, has no
// page.
constexpr std::array kDataTypePages{
    SDataTypePage{0, 0},    SDataTypePage{1, 1},    SDataTypePage{2, 2},   SDataTypePage{3, 3},
    SDataTypePage{5, 3},    SDataTypePage{7, 3},    SDataTypePage{4, 4},   SDataTypePage{6, 5},
    SDataTypePage{10, 6},   SDataTypePage{11, 7},   SDataTypePage{12, 8},  SDataTypePage{13, 9},
    SDataTypePage{14, 10},  SDataTypePage{15, 11},  SDataTypePage{16, 12}, SDataTypePage{100, 13},
    SDataTypePage{101, 14}, SDataTypePage{102, 15},
};

} // namespace

CKodTypuDatQueryCb::CKodTypuDatQueryCb(QWidget* parent) : CKodTypuDatCb(parent), m_nDataType(kPseudoNullLong)
{
    // The position of each page is its number in kDataTypePages, so inserting or moving one here
    // shifts the numbers there.
    m_searchPages.push_back(std::make_unique<CWizQDzOrg>());
    m_searchPages.push_back(std::make_unique<CWizQKpBudovy>());
    m_searchPages.push_back(std::make_unique<CWizQDzSklady>());
    m_searchPages.push_back(std::make_unique<CWizQDzRizMista>());
    m_searchPages.push_back(std::make_unique<CWizQDzPracov>());
    m_searchPages.push_back(std::make_unique<CWizQKpOhrozeni>());
    m_searchPages.push_back(std::make_unique<CWizQInfraDopravny>());
    m_searchPages.push_back(std::make_unique<CWizQInfraUseky>());
    m_searchPages.push_back(std::make_unique<CWizQInfraMosty>());
    m_searchPages.push_back(std::make_unique<CWizQInfraTunely>());
    m_searchPages.push_back(std::make_unique<CWizQVlaky>());
    m_searchPages.push_back(std::make_unique<CWizQInfraTrate>());
    m_searchPages.push_back(std::make_unique<CWizQInfraVlecky>());
    // Kinds 0 to 2 become pages 13 to 15, which the table gives to types 100 to 102.
    for (long kind = 0; kind <= 2; ++kind)
        m_searchPages.push_back(std::make_unique<CWizQMapShp>(kind));
}

// Defined here, where the page classes are complete; the header only declares CWizQPage, which
// unique_ptr could not delete.
CKodTypuDatQueryCb::~CKodTypuDatQueryCb() = default;

CWizQPage* CKodTypuDatQueryCb::GetPage(long dataType) const
{
    for (const SDataTypePage& entry : kDataTypePages) {
        if (entry.dataType == dataType)
            return m_searchPages[entry.page].get();
    }
    return nullptr;
}

bool CKodTypuDatQueryCb::OnChanged()
{
    // Calls past CKodTypuDatCb to its base, which skips the refill made there.
    if (!CQelComboBoxWithN::OnChanged())
        return false;
    m_nDataType = GetSelectedKey();
    // The pointer is borrowed from m_searchPages; it is null for the empty item, and GetQueryText
    // then answers an empty text.
    m_pCurPage = GetPage(m_nDataType);
    return true;
}

QString CKodTypuDatQueryCb::GetQueryText() const
{
    return m_pCurPage ? m_pCurPage->GetCaptionText() : QString();
}
