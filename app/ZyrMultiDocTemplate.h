#pragma once

#include <QPointer>
#include <QString>
#include <vector>

class CZyrDocument;
class CZyrTemplateFrame;
struct CZyrParamCreate;

// How a template shares its frame between its views.
enum class EZyrTemplateKind
{
    Single,       // one list, form, tree or rich-text view
    FormList,     // a form above a list of the same recordset
    FormReadList, // a read-only form of its own recordset above the template's list
    FormReadTree, // a read-only form above the template's tree
    Report,       // a report window of a report class
    Document,     // a document of its own without a recordset (the map window)
};

// A document template: the template id (the command that opens it), the menu of its frame, and
// the names of its frame, view and recordset classes. Opening it creates the document, the
// frame and the views, and opens the recordsets.
class CZyrMultiDocTemplate
{
public:
    CZyrMultiDocTemplate(int nTemplateId, int nMenuId, EZyrTemplateKind kind, const QString& recordsetClass,
                         const QString& frameClass, const QString& viewClass, int nFlag = 0);
    virtual ~CZyrMultiDocTemplate();

    int GetTemplateId() const { return m_nTemplateId; }
    int GetMenuId() const { return m_nMenuId; }
    int GetFlag() const { return m_nFlag; }
    EZyrTemplateKind GetKind() const { return m_eKind; }
    QString GetFrameClass() const { return m_strFrameClass; }
    QString GetViewClass() const { return m_strViewClass; }
    // The list of a form above a list, the form of a read-only form above a list or tree.
    QString GetSecondViewClass() const { return m_strSecondViewClass; }
    void SetSecondViewClass(const QString& name) { m_strSecondViewClass = name; }
    QString GetRecordsetClass() const { return m_strRecordsetClass; }
    QString GetFormRecordsetClass() const { return m_strFormRecordsetClass; }
    void SetFormRecordsetClass(const QString& name) { m_strFormRecordsetClass = name; }
    QString GetReportClass() const { return m_strReportClass; }
    void SetReportClass(const QString& name) { m_strReportClass = name; }
    bool IsReportTemplate() const { return m_eKind == EZyrTemplateKind::Report; }

    // The first class that the template names and the program does not have yet; empty when
    // the template can open.
    QString GetMissingClass(const CZyrParamCreate* request = nullptr) const;

    // Opens a new window for the request; null when nothing was opened (the reason was shown).
    virtual CZyrDocument* OpenWithParam(CZyrParamCreate& request);

    int CountOpenDocuments() const;
    CZyrDocument* FindOpenDocument() const;
    CZyrTemplateFrame* FindOpenFrame() const;

private:
    // The report window of the template's report class.
    CZyrDocument* OpenReport(CZyrParamCreate& request);
    QString GetFrameClassFor(const CZyrParamCreate& request) const;
    bool OpenViews(CZyrTemplateFrame* frame, CZyrDocument* document, const CZyrParamCreate& request);

    int m_nTemplateId;
    int m_nMenuId;
    EZyrTemplateKind m_eKind;
    QString m_strRecordsetClass;
    QString m_strFormRecordsetClass;
    QString m_strFrameClass;
    QString m_strViewClass;
    QString m_strSecondViewClass;
    QString m_strReportClass;
    int m_nFlag;

    struct OpenWindow
    {
        QPointer<CZyrTemplateFrame> frame;
        CZyrDocument* document;
    };
    std::vector<const OpenWindow*> GetOpenWindows() const;

    std::vector<OpenWindow> m_windows;
};
