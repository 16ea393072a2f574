#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QString>
#include <vector>

class QComboBox;
class QLineEdit;
struct CZyrFormDecl;
struct SKpInsert;

// Refused with the framework's message naming the field; true when the text is there.
bool QelWizardRequired(const QString& text, const char* caption, QWidget* field);

// The processor page: the organisation, then one of its processors of the own node; both required.
class CWizInsKpZpr : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8423;

    CWizInsKpZpr();
    // The page of another wizard: its own texts, captions and buttons.
    CWizInsKpZpr(const CZyrFormDecl& declaration, int nHeaderTitleId, int nHeaderSubtitleId, int nButtons);
    bool OnSetActive() override;
    bool OnKillActive() override;

    // The processor chosen; 0 while none is.
    long GetProcessor() const;
    // Chooses the processor and its organisation; a key the page does not offer chooses nothing.
    void Preselect(long processor);
    QComboBox* Organisations() const { return m_pOrganisations; }
    QComboBox* Processors() const { return m_pProcessors; }

private:
    struct SProcessor
    {
        QString organisation;
        QString name;
        long key;
    };
    void ReadProcessors();
    void FillProcessors();

    std::vector<SProcessor> m_processors;
    int m_nButtons;
    QComboBox* m_pOrganisations;
    QComboBox* m_pProcessors;
};

// The document page: its name, typed or one of the chosen processor's documents, whose last known version it shows,
// and the new version; name and version required.
class CWizInsKpKp : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8421;

    explicit CWizInsKpKp(const CWizInsKpZpr& processor);
    // The names offered are those of the processor chosen now.
    bool OnSetActive() override;
    bool OnWizardFinish() override;

    QComboBox* Name() const { return m_pName; }
    QLineEdit* LastVersion() const { return m_pLastVersion; }
    QLineEdit* Version() const { return m_pVersion; }

private:
    struct SDocument
    {
        QString name;
        QString version;
    };
    void ReadDocuments();
    void ShowLastVersion();

    const CWizInsKpZpr& m_processor;
    // The processor's documents by name, each with its highest version.
    std::vector<SDocument> m_documents;
    QComboBox* m_pName;
    QLineEdit* m_pLastVersion;
    QLineEdit* m_pVersion;
};

// The wizard of a new plan document: the processor page, then the document page.
class CWizInsKp : public CZyrPropertySheetEx
{
public:
    explicit CWizInsKp(QWidget* parent = nullptr);
    void AddPages() override;
    // Runs the wizard; true after Finish, with what was chosen.
    bool Ask(SKpInsert& insert);
    // What the pages hold.
    void Take(SKpInsert& insert) const;

    CWizInsKpZpr m_pageZpr;
    CWizInsKpKp m_pageKp;
};
