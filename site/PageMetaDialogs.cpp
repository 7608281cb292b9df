#include "site/PageMetaDialogs.h"

#include "document/PageMetaProperties.h"
#include "document/WebEmbeddedPage.h"
#include "site/EditHrefLangDlg.h"
#include "site/SelectPageDlg.h"
#include "site/TwitterCardDlg.h"

void RegisterPageMetaDialogs()
{
    CPageMetaDialogs::SetTwitterCardEditor(&EditTwitterCard);
    CPageMetaDialogs::SetHrefLangEditor(&EditHrefLangList);
    CWebEmbeddedPage::SetPagePicker(&PickPageInDialog);
}
