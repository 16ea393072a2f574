#pragma once

#include "product/entity/fields/QelComboBox.h"

#include <memory>
#include <vector>

class CWizQPage;

// The data type of a map layer or drawing (KodTypuDat): the list offers the types by name after
// an empty item; a stored type that the list does not offer (trains, drawings) still shows its name.
class CKodTypuDatCb : public CQelComboBoxWithN
{
public:
    explicit CKodTypuDatCb(QWidget* parent = nullptr);
    // Bound to the column given (the type of a record's sub-record, "Alias.KodTypuDat").
    explicit CKodTypuDatCb(const QString& column, QWidget* parent = nullptr);

    void FillFromRecordset() override;
    // The bound type when nothing is chosen, the pseudo-null for the empty item or a text that
    // names no type, else the type of the chosen name.
    long GetSelectedKey() const override;
    QString GetValueText() override;
    bool OnChanged() override;
};

// The data-type combo of the map drawing wizard: it owns a search page per searchable type and
// hands out the condition composed by the page of the chosen type.
class CKodTypuDatQueryCb : public CKodTypuDatCb
{
public:
    explicit CKodTypuDatQueryCb(QWidget* parent = nullptr);
    ~CKodTypuDatQueryCb() override;

    // Stores the chosen type and its page; linked controls are not refilled.
    bool OnChanged() override;
    // The condition that the page of the chosen type kept when the wizard moved on; empty for a type
    // without a page. The combo has no list recordset, so this serves no list sort.
    QString GetQueryText() const override;
    long GetDataType() const { return m_nDataType; }
    // The search page of a type; null for a type without one.
    CWizQPage* GetPage(long dataType) const;
    const std::vector<std::unique_ptr<CWizQPage>>& GetSearchPages() const { return m_searchPages; }

private:
    long m_nDataType;
    std::vector<std::unique_ptr<CWizQPage>> m_searchPages;
    CWizQPage* m_pCurPage = nullptr;
};
