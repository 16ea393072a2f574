#pragma once

#include "app/ZyrClientDocManager.h"
#include "product/entity/QelRoutedCommand.h"

#include <QString>
#include <vector>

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
    // Every routed command: the shell's own and the modules'.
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
