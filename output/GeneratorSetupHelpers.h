// Steps of the generator set-up that the master-frame merge repeats with the
// master page (TessaraDocSetup.cpp).
#pragma once

#include "document/UniqueNames.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class CHtmlGenerator;
class CTessaraDoc;
class CTessaraPage;

using UniqueNames = CUniqueNames;

// Appends the page's code of the seven places (and, with withObjectCode,
// the code its objects insert there) to the generator's code texts.
void AppendPageCustomCode(CTessaraPage* page, CHtmlGenerator* generator, bool withObjectCode);
// The link, feature, shop, mouse-effect, Font Awesome and event-action
// switches; with onlyMissing only those still off are asked again.
void SetUsageFlags(CTessaraPage* page, CHtmlGenerator* generator, bool onlyMissing);
// The document's output settings, formatting (by the page's "Disable
// HTML/CSS formatting") and cache-busting counter.
void SetOutputSettings(CTessaraDoc* document, CTessaraPage* page, CHtmlGenerator* generator);
// Every page of the site with the single global style sheet, else the page.
std::vector<CTessaraPage*> GetStylePages(CTessaraDoc* document, CTessaraPage* page);
// Copies of the hyperlink styles used by the pages (all with the global
// style sheet), in the document's order.
void ChooseLinkStyles(CTessaraDoc* document, const std::vector<CTessaraPage*>& namePages, CHtmlGenerator* generator);
// Copies of the named styles used by the pages (all with the global style
// sheet): equal name, equal own selector ignoring case, and with baseNames
// the name's part before ":". With setUsed, the used flags are set.
void ChooseNamedStyles(CTessaraDoc* document, const std::vector<CTessaraPage*>& namePages, CHtmlGenerator* generator,
                       bool baseNames, bool setUsed);
// The icon libraries of the pages (and of every page with the global style
// sheet), resolved by the generator.
void CollectIconLibraries(CTessaraDoc* document, const std::vector<CTessaraPage*>& pages, CHtmlGenerator* generator);
// The script files of the pages, the scroll-spy switch and the site scripts.
void SetScriptFiles(const std::vector<CTessaraPage*>& pages, CHtmlGenerator* generator);
// Sorts font names into the generator's font lists by the "@font-face"
// choice.
void SortFonts(CTessaraDoc* document, const wxArrayString& fonts, CHtmlGenerator* generator);
