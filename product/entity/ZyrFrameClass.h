#pragma once

#include "product/core/ids/QelMenuIds.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class CZyrFrameWnd;

// The layouts of the frame family: which bars a frame creates and how its views share it.
enum class EZyrFrameLayout
{
    List,
    ListOnlyDetail,
    FormReadList,
    Tree,
    TreePrj,
    FormReadTree,
    FormReadTreePrj,
    Form,
    FormList,
    Detail,
    DetailIndep,
    DetailSave,
    RichEdit,
    Report,
    Map,     // the main window: no bars of its own
    MapView, // a map window: the bars and panes the map engine registers for it
};

// How a frame builds its caption: the framework's, or preceded by the context's node (and year).
enum class EZyrFrameCaption
{
    Framework,
    Node,
    List,
};

// One frame class of the family, of the product or of a module: its layout and caption, and the bars and menus
// that it adds to its layout's own.
struct CZyrFrameClass
{
    QString name;
    EZyrFrameLayout layout = EZyrFrameLayout::List;
    EZyrFrameCaption caption = EZyrFrameCaption::Framework;
    int listToolBar = kToolBarList;    // replaces the list toolbar of list layouts
    std::vector<int> extraToolBars{};  // docked behind the frame's own bars
    std::vector<int> hiddenToolBars{}; // created hidden; the view shows them
    int governingToolBar = 0;          // shown instead of the first extra bar on a governing node
    int toolsMenu = 0;                 // appended as "&Nástroje"
    int wordMenu = 0;                  // appended as "MS Word"
};

// The frame classes that templates name. The framework's family and the product's generic frames are there from
// the start; each module's entry point registers the frame classes of its own windows. A name is registered once:
// a second registration throws, naming both registrants.
void ZyrRegisterFrameClasses(std::initializer_list<CZyrFrameClass> classes);
// The frame class of the name; null for a name nobody registered.
const CZyrFrameClass* ZyrFindFrameClass(const QString& name);

// Builds the bars and panes of a layout that a module equips (the map view's); false when one could not be built.
using CZyrFrameBars = std::function<bool(CZyrFrameWnd& frame)>;
// A layout is equipped by one module: a second registration throws, naming both registrants.
void ZyrRegisterFrameBars(EZyrFrameLayout layout, CZyrFrameBars bars);
// The layout's builder; empty when no module registered one.
CZyrFrameBars ZyrFindFrameBars(EZyrFrameLayout layout);
