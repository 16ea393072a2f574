#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoDokl.h"

// The documents prepared for the register, all of them or those of one send state (by the
// recordset the template gives), newest first. A document opens its items, the custodian's own
// stock document or its PDF; the rows come with transfer files, so none is added here.
class CZepoExportVseList : public CEntityList<CRsZepoDokl>
{
public:
    CZepoExportVseList();

    bool AcceptRecord(CRsZepoDokl& documents) override;
    void DefineColumns() override;
    bool CanAddNew() override { return false; }
    void OpenDetail() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // The custodian's receipt, issue or transfer that the document was made from, in its form.
    void OpenCustodianDocument();
    // The document's PDF, written into the private temporary folder and handed to the viewer.
    void ShowDocumentPdf();

protected:
    explicit CZepoExportVseList(int nReportId);
};

class CZepoExportPriprList : public CZepoExportVseList
{
public:
    CZepoExportPriprList();
};

class CZepoExportNezaslList : public CZepoExportVseList
{
public:
    CZepoExportNezaslList();
};

class CZepoExportOdeslList : public CZepoExportVseList
{
public:
    CZepoExportOdeslList();
};
