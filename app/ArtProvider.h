// The program's own pictures for five of the toolkit's stock art
// identifiers (folders and files in file lists and dialogs); every other
// identifier is left to the next provider.
#pragma once

#include <wx/artprov.h>

class wxTessaraArtProvider : public wxArtProvider
{
protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};
