// A site that uses as much of the page generator as exists: pages at the top
// and in a folder, breakpoints, a master page and a page built on it, a page
// shown inside another, one object of every page-object kind, scripts in
// every place, a web font, and a PHP page with protected content and a form.
// The generated pages are held to the web's own checks (WebChecks.h).
#pragma once

#include "document/TessaraDoc.h"
#include "tests/objects/ObjectTestSite.h"

#include <functional>
#include <vector>

// One page-object kind: its registered class name and how to make one.
struct WebCheckObjectKind
{
    const char* className;
    std::function<CTessaraObject*(const wxRect&)> make;
};

struct WebCheckSite : public ObjectTestSite
{
    // The output settings the site is generated with.
    enum class Settings
    {
        // As a new site has them.
        Defaults,
        // Style sheets and scripts in files of their own, semantic tags,
        // optimised inline styles, beautified HTML, CSS and scripts.
        ExternalFiles,
        // Everything minified, styles and scripts at the end of the page.
        Minified,
    };

    explicit WebCheckSite(Settings settings = Settings::Defaults);

    // Every kind of page object: the ones in objects/ and document/.
    static const std::vector<WebCheckObjectKind>& ObjectKinds();

    // Writes every page of the site into the folder through the site walk,
    // for publishing or for a preview.
    bool Generate(const wxString& folder, std::vector<CTessaraDoc::GeneratedFile>* files = nullptr,
                  bool preview = false);

    CTessaraPageItem* index = nullptr;
    CTessaraPageItem* docs = nullptr;
    CTessaraPageItem* guide = nullptr;
    CTessaraPageItem* frame = nullptr;
    CTessaraPageItem* about = nullptr;
    CTessaraPageItem* shown = nullptr;
    CTessaraPageItem* host = nullptr;
    CTessaraPageItem* kinds = nullptr;
    CTessaraPageItem* members = nullptr;
};
