// Image handler that lets wxImage read and write WebP files through libwebp.
//
// Save options, read from the image being saved:
//   "quality"            lossy quality 0..100 (default 90)
//   "WebP_LOSSLESS"      lossless encoding when not 0 (default lossy)
//   "WebP_METHOD"        encoder speed/size trade-off 0..6 (default 4)
//   "WebP_ALPHA_QUALITY" quality of the alpha plane 0..100 (default 100)
// Values outside the ranges are clamped.
#pragma once

#include <wx/image.h>

#define wxIMAGE_OPTION_WEBP_LOSSLESS wxString("WebP_LOSSLESS")
#define wxIMAGE_OPTION_WEBP_METHOD wxString("WebP_METHOD")
#define wxIMAGE_OPTION_WEBP_ALPHA_QUALITY wxString("WebP_ALPHA_QUALITY")

class wxWEBPHandler : public wxImageHandler
{
public:
    wxWEBPHandler();

    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true, int index = -1) override;
    bool SaveFile(wxImage* image, wxOutputStream& stream, bool verbose = true) override;

protected:
    bool DoCanRead(wxInputStream& stream) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxWEBPHandler);
};
