#pragma once

class QWidget;
struct CZyrControlDecl;

// The folder edit of the import pages, wide enough for a usual path.
QWidget* RuianFolderField(const CZyrControlDecl& declaration);
