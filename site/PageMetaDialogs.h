// Registers the page settings' dialogs (Twitter card, hreflang, the page
// picker) with the page property classes and the embedded page objects. The
// application calls it once at start-up, beside RegisterSiteDialogs.
#pragma once

void RegisterPageMetaDialogs();
