#pragma once

#include "exchange/transfer/view/WizPrenPage.h"

#include <memory>

class CKpObjTree;
class CRsKp;
class CRsKpObj;

// The processor of the plan document to export: its node, organisation and name, each required.
// The three combos fill the sheet's document row and narrow one another.
class CWizPrenExpKpZpr : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8445;

    explicit CWizPrenExpKpZpr(CWizPren& sheet);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int NextTarget() override;
    int BackTarget() override;
};

// The plan document of the processor and its version, both required.
class CWizPrenExpKpKp : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8443;

    explicit CWizPrenExpKpKp(CWizPren& sheet);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int NextTarget() override;
    int BackTarget() override;
};

// The chapter of the chosen document, and whether its subchapters go with it. The tree is built
// again only when the document changed since it was filled, so that going back and forth keeps
// the chapter chosen.
class CWizPrenExpKpKpobj : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8444;

    explicit CWizPrenExpKpKpobj(CWizPren& sheet);
    ~CWizPrenExpKpKpobj() override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    int NextTarget() override;
    int BackTarget() override;
    CKpObjTree* GetTree() const { return m_pTree; }
    // The document whose chapters the tree shows; 0: none.
    long GetTreeDocument() const { return m_nTreeDocument; }

private:
    void ShowDocument(long document);

    std::unique_ptr<CRsKpObj> m_pChapters;
    CKpObjTree* m_pTree = nullptr;
    long m_nTreeDocument = 0;
    // The tree has read its columns and its chapters' records once.
    bool m_bTreePrepared = false;
};
