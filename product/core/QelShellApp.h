#pragma once

#include "product/core/QelTransferSwitches.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class CQelClientVersion;
class CZyrRecordsetClass;
class CZyrDatabase;
class CZyrUser;
class QWidget;

// What the shell's windows ask of the global context: this installation's node, the node that
// the user last chose in the main tree, and the hand-over of a tree item to the next view.
class CQelShellContext
{
public:
    // The parts of the main tree that the context reads from a clicked item, the item first and
    // then its ancestors up to the root.
    struct CTreeItem
    {
        int kind = 0;
        long id = 0;
        QString text;
    };

    virtual ~CQelShellContext() = default;
    virtual long GetOwnNode() = 0;
    virtual QString GetOwnNodeGuid() = 0;
    // The designation code of this installation's node (0 to 5).
    virtual int GetNodeDesignation() const = 0;
    // The node, year and name that the next opened window is for.
    virtual void SetCurNode(long nNode) = 0;
    virtual QString GetNodeName() const = 0;
    // The year of a stock-year item, -1 for "Bez datumu", 0 for none.
    virtual long GetYear() const = 0;
    // The processor and solver that the user last chose (0 when none).
    virtual long GetCurZpr() const = 0;
    virtual long GetCurRes() const = 0;
    virtual void SetFromTreeItem(const QList<CTreeItem>& chain) = 0;
    virtual void LoadCaches() = 0;
    virtual void Reinitialize() = 0;

    bool IsZukaNode() const { return GetNodeDesignation() == 4 || GetNodeDesignation() == 5; }
    bool IsQmtNode() const { return GetNodeDesignation() == 2 || GetNodeDesignation() == 3; }
    bool IsGoverningNode() const;
};

// A list view that the shell's templates offer, with the recordset class of its rows and its caption.
struct SQelListViewCaption
{
    const CZyrRecordsetClass* recordsetClass = nullptr;
    QString caption;
};

// The application object as the shell's pieces see it: the edition, user, context and database it
// runs with, its command-line run, its log and its reload after data were replaced wholesale.
class CQelShellApp
{
public:
    virtual ~CQelShellApp() = default;

    virtual CQelClientVersion* GetAppVersion() const = 0;
    // Null when nobody is logged in (no user check).
    virtual const CZyrUser* GetUser() const { return nullptr; }
    virtual CQelShellContext* GetContext() const { return nullptr; }
    virtual CZyrDatabase* GetDatabase() const { return nullptr; }
    virtual QString GetConnectionName() const { return QString(); }
    virtual QString GetVersionText() const { return QStringLiteral("QELZYR 8.30"); }
    virtual QWidget* GetMainWindow() const { return nullptr; }

    // True when the program carries out a command of its command line.
    virtual bool IsCommandLineRun() const { return false; }
    // The command-line switch word of the run ("createnode", ...), empty without one.
    virtual QString GetCommandLineCommand() const { return QString(); }
    // The n-th file parameter of the command line (0 first), empty when missing.
    virtual QString GetCommandLineParam(int) const { return QString(); }
    virtual bool HasGsmFlag() const { return false; }
    // The transfer switches of a command-line run; none outside one.
    virtual std::optional<CQelTransferSwitches> GetTransferSwitches() const { return std::nullopt; }
    // Loads the command line with a transfer verb and its arguments as the program's command line would give
    // them (fullRestore as "DD" sets it), so that the program runs them as its command-line command; an empty
    // list resets it.
    virtual void LoadCommandLine(const QStringList&, bool) {}
    // Closes every document window; the main window stays.
    virtual void CloseDocumentWindows() {}

    virtual void WriteLog(const QString&) const {}
    // False when the database checks or the context failed after the change.
    virtual bool ReloadAfterDataChange() { return true; }
    // The folder of the program file, with the help pages and the guideline documents.
    virtual QString GetProgramFolder() const;

    // The list views of the templates in their order: the lists and the forms with a list below them, by the
    // template's recordset class; none without the shell's templates.
    virtual std::vector<SQelListViewCaption> GetListViewCaptions() const { return {}; }

    // The id under which a command's template is registered.
    virtual int MapTemplateId(int nId) const;
};

// The running application (not owned); null when none was installed.
void QelSetShellApp(CQelShellApp* app);
CQelShellApp* QelGetShellApp();
