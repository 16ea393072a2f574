#pragma once

class CZyrDocument;
class CZyrTreePrjView;

// Who may change a record that a form shows, by the view that opened the form: the forms of
// procedures and tasks are edited from the tree of their own measure. An item that lies inside a
// linked measure belongs to that measure's own tree, so it is only viewed there; without a calling
// view a record is edited but never deleted. The own-node test stays with the form.
class CPrjTreeCaller
{
public:
    // Reads the calling view of the document when the form opens; returns the calling project
    // tree, whose current item is the form's one, or null.
    CZyrTreePrjView* Read(const CZyrDocument* pDocument);

    bool MayEdit() const { return !m_bInsideLinkedProject; }
    bool MayDelete() const { return m_bOpenedByView && !m_bInsideLinkedProject; }

private:
    bool m_bOpenedByView = false;
    bool m_bInsideLinkedProject = false;
};
