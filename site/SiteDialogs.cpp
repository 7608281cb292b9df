#include "site/SiteDialogs.h"

#include "objects/properties/PropertyServices.h"
#include "site/EventsDlg.h"
#include "site/LinkDlg.h"
#include "site/PopupWindowDlg.h"

void RegisterSiteDialogs()
{
    CPropertyServices& services = CPropertyServices::Get();
    services.SetLinkDialog(&EditLink);
    services.SetPopupWindowDialog(&EditPopupWindowInfo);
    services.SetEventsPanelFactory([](wxWindow* book) -> CEventsPanelAccess*
                                   { return new CEventsDlg(book, wxID_ANY); });
}
