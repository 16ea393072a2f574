#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CZyrListView;
class CZyrRecordsetClass;
class CZyrListViewInsertCol;

// A list template that a general overview may take as its source: registered with the overview
// flag, in the order of registration.
struct STabSourceTemplate
{
    int id = 0;
    QString name; // the template's window title
    QString viewClass;
    QString recordsetClass;
};
std::vector<STabSourceTemplate> QelTabSourceTemplates();

// The source list of a general overview: a list object of the template (no window) that has
// declared all its columns, optional ones too, and forgotten its context; it turns the stored
// columns of the definition rows into their captions and back.
class CTabSourceList
{
public:
    CTabSourceList();
    ~CTabSourceList();

    // Creates the list of the template; false (and no list) when no overview template has the id.
    bool Select(int templateId);
    void Free();
    CZyrListView* GetList() const { return m_pList.get(); }
    const CZyrRecordsetClass* GetRecordsetClass() const { return m_pRecordsetClass; }
    // The captions of the list's columns that have one, in column order.
    QStringList GetCaptions() const;
    // The caption of the first captioned column whose field name or expression is the stored text; empty when
    // none is, the text itself without a list.
    QString ValueToText(const QString& column) const;
    // The expression of the first column with the caption, else its field name; empty when none has it, the text
    // itself without a list.
    QString TextToValue(const QString& caption) const;
    // The stored text names one of the list's columns, by its field name or its expression.
    bool IsListColumn(const QString& column) const;

private:
    const CZyrListViewInsertCol* FindByStored(const QString& column) const;

    std::unique_ptr<CZyrListView> m_pList;
    const CZyrRecordsetClass* m_pRecordsetClass = nullptr;
};
