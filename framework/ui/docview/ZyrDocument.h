#pragma once

#include "framework/ui/docview/ZyrParamCreate.h"

#include <QString>
#include <memory>
#include <vector>

class CZyrFrameWnd;
class CZyrListView;
class CZyrRecordView;
class CZyrRecordset;
class CZyrTreeView;
class CZyrView;

// The document of one opened view: it keeps the open request and owns the recordsets of its
// views, tells them apart (the master list or parent form that opened it, the form shown beside
// a list) and runs the opening of a list or form in the order the views expect.
class CZyrDocument
{
public:
    explicit CZyrDocument(const CZyrParamCreate& request = CZyrParamCreate(), int nTemplateId = 0);
    // Virtual: the map window keeps its drawn objects in a document of its own class.
    virtual ~CZyrDocument();
    CZyrDocument(const CZyrDocument&) = delete;
    CZyrDocument& operator=(const CZyrDocument&) = delete;

    // Creation, the recordset hooks of the list, opening in bulk mode with the list's columns,
    // and the initial update. False when a hook refused or the recordset did not open.
    bool OpenListView(CZyrListView* list, CZyrFrameWnd* frame, std::unique_ptr<CZyrRecordset> pSet);
    // The form's recordset hooks, opening in plain mode (on the row that the opening list has
    // current), and the initial update.
    bool OpenFormView(CZyrRecordView* form, CZyrFrameWnd* frame, std::unique_ptr<CZyrRecordset> pSet,
                      bool bFormInFrame = false);

    // The tree's fetch prepared on the recordset (the tree's own unless it was given one), and
    // the initial update that fills it. False when the preparation failed.
    bool OpenTreeView(CZyrTreeView* tree, CZyrFrameWnd* frame, std::unique_ptr<CZyrRecordset> pSet);

    // The open request as the caller built it, product members included.
    const CZyrParamCreate& GetRequest() const { return *m_pRequest; }
    CZyrListView* GetMasterList() const;
    CZyrRecordView* GetParentForm() const;
    CZyrRecordset* GetMasterRecordset() const { return m_pRequest->m_pMasterRecordset; }
    bool HasMasterRecordset() const { return m_pRequest->m_pMasterRecordset != nullptr; }
    // The row of its own that the parent form hands to a detail of one of its fields: the detail's
    // form edits that row in place, unsaved as it may be. Null for every other request.
    CZyrRecordset* GetCallerRow() const;
    qintptr GetMasterObject() const { return m_pRequest->m_masterObject; }

    int GetTemplateId() const { return m_nTemplateId; }
    int GetReportTemplateId() const { return m_nReportTemplateId; }
    void SetReportTemplateId(int nId) { m_nReportTemplateId = nId; }

    // The list opened in this document.
    CZyrListView* GetListView() const { return m_pListView; }
    // The form shown beside the list in the same frame.
    CZyrRecordView* GetFormView() const { return m_pFormView; }
    bool HasFormMark() const { return m_bHasForm; }
    // The form above the list shows a record of its own (the owner of the list's rows), not the
    // list's current row.
    bool IsHeaderForm() const { return m_bHeaderForm; }
    void SetHeaderForm(bool on) { m_bHeaderForm = on; }
    bool IsReadOnlyTemplate() const { return m_bReadOnlyTemplate; }
    void SetReadOnlyTemplate(bool on) { m_bReadOnlyTemplate = on; }
    bool IsNoEdit() const { return m_bNoEdit; }
    void SetNoEdit(bool on) { m_bNoEdit = on; }
    bool IsAddDocument() const { return m_bAddDocument; }
    void SetAddDocument() { m_bAddDocument = true; }

    // What a list hands over before its recordset opens.
    void SetListFetch(long nBatchSize, const QString& selectList);
    void SetListSort(const QString& sort);

    // Every record view first lets its detail lists forget their recordsets.
    void ReleaseRecordsets();

private:
    std::unique_ptr<CZyrParamCreate> m_pRequest;
    int m_nTemplateId;
    int m_nReportTemplateId = 0;
    CZyrListView* m_pListView = nullptr;
    CZyrRecordView* m_pFormView = nullptr;
    bool m_bHasForm = false;
    bool m_bHeaderForm = false;
    bool m_bReadOnlyTemplate = false;
    bool m_bNoEdit = false;
    bool m_bAddDocument = false;
    long m_nBatchSize = 500;
    QString m_strSelectList;
    QString m_strSort;
    std::vector<CZyrRecordView*> m_forms;
    std::vector<std::unique_ptr<CZyrRecordset>> m_recordsets;
};
