#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;
struct SWrdKpOptions;

// The strings of the document wizard.
inline constexpr int kStrWrdKpTitle = 3217;
inline constexpr int kStrWrdKpDocumentPage = 3218;
inline constexpr int kStrWrdKpChapterPage = 3219;
inline constexpr int kStrWrdKpParametersPage = 3220;
inline constexpr int kStrWrdKpProcessorPage = 3221;

// Registers the strings of the document generation once.
void QelRegisterPlanGeneration();

// Page 1: the node, the organisation and the processor responsible for the document, all required.
class CWizWrdKpZpr : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8516;

    CWizWrdKpZpr();
    bool OnSetActive() override;
    bool OnKillActive() override;

    long GetNode() const;
    QString GetOrganisation() const;
    QString GetProcessor() const;
    QComboBox* Nodes() const { return m_pNodes; }
    QComboBox* Organisations() const { return m_pOrganisations; }
    QComboBox* Processors() const { return m_pProcessors; }

private:
    struct SProcessor
    {
        long node;
        QString organisation;
        QString name;
    };
    void ReadProcessors();
    void FillOrganisations();
    void FillProcessors();

    std::vector<SProcessor> m_processors;
    QComboBox* m_pNodes;
    QComboBox* m_pOrganisations;
    QComboBox* m_pProcessors;
};

// Page 2: the document and its version among the processor's documents; required going forward.
class CWizWrdKpKp : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8513;

    explicit CWizWrdKpKp(const CWizWrdKpZpr& processor);
    bool OnSetActive() override;
    bool OnKillActive() override;

    // The condition of the name list; the version list adds the name.
    QString NameCondition() const;
    QString VersionCondition() const;
    // The chosen document's key, 0 while none is.
    long GetDocument() const { return m_nDocument; }
    QComboBox* Names() const { return m_pNames; }
    QComboBox* Versions() const { return m_pVersions; }

private:
    void FillNames();
    void FillVersions();

    const CWizWrdKpZpr& m_processor;
    QComboBox* m_pNames;
    QComboBox* m_pVersions;
    std::vector<long> m_versionKeys;
    long m_nDocument = 0;
};

// Page 3: the chapter to start from and whether its sub-chapters go with it.
class CWizWrdKpKpobj : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8514;

    explicit CWizWrdKpKpobj(const CWizWrdKpKp& document);
    bool OnSetActive() override;
    bool OnKillActive() override;

    long GetChapter() const { return m_nChapter; }
    bool GetSubChapters() const;
    QTreeWidget* Tree() const { return m_pTree; }
    QCheckBox* SubChapters() const { return m_pSubChapters; }

private:
    void LoadTree();

    const CWizWrdKpKp& m_document;
    QTreeWidget* m_pTree;
    QCheckBox* m_pSubChapters;
    long m_nTreeDocument = 0;
    long m_nChapter = 0;
};

// Page 4: the output file and folder and the options.
class CWizWrdKpPar : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8515;

    // The Save-As dialog: default extension, filter and the initial path; the chosen path or empty.
    using CFileChooser = std::function<QString(const QString& extension, const QString& filter, const QString& path)>;
    using CClock = std::function<QDateTime()>;

    explicit CWizWrdKpPar(const CWizWrdKpKpobj& chapter);
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnCommand(int nId, qintptr argument) override;

    QString GetDefaultFileName() const;
    static QString GetDefaultFolder();
    void OnBrowse();
    void OnHtmlToggled();
    void SetFileChooser(CFileChooser chooser) { m_chooser = std::move(chooser); }
    void SetClock(CClock clock) { m_clock = std::move(clock); }
    void Take(SWrdKpOptions& options) const;

    QLineEdit* FileName() const { return m_pFileName; }
    QLineEdit* Folder() const { return m_pFolder; }
    QCheckBox* TitlePage() const { return m_pTitlePage; }
    QCheckBox* Contents() const { return m_pContents; }
    QCheckBox* Comments() const { return m_pComments; }
    QCheckBox* Html() const { return m_pHtml; }

private:
    const CWizWrdKpKpobj& m_chapter;
    CFileChooser m_chooser;
    CClock m_clock;
    QLineEdit* m_pFileName;
    QLineEdit* m_pFolder;
    QCheckBox* m_pTitlePage;
    QCheckBox* m_pContents;
    QCheckBox* m_pComments;
    QCheckBox* m_pHtml;
};

// The wizard of a crisis-plan document: processor, document, chapter, output.
class CWizWrdKp : public CZyrPropertySheetEx
{
public:
    explicit CWizWrdKp(QWidget* parent = nullptr);
    void AddPages() override;
    // Runs the sheet; true after Finish.
    bool Run();
    // What the pages hold: the options with the title page's values, and the chosen chapter.
    void Take(SWrdKpOptions& options) const;
    long GetChapter() const { return m_pageKpobj.GetChapter(); }

    CWizWrdKpZpr m_pageZpr;
    CWizWrdKpKp m_pageKp;
    CWizWrdKpKpobj m_pageKpobj;
    CWizWrdKpPar m_pagePar;
};
