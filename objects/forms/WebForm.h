// The form object, base of every container. A container holds the numeric
// ids of its children in drawing order (first drawn first); each child names
// the container through its own container id. Any container can also act as
// an HTML form.
#pragma once

#include "objects/TessaraObject.h"

#include <wx/dynarray.h>

class CWebForm : public CTessaraObject
{
public:
    CWebForm();
    explicit CWebForm(const wxRect& rect);

    // Appends the id; refused (false) while the container is locked, for its
    // own id and for an id already listed.
    virtual bool AddChild(int id);
    // Removes the first occurrence of the id; false when it is not listed.
    virtual bool RemoveChild(int id);
    bool HasChild(int id) const;
    // Offset the container adds to the stored position of a child at a
    // breakpoint (tab panels below their headers and the like); none here.
    virtual wxPoint GetChildOffset(int id, int breakpointWidth, int orientation);

    // Ids of the children in drawing order.
    wxArrayInt m_ChildIds;
    // "Position Children": 0 absolute, 1 floating; 2 is the flow of the
    // wrapping-text layer and counts as a flow layout too.
    int m_PositionChildren = 0;

    // --- added by I1: form attributes written by the HTML page import.
    wxString m_FormName;
    wxString m_Action;
    wxString m_EncodingType = wxS("multipart/form-data");
    wxString m_AcceptCharset;
    // 0 post, any other value get.
    int m_Method = 0;
    // --- end of I1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebForm);
};
