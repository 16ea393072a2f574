#pragma once

#include "exchange/transfer/view/WizPrenPage.h"

#include <QString>
#include <memory>

class CRsUzle;
class CRsZpr;

// A page of the workbook export: the register tables that it offers as check boxes, in groups,
// each ticked box a sheet of the workbook.
class CWizPrenXlsPage : public CWizPrenPage
{
public:
    using CWizPrenPage::CWizPrenPage;
    bool IsTicked(int nBox) const;
    // The row condition of the box's sheet; empty: all rows.
    virtual QString SheetCondition(int nBox) const;
};

// The node and the tables of the register: the first page of the workbook export in every edition.
class CWizPrenExpXls : public CWizPrenXlsPage
{
public:
    static constexpr int kTemplate = 8451;

    explicit CWizPrenExpXls(CWizPren& sheet);
    ~CWizPrenExpXls() override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int NextTarget() override;
    int BackTarget() override;
    // The node chosen; -1 for none, and before the page has been shown.
    long GetNode() const;
    QString GetNodeName() const;

private:
    std::unique_ptr<CRsUzle> m_pNodes;
};

// The last page of the workbook export: it shows the node of the first page, which it takes over
// every time it becomes active, and at Finish hands the ticked sheets of both pages to the choice.
class CWizPrenXlsLastPage : public CWizPrenXlsPage
{
public:
    using CWizPrenXlsPage::CWizPrenXlsPage;
    ~CWizPrenXlsLastPage() override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnWizardFinish() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int BackTarget() override;
    // The processor whose threats the workbook narrows to; -1: none.
    virtual long GetProcessor() const { return -1; }

protected:
    // The key of the node taken over; the pseudo-null for none.
    long NodeKey() const;

private:
    void TakeNode();

    std::unique_ptr<CRsUzle> m_pNode;
};

// The risks and threats of the general editions; an organisation and its processor, both or
// neither, narrow the threats to that processor's.
class CWizPrenExpXls2 : public CWizPrenXlsLastPage
{
public:
    static constexpr int kTemplate = 8611;

    explicit CWizPrenExpXls2(CWizPren& sheet);
    ~CWizPrenExpXls2() override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The key of the chosen processor of the node; -1 for an empty name and for one the node lacks.
    long GetProcessor() const override;

private:
    std::unique_ptr<CRsZpr> m_pProcessors;
};

// The receipts and issues of the TPKV edition, each by its identifier, and on a QMT node the ZEPO
// states of a batch.
class CWizPrenExpXls3 : public CWizPrenXlsLastPage
{
public:
    static constexpr int kTemplate = 8702;

    explicit CWizPrenExpXls3(CWizPren& sheet);
    bool OnSetActive() override;
    QString GetReceiptFilter() const;
    QString GetIssueFilter() const;
    QString GetBatchFilter() const;
    QString SheetCondition(int nBox) const override;

private:
    QString Text(int nId) const;
};
