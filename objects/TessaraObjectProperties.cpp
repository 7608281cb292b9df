// The General property group of the page-object base.
#include "objects/TessaraObject.h"

void CTessaraObject::CreateProperties(wxPropertyGrid* grid) {}

bool CTessaraObject::OnPropertyChanged(wxPGProperty* property)
{
    return false;
}

void CTessaraObject::UpdateSyncProperties(wxPropertyGrid* grid) {}
