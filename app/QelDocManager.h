#pragma once

#include "app/ZyrClientDocManager.h"

#include <QString>
#include <functional>

// A command of the router that runs a wizard, a dialog or a command object of another subsystem.
struct CQelRoutedCommand
{
    enum EKind
    {
        Standard,        // construct the command object and run it
        CommandLineOnly, // only in a command-line run
        RefusedOnZuka,   // refused on a ZUKA node
        GuidelinePdf,    // opens a guideline document of the program's folder
        DeleteProcessor, // deletes the context's current processor
        DeleteSolver,    // deletes the context's current solver
        CreateNode,      // empties the database and names its node (command line "createnode")
        MessageOverview, // opens the three message overviews
    };

    int id;
    EKind kind;
    const char16_t* caption;
    const char16_t* commandClass; // the command object, or the guideline file
};

// Runs one routed command of a subsystem; true when it was carried out.
using CQelCommandRunner = std::function<bool(const CQelRoutedCommand& command, CZyrParamCreate* pRequest)>;
// Puts a stand-in runner in place of the command object's (an empty runner: none) and gives back
// the runner it replaced.
CQelCommandRunner QelReplaceCommandClass(const QString& className, CQelCommandRunner runner);

// The search wizard's entry point: shows the search page of the query id, whose finish opens the
// entity's list with the composed condition; false when the id has no page in the program yet.
// The query subsystem's entry is installed from the start.
using CQelSearchEntry = std::function<bool(int nQueryId, CZyrParamCreate* pRequest)>;
// Puts a stand-in entry in place and gives back the one it replaced.
CQelSearchEntry QelSetSearchEntry(CQelSearchEntry entry);

// The product layer of the document manager: search ids go to the search wizard, the commands
// of the table to their command objects, and every other id to its template.
class CQelDocManager : public CZyrClientDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest) override;

    static bool IsSearchId(int nId);
    static const std::vector<int>& GetSearchIds();
    // Null for an id that is not a routed command.
    static const CQelRoutedCommand* FindCommand(int nId);
    static const std::vector<CQelRoutedCommand>& GetCommands();

protected:
    virtual void OpenSearch(CZyrParamCreate* pRequest, int nQueryId);
    // Whether the command was carried out (a command-line run ends with its answer).
    virtual bool RunCommand(const CQelRoutedCommand& command, CZyrParamCreate* pRequest);
    // Runs the command object of the class; a class not in the program yet says so.
    bool RunCommandObject(const CQelRoutedCommand& command, CZyrParamCreate* pRequest);
    void OpenGuidelinePdf(const QString& fileName);
    void DeleteOwnerRecord(const QString& recordsetClass, long nKey, const CQelRoutedCommand& command);
    bool CreateNode();
    void OpenMessageOverview(CZyrParamCreate* pRequest);
};

// The edition layer: every call runs under the wait cursor.
class CQelZyrDocManager : public CQelDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest) override;
};
