#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "product/entity/bases/EntityForm.h"
#include "product/entity/bases/EntityList.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QTemporaryDir>
#include <memory>

// Node-owned trial rows: a name and the node they belong to.
class CRsZkousky : public CZyrDynCreate<CRsZkousky, CRsBase>
{
public:
    explicit CRsZkousky(CZyrDatabase* pDatabase = nullptr);

    long m_nZkousky = 0;
    QString m_strNazZkousky;
};

// The list of the trial rows on the entity list base; the flags are those a derived list sets.
class CZkouskyList : public CEntityList<CRsZkousky>
{
public:
    static constexpr int kCapNazZkousky = 9101;
    static constexpr int kTemplate = 9100;
    static constexpr int kFormTemplate = 9102;

    CZkouskyList(bool bAllNodes, bool bNodeScoped);
    void DefineColumns() override;
    bool AcceptRecordset(CZyrRecordset* pSet) override;
    using CEntityList::Record;

private:
    bool m_bNodeScopedList;
};

// The form of one trial row on the entity form base.
class CZkouskyForm : public CEntityForm<CRsZkousky>
{
public:
    CZkouskyForm() : CEntityForm(CZkouskyList::kFormTemplate) {}
    using CBaseForm::m_nNextNode;
    using CEntityForm::Record;
    long RightCode() const { return m_nRightCode; }
    long RightRecord() const { return m_nRightRecord; }
};

// A seeded product database on the product's global context, as the entity bases find it in the
// running program: a node table that knows names and designations, with this installation's node,
// another node of designation 2, and the trial rows "vlastní" (own node), "cizí" (the other node)
// and "sdílený" (no node). The shell is a stand-in of the product edition without a logged-in
// user; the profile store lies in a folder of the test.
class EntityBaseTest : public SeededEntityTest
{
protected:
    EntityBaseTest() { m_bProductContext = true; }
    void SetUp() override;
    void TearDown() override;

    CQelParam& Param() { return *QelGetParam(); }
    // The list in a list frame of its own, opened as its document opens it for the request.
    CZkouskyList* OpenList(bool bAllNodes = false, bool bNodeScoped = true,
                           const CZyrParamCreate& request = CZyrParamCreate());
    // The form on the rows of the filter.
    CZkouskyForm* OpenForm(const QString& filter);
    // A view of a module on a new recordset of Rs in a frame of its kind, as its document opens it
    // for the filter; the fixture keeps the frame.
    template <typename Rs, typename View> View* OpenView(View* view, int templateId, const QString& filter = QString())
    {
        return OpenInFrame<Rs>(m_frames, view, templateId, filter);
    }
    // The names of the list's rows and, when it has one, the node name column beside them.
    QStringList Names(CZkouskyList* list, bool withNode = false);

    long m_nOwnNode = 0;
    long m_nOtherNode = 0;
    CTestShellApp m_shell;
    std::vector<std::unique_ptr<CZyrFrameWnd>> m_frames;

private:
    QTemporaryDir m_profile;
};
