#pragma once

#include "framework/ui/docview/ZyrParamCreate.h"

#include <memory>
#include <vector>

class CQelZyrMapQuery;

// The product's open request: a list opened as a search result shows the rows of all nodes, and
// a list may be scoped to the context's solver or processor.
struct CQelParamCreate : CZyrParamCreate
{
    std::unique_ptr<CZyrParamCreate> Clone() const override { return std::make_unique<CQelParamCreate>(*this); }

    bool m_bSearchResult = false;
    bool m_bSolverScope = false;
    bool m_bProcessorScope = false;
    // The view opens on the solution of a real emergency event, not of a simulated one.
    bool m_bRealEvent = false;

    // What a map window opens on: the profile (0: none), the queries to draw (shared by the copies of
    // the request; null: none), the scale (-1: none) and the centre (-1, -1: none).
    long m_nMapProfile = 0;
    std::shared_ptr<const std::vector<CQelZyrMapQuery>> m_pMapQueries;
    long m_nMapScale = -1;
    double m_dMapCentreX = -1.0;
    double m_dMapCentreY = -1.0;
};

// A request to a command object that a form starts through the router, with what the command
// reports back: a check of the calling form alone and the number of problems it found, or the
// page on which a wizard opens.
struct CQelCommandParam : CQelParamCreate
{
    std::unique_ptr<CZyrParamCreate> Clone() const override { return std::make_unique<CQelCommandParam>(*this); }

    // The check runs for the calling form only: no options sheet, no question before it.
    bool m_bOneForm = false;
    // The page of the wizard opened first; 0: its first page.
    int m_nExportMode = 0;
    // Written by the command when it ran: the problems a check found, or the files or documents a
    // command made from the records; 0 for none.
    long m_nProblems = -1;
    // A command that makes a record of another: the record it copies (0: none), the record the new
    // one belongs to, and, written by the command, the new record's key (0: none).
    long m_nSourceKey = 0;
    long m_nOwnerKey = 0;
    long m_nNewKey = 0;
    // A transfer that a form or list starts: the file name it proposes (empty: the wizard's own)
    // and the keys of the records it sends, in the caller's order.
    QString m_strFileName;
    std::vector<long> m_recordKeys;
};
