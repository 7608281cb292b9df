// The HTML5 audio and video object.
#pragma once

#include "objects/TessaraObject.h"

class CWebAudioVideo : public CTessaraObject
{
public:
    CWebAudioVideo();
    explicit CWebAudioVideo(const wxRect& rect);

    wxString GetTypeName() override { return wxS("AudioVideo"); }
    int GetType() override { return 20; }

    // "Fill Entire Browser Window".
    bool m_fillBrowserWindow = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebAudioVideo);
};
