#pragma once

#include "plan/RsKp.h"
#include "product/entity/bases/EntityList.h"

// The plan documents of the context processor, or of every processor of the node when none is set, with their stored
// file and state; opening one makes it and its processor the context.
class CKpList : public CEntityList<CRsKp>
{
public:
    CKpList();

    bool AcceptRecord(CRsKp& documents) override;
    void DefineColumns() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool DeleteRecord() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // The stored file of the selected document, written out and handed to the desktop's viewer.
    void ShowPdfFile();

protected:
    // The organisation column's name: the list of all nodes qualifies it.
    virtual QString OrganisationColumn() const { return QStringLiteral("NazOrg"); }
    // The rows' sort, the state texts and the stored file's columns, which both lists need.
    void PrepareDocuments(CRsKp& documents);
    CZyrDatabase* Database() { return GetRecordset() ? GetRecordset()->GetDatabase() : nullptr; }
};

// The plan documents of every processor of every node, the node's name first.
class CKpVseList : public CKpList
{
public:
    CKpVseList();

    bool AcceptRecord(CRsKp& documents) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;

protected:
    QString OrganisationColumn() const override { return QStringLiteral("Org.NazOrg"); }
};
