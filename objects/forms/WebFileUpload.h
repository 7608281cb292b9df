// The file upload form field.
#pragma once

#include "objects/TessaraObject.h"

class CWebFileUpload : public CTessaraObject
{
public:
    CWebFileUpload();
    explicit CWebFileUpload(const wxRect& rect);

    // "Type": true for the input group of a read-only text box and a button
    // ("jQuery UI"), false for the native file input ("Bootstrap"), whose
    // input element carries the ID followed by "-file".
    bool m_bInputGroup = true;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebFileUpload);
};
