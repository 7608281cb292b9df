// Answers about the whole site that the set-up of every page asks again
// when the single global style sheet is on (the pages of the site, whether
// any page uses a style or an animation, the icon libraries of all pages).
// While a scope lives for a document, each answer is worked out once and
// reused for every page, so generating a site stays linear in its size. The
// site walk opens one for each call; callers that walk several top-level
// items (publish, whole-site preview) open one around their loop. Pages must
// not be edited while a scope lives.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <unordered_map>
#include <vector>

class CTessaraDoc;
class CTessaraPage;

class CSiteGenerationScope
{
public:
    // Opens a scope for the document unless one is open already (then this
    // one shares it).
    explicit CSiteGenerationScope(CTessaraDoc* document);
    ~CSiteGenerationScope();

    CSiteGenerationScope(const CSiteGenerationScope&) = delete;
    CSiteGenerationScope& operator=(const CSiteGenerationScope&) = delete;

    struct Answers
    {
        bool pagesReady = false;
        std::vector<CTessaraPage*> pages;
        bool iconLibrariesReady = false;
        wxArrayString iconLibraries;
        std::unordered_map<wxString, bool, wxStringHash, wxStringEqual> usesStyle;
        std::unordered_map<wxString, bool, wxStringHash, wxStringEqual> usesFeature;
    };

    // The open scope's answers for the document; null without one.
    static Answers* Find(CTessaraDoc* document);

private:
    bool m_owner = false;
};
