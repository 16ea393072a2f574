#pragma once

#include "framework/ui/docview/ZyrDocument.h"

#include <QSize>
#include <QString>
#include <memory>

class CZyrReportset;
struct CZyrParamCreateReport;

// The document of one report window: it owns the report set and names the window after the
// chosen template.
class CZyrReportDocument : public CZyrDocument
{
public:
    CZyrReportDocument(const CZyrParamCreate& request, int nTemplateId);
    ~CZyrReportDocument();

    // Binds the set of the request to this document with the calling list and form and the rows
    // to print; false without a set.
    bool OpenWithParam(const CZyrParamCreateReport& request, std::unique_ptr<CZyrReportset> reportset);
    CZyrReportset* GetReportset() const { return m_pReportset.get(); }
    // The report's width and height in 0.01 mm: the report view's scroll range.
    QSize GetDocSize() const;
    // The chosen template's title before the document's own.
    void UpdateReportTitle();
    QString GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title) { m_strTitle = title; }

private:
    std::unique_ptr<CZyrReportset> m_pReportset;
    QString m_strTitle;
};
