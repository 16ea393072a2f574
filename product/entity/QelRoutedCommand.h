#pragma once

// A command of the router that runs a wizard, a dialog or a command object of a module.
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
        DialogOnly,      // asks in a window: refused in a command-line run, where nobody answers
    };

    int id;
    EKind kind;
    const char16_t* caption;
    const char16_t* commandClass; // the command object, or the guideline file
    long treeItem = 0;            // the fixed main-tree item that starts it, 0 for none
};
