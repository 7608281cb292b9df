#include "tests/output/WebCheckSite.h"

#include "core/AppContext.h"
#include "core/records/BreakPoint.h"
#include "core/records/EventEx.h"
#include "document/TessaraPageItem.h"
#include "document/WebContentPlaceHolder.h"
#include "document/WebEmbeddedPage.h"
#include "document/WebMasterPage.h"
#include "objects/content/WebBadge.h"
#include "objects/cms/WebCmsContent.h" // added by TEXTC: editable content on the checked site
#include "objects/content/WebHtml.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebCombobox.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebFileUpload.h"
#include "objects/forms/WebFlipSwitch.h"
#include "objects/forms/WebForm.h"
#include "objects/forms/WebInputRange.h"
#include "objects/forms/WebTextArea.h"
#include "objects/forms/WebjQueryButton.h"
#include "objects/forms/WebjQuerySlider.h"
#include "objects/forms/WebjQuerySpinner.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/images/WebImage.h"
#include "objects/layout/WebBootstrapCard.h"
#include "objects/layout/WebBootstrapCardContainer.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayer.h"
#include "objects/layout/WebLayoutGrid.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/layout/WebPageFooter.h"
#include "objects/layout/WebPageHeader.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/media/WebInlineFrame.h"
#include "objects/media/WebVimeo.h"
#include "objects/media/WebYouTube.h"
#include "objects/menus/WebCssMenu.h"
#include "objects/publish/WebFilePublisher.h"
#include "objects/shapes/WebClipArt.h"
#include "objects/shapes/WebShape.h"
#include "objects/shop/WebPayPal.h"
#include "objects/text/WebHeading.h" // added by TEXT3: the heading and the marquee on the checked site
#include "objects/text/WebMarquee.h" // added by TEXT3
#include "objects/text/WebText.h"
#include "tests/objects/RichTextTestBuffers.h" // added by TEXT1: rich text of the checked texts
#include "objects/widgets/WebjQueryDialog.h"
#include "objects/widgets/WebjQueryTabs.h"
#include "objects/widgets/WebjQueryToolTip.h"
#include "objects/widgets/WebjQueryWizard.h"
#include "output/EmbeddedPageOutput.h"

#include <wx/ffile.h> // added by TEXTC

namespace
{

// Content with known, valid output of every kind an object hands to the
// generator: its HTML, CSS, head HTML and a script.
class CWebCheckContent : public CTessaraObject
{
public:
    CWebCheckContent() = default;
    // The first content of a page carries the page's main heading.
    CWebCheckContent(const wxRect& rect, const wxString& heading, const wxString& link, bool mainHeading = false)
        : CTessaraObject(rect), m_heading(heading), m_link(link), m_tag(mainHeading ? wxS("h1") : wxS("h2"))
    {
    }
    wxString GetHTML(bool, bool) override
    {
        wxString html = wxS("<") + m_tag + wxS(">") + m_heading + wxS("</") + m_tag + wxS(">\r\n<p>Text of ") + m_name;
        if (!m_link.empty())
            html << wxS(" with <a href=\"") << m_link << wxS("\">a link</a>");
        return html + wxS(".</p>");
    }
    wxString GetCSS() override
    {
        return wxS("#ts_") + m_name + wxS(" ") + m_tag + wxS(" { margin: 0; font-size: 20px; }\r\n");
    }
    wxString GetHeadHTML() override { return wxS("<meta name=\"corvela-check\" content=\"") + m_name + wxS("\">\r\n"); }
    wxString GetScript() override { return wxS("window.corvelaChecked = (window.corvelaChecked || 0) + 1;\r\n"); }

private:
    wxString m_heading;
    wxString m_link;
    wxString m_tag = wxS("h2");
    wxDECLARE_DYNAMIC_CLASS(CWebCheckContent);
};

wxIMPLEMENT_DYNAMIC_CLASS(CWebCheckContent, CTessaraObject);

template <typename T> WebCheckObjectKind Kind(const char* name)
{
    return {name, [](const wxRect& rect) -> CTessaraObject* { return new T(rect); }};
}

CEventEx Event(int action, const wxString& target, const wxString& name = wxS("onclick"))
{
    CEventEx event;
    event.m_EventName = name;
    event.m_Action = action;
    event.m_Target = target;
    return event;
}

// A breakpoint of the page with every object at a narrower place.
void AddBreakpoint(CTessaraPage& page, int width)
{
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = width;
    for (wxObject* item : page.m_objects)
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(item);
        const wxRect rect(object->m_rect.x * width / 1000, object->m_rect.y, std::min(object->m_rect.width, width - 20),
                          object->m_rect.height);
        breakpoint.AddState(object->m_id, true, rect, object->m_style);
    }
    page.m_breakpoints.Add(breakpoint);
}

} // namespace

const std::vector<WebCheckObjectKind>& WebCheckSite::ObjectKinds()
{
    static const std::vector<WebCheckObjectKind> kinds = {
        Kind<CWebAudioVideo>("CWebAudioVideo"),
        Kind<CWebBadge>("CWebBadge"),
        Kind<CWebBootstrapCard>("CWebBootstrapCard"),
        Kind<CWebBootstrapCardContainer>("CWebBootstrapCardContainer"),
        {"CWebButton",
         [](const wxRect& rect) -> CTessaraObject* { return new CWebButton(rect, CWebButton::KindPushButton); }},
        Kind<CWebCarousel>("CWebCarousel"),
        Kind<CWebClipArt>("CWebClipArt"),
        Kind<CWebCmsContent>("CWebCmsContent"), // added by TEXTC
        Kind<CWebCombobox>("CWebCombobox"),
        Kind<CWebContentPlaceHolder>("CWebContentPlaceHolder"),
        Kind<CWebCssMenu>("CWebCssMenu"),
        Kind<CWebEditbox>("CWebEditbox"),
        Kind<CWebEmbeddedPage>("CWebEmbeddedPage"),
        Kind<CWebFilePublisher>("CWebFilePublisher"),
        Kind<CWebFileUpload>("CWebFileUpload"),
        Kind<CWebFlexBoxContainer>("CWebFlexBoxContainer"),
        Kind<CWebFlexGrid>("CWebFlexGrid"),
        Kind<CWebFlipSwitch>("CWebFlipSwitch"),
        Kind<CWebForm>("CWebForm"),
        Kind<CWebHeading>("CWebHeading"), // added by TEXT3
        Kind<CWebHtml>("CWebHtml"),
        Kind<CWebImage>("CWebImage"),
        Kind<CWebInlineFrame>("CWebInlineFrame"),
        Kind<CWebInputRange>("CWebInputRange"),
        Kind<CWebLayer>("CWebLayer"),
        Kind<CWebLayoutGrid>("CWebLayoutGrid"),
        Kind<CWebLayoutGridPro>("CWebLayoutGridPro"),
        Kind<CWebMarquee>("CWebMarquee"), // added by TEXT3
        Kind<CWebMasterPage>("CWebMasterPage"),
        Kind<CWebPageFooter>("CWebPageFooter"),
        Kind<CWebPageHeader>("CWebPageHeader"),
        Kind<CWebPayPal>("CWebPayPal"),
        Kind<CWebShape>("CWebShape"),
        Kind<CWebSlideShow>("CWebSlideShow"),
        Kind<CWebText>("CWebText"),
        Kind<CWebTextArea>("CWebTextArea"),
        Kind<CWebVimeo>("CWebVimeo"),
        Kind<CWebYouTube>("CWebYouTube"),
        Kind<CWebjQueryButton>("CWebjQueryButton"),
        Kind<CWebjQueryDialog>("CWebjQueryDialog"),
        Kind<CWebjQuerySlider>("CWebjQuerySlider"),
        Kind<CWebjQuerySpinner>("CWebjQuerySpinner"),
        Kind<CWebjQueryTabs>("CWebjQueryTabs"),
        Kind<CWebjQueryToolTip>("CWebjQueryToolTip"),
        Kind<CWebjQueryWizard>("CWebjQueryWizard"),
    };
    return kinds;
}

WebCheckSite::WebCheckSite(Settings settings)
{
    RegisterEmbeddedPageOutput();
    CTessaraDoc& doc = document;
    switch (settings)
    {
    case Settings::Defaults:
        break;
    case Settings::ExternalFiles:
        doc.ExternalStyleSheet = true;
        doc.ExternalGlobalStyleSheet = true;
        doc.ExternalJavaScript = true;
        doc.HTML5SemanticTags = true;
        doc.OptimizeInlineStyles = true;
        doc.CacheBusting = true;
        doc.HtmlFormatting = 1;
        doc.CssFormatting = 1;
        break;
    case Settings::Minified:
        doc.HtmlFormatting = 2;
        doc.CssFormatting = 3;
        doc.JavaScriptFormatting = 1;
        doc.UseUnobtrusiveJavaScript = true;
        doc.UseUnobtrusiveCSS = true;
        doc.LoadJavaScriptAsynchronously = true;
        break;
    }
    // A web font from a font file of the machine.
    doc.FontFaceMode = 1;
    doc.FontFaceFonts.Add(wxS("DejaVu Sans||||/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf||400"));
    doc.SiteVariables.Add(wxS("company|Corvela Check & Co."));

    // The home page: content with links, events, a hidden object, scripts in
    // the page's code places, a web font, breakpoints.
    index = AddItem(wxS("index"));
    CTessaraPage& home = index->m_page;
    home.m_title = wxS("Home of $company$");
    home.m_pageLanguage = wxS("en");
    home.m_description = wxS("The home page of the checked site");
    home.m_keywords = wxS("check, site");
    home.m_author = wxS("Corvela");
    home.m_htmlHead = wxS("<script>window.corvelaHead = true;</script>\r\n");
    home.m_htmlBeforeBodyEnd = wxS("<script>\r\nif (!window.corvelaHead) { console.error('head script missing'); }\r\n"
                                   "</script>\r\n");
    CWebCheckContent* welcome =
        Place(index, new CWebCheckContent(wxRect(20, 20, 600, 80), wxS("Welcome"), wxS("docs/guide.html"), true),
              wxS("Welcome"));
    welcome->m_style.FontName = wxS("DejaVu Sans");
    welcome->m_events.Add(Event(CEventEx::ActionHide, wxS("Note")));
    welcome->m_events.Add(Event(CEventEx::ActionShow, wxS("Note"), wxS("onmouseleave")));
    CWebCheckContent* note =
        Place(index, new CWebCheckContent(wxRect(20, 120, 400, 60), wxS("Note"), wxString()), wxS("Note"));
    note->m_style.BackgroundColor[0] = wxColour(240, 240, 200);
    CWebCheckContent* hidden =
        Place(index, new CWebCheckContent(wxRect(20, 200, 300, 60), wxS("Later"), wxString()), wxS("Later"));
    hidden->m_visible = false;
    CWebCheckContent* scripted = Place(
        index, new CWebCheckContent(wxRect(440, 120, 300, 60), wxS("Scripted"), wxS("about.html")), wxS("Scripted"));
    CEventEx custom = Event(CEventEx::ActionJavascript, wxString());
    custom.m_Script = wxS("window.corvelaClicked = 'it\\'s \"quoted\" </script>';");
    scripted->m_events.Add(custom);
    AddBreakpoint(home, 768);
    AddBreakpoint(home, 480);

    // A page in a folder.
    docs = AddItem(wxS("docs"), nullptr, true);
    guide = AddItem(wxS("guide"), docs);
    guide->m_page.m_title = wxS("Guide");
    guide->m_page.m_pageLanguage = wxS("en");
    Place(guide, new CWebCheckContent(wxRect(0, 0, 500, 200), wxS("Guide"), wxS("../index.html"), true),
          wxS("Chapter"));

    // A master page and a page built on it.
    frame = AddItem(wxS("frame"));
    frame->m_page.m_title = wxS("Frame");
    frame->m_page.m_pageLanguage = wxS("en");
    Place(frame, new CWebCheckContent(wxRect(0, 0, 800, 60), wxS("Header"), wxS("index.html"), true), wxS("Header"));
    CWebContentPlaceHolder* placeholder =
        Place(frame, new CWebContentPlaceHolder(wxRect(100, 80, 600, 300)), wxS("Content"));
    placeholder->m_style.BackgroundMode[0] = 2;
    Place(frame, new CWebCheckContent(wxRect(0, 400, 800, 60), wxS("Footer"), wxString()), wxS("Footer"));
    about = AddItem(wxS("about"));
    about->m_page.m_title = wxS("About");
    about->m_page.m_pageLanguage = wxS("en");
    about->m_page.m_enableMasterPage = true;
    about->m_page.m_masterPage = CTessaraDoc::MakePageLink(frame->m_pageId);
    about->m_page.m_masterPageType = 0;
    Place(about, new CWebCheckContent(wxRect(10, 10, 400, 100), wxS("About"), wxString()), wxS("AboutText"));

    // A page shown inside another.
    shown = AddItem(wxS("shown"));
    shown->m_page.m_title = wxS("Shown");
    shown->m_page.m_pageLanguage = wxS("en");
    Place(shown, new CWebCheckContent(wxRect(10, 10, 300, 80), wxS("Shown"), wxString(), true), wxS("ShownText"));
    host = AddItem(wxS("host"));
    host->m_page.m_title = wxS("Host");
    host->m_page.m_pageLanguage = wxS("en");
    Place(host, new CWebCheckContent(wxRect(0, 0, 300, 60), wxS("Host"), wxString(), true), wxS("HostText"));
    CWebEmbeddedPage* embedded = Place(host, new CWebEmbeddedPage(wxRect(0, 100, 400, 200)), wxS("Embedded"));
    embedded->m_page = CTessaraDoc::MakePageLink(shown->m_pageId);

    // One object of every kind, one below the other.
    kinds = AddItem(wxS("kinds"));
    kinds->m_page.m_title = wxS("Every kind of object");
    kinds->m_page.m_pageLanguage = wxS("en");
    int top = 10;
    for (const WebCheckObjectKind& kind : ObjectKinds())
    {
        CTessaraObject* object = kind.make(wxRect(10, top, 300, 40));
        wxString name = wxString::FromUTF8(kind.className);
        Place(kinds, object, name.Mid(1));
        top += 50;
    }
    // Containers with content inside: their children are written by the
    // container.
    CWebLayer* layer = Place(kinds, new CWebLayer(wxRect(400, 10, 400, 200)), wxS("Panel"));
    CWebCheckContent* inLayer =
        Place(kinds, new CWebCheckContent(wxRect(10, 10, 300, 80), wxS("In a layer"), wxS("index.html"), true),
              wxS("InLayer"), layer->m_id);
    layer->AddChild(inLayer->m_id);
    CWebFlexBoxContainer* flex = Place(kinds, new CWebFlexBoxContainer(wxRect(400, 250, 400, 200)), wxS("Row"));
    for (const wxChar* child : {wxS("First"), wxS("Second")})
    {
        CWebCheckContent* item =
            Place(kinds, new CWebCheckContent(wxRect(0, 0, 180, 80), child, wxString()), child, flex->m_id);
        flex->AddChild(item->m_id);
    }

    // --- added by TEXT3: headings of every element, with a link to a
    // bookmark, events, line breaks, a line height, a class and the theme.
    // (Smooth scrolling needs the jQuery file, which the site cannot write
    // yet: its script is checked with the heading's own tests.)
    {
        CTessaraPageItem* headings = AddItem(wxS("headings"));
        headings->m_page.m_title = wxS("Headings");
        headings->m_page.m_pageLanguage = wxS("en");
        CWebHeading* chapter = Place(headings, new CWebHeading(wxRect(10, 10, 600, 40)), wxS("Chapter"));
        chapter->m_Text = wxS("Chapter &amp; verse");
        chapter->m_LineHeight = wxS("1.5");
        chapter->m_borderWidth = 2;
        chapter->m_style.PaddingLeft = 8;
        for (int size = 1; size <= 6; ++size)
        {
            CWebHeading* level = Place(headings, new CWebHeading(wxRect(10, 20 + 50 * size, 600, 40)),
                                       wxString::Format(wxS("Level%d"), size));
            level->m_HeaderSize = size;
            level->m_Text = wxString::Format(wxS("Level %d\nsecond line"), size + 1);
        }
        CWebHeading* linked = Place(headings, new CWebHeading(wxRect(10, 400, 600, 40)), wxS("Linked"));
        linked->m_HeaderSize = 1;
        linked->m_Text = wxS("Back to the chapter");
        linked->m_linkUrl = wxS("#Chapter");
        linked->m_linkRel = 2;
        linked->m_linkTitle = wxS("Chapter^Go to the chapter");
        CWebHeading* clicked = Place(headings, new CWebHeading(wxRect(10, 450, 600, 40)), wxS("Clicked"));
        clicked->m_HeaderSize = 2;
        clicked->m_events.Add(Event(CEventEx::ActionHide, wxS("Level6")));
        CWebHeading* themed = Place(headings, new CWebHeading(wxRect(10, 500, 600, 40)), wxS("Themed"));
        themed->m_HeaderSize = 1;
        themed->m_useTheme = true;
        themed->m_borderStyle = 0;
        CWebHeading* styled = Place(headings, new CWebHeading(wxRect(10, 550, 600, 40)), wxS("Styled"));
        styled->m_HeaderSize = 2;
        styled->m_class = wxS("Big");
        styled->m_rotation = 5;

        // Marquees in the CSS form: each behaviour, pause on hover, and one
        // in a layout grid.
        const int behaviours[] = {0, 1, 2, 3};
        for (int behaviour : behaviours)
        {
            CWebMarquee* marquee = Place(headings, new CWebMarquee(wxRect(10, 620 + 80 * behaviour, 400, 60)),
                                         wxString::Format(wxS("Marquee%d"), behaviour + 1));
            marquee->SetPlainText(wxS("News & more news"), wxS("DejaVu Sans"), 14, *wxBLACK);
            marquee->m_Behaviour = behaviour;
            marquee->m_Direction = behaviour;
            marquee->m_PauseOnHover = behaviour == 2;
            marquee->m_Loop = behaviour == 2 ? 3 : 0;
        }
        CWebLayoutGrid* grid = Place(headings, new CWebLayoutGrid(wxRect(10, 960, 600, 120)), wxS("TickerGrid"));
        CWebMarquee* ticker = Place(headings, new CWebMarquee(wxRect(0, 0, 600, 50)), wxS("Ticker"), grid->m_id);
        ticker->SetPlainText(wxS("In the grid"), wxS("DejaVu Sans"), 12, *wxBLACK);
        grid->AddChild(ticker->m_id);
    }
    // --- end TEXT3

    // --- added by TEXT1: texts of both writers with emphasis, links, other
    // alignments and a list; a responsive text with a class, a text
    // published as an image and a text inside the flex container.
    {
        CTessaraPageItem* texts = AddItem(wxS("texts"));
        texts->m_page.m_title = wxS("Texts");
        texts->m_page.m_pageLanguage = wxS("en");
        auto fill = [](CWebText* text, bool whole = true) {
            wxRichTextAttr blue = Link(wxS("index.html"));
            blue.SetTextColour(*wxBLUE);
            RichTextLinkFields fields;
            fields.target = wxS("_blank");
            fields.title = wxS("Home^Back to the home page");
            fields.rel = wxS("3");
            wxRichTextAttr italic;
            italic.SetFontStyle(wxFONTSTYLE_ITALIC);
            wxRichTextAttr right;
            right.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
            wxRichTextAttr item;
            item.SetLeftIndent(60, 0);
            item.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
            StartTestBuffer(text->m_Buffer);
            AddTestParagraph(text->m_Buffer, {{wxS("Texts & \"quotes\" ")}, {wxS("bold"), Bold()}, {wxS(" and ")},
                                              {wxS("italic"), italic}, {wxS(" with "), wxRichTextAttr()},
                                              {wxS("a link"), blue, fields}});
            if (!whole)
                return;
            AddTestParagraph(text->m_Buffer, {{wxS("Right")}}, right);
            AddTestParagraph(text->m_Buffer, {{wxS("First item")}}, item);
            AddTestParagraph(text->m_Buffer, {{wxS("Second item")}}, item);
            AddTestParagraph(text->m_Buffer, {{wxString()}});
            wxRichTextAttr heading;
            heading.SetCharacterStyleName(wxS("h2"));
            AddTestParagraph(text->m_Buffer, {{wxS("Heading run"), heading}});
        };
        int y = 10;
        for (int compatibility : {0, 1, 2, 3})
        {
            CWebText* text = Place(texts, new CWebText(wxRect(10, y, 600, 160)),
                                   wxString::Format(wxS("Text%d"), compatibility));
            text->m_Compatibility = compatibility;
            fill(text);
            y += 180;
        }
        CWebText* responsive = Place(texts, new CWebText(wxRect(10, y, 600, 160)), wxS("Responsive"));
        responsive->m_ResponsiveText = true;
        responsive->m_ResponsiveFonts = true;
        responsive->m_Compatibility = 3;
        responsive->m_class = wxS("Heading 1");
        // Its divisions become headings: it holds one paragraph, as the
        // title of a page does.
        fill(responsive, false);
        y += 180;
        CWebText* picture = Place(texts, new CWebText(wxRect(10, y, 300, 60)), wxS("Picture"));
        picture->m_PublishAsImage = true;
        picture->m_IncludeTextInAlt = true;
        picture->m_borderWidth = 1;
        fill(picture);
        CWebText* inFlex = Place(kinds, new CWebText(wxRect(0, 0, 180, 80)), wxS("FlexText"), flex->m_id);
        fill(inFlex);
        flex->AddChild(inFlex->m_id);
    }
    // --- end TEXT1

    // --- added by TEXTC: editable content, two on one page (one with a
    // class) and one on the master frame, whose pages load its content file.
    {
        CTessaraPageItem* texts = nullptr;
        for (CTessaraPageItem* item : document.m_pageItems)
            if (item->m_name == wxS("texts"))
                texts = item;
        CWebCmsContent* news = Place(texts, new CWebCmsContent(wxRect(620, 10, 300, 80)), wxS("News"));
        news->SetPlainText(wxS("News of the day"), wxS("DejaVu Sans"), 12, *wxBLACK);
        news->m_label = wxS("News");
        CWebCmsContent* offers = Place(texts, new CWebCmsContent(wxRect(620, 100, 300, 80)), wxS("Offers"));
        offers->SetPlainText(wxS("Offers & prices"), wxS("DejaVu Sans"), 12, *wxBLACK);
        offers->m_class = wxS("Big");
        CWebCmsContent* notice = Place(frame, new CWebCmsContent(wxRect(0, 470, 800, 40)), wxS("Notice"));
        notice->SetPlainText(wxS("Site notice"), wxS("DejaVu Sans"), 10, *wxBLACK);
    }
    // --- end TEXTC

    // Pages of the older document types, which a site may still choose.
    const std::pair<const wxChar*, int> legacyTypes[] = {{wxS("html4"), 1}, {wxS("xhtml"), 2}};
    for (const auto& [name, documentType] : legacyTypes)
    {
        CTessaraPageItem* legacy = AddItem(name);
        legacy->m_page.m_title = wxS("Older document type");
        legacy->m_page.m_pageLanguage = wxS("en");
        legacy->m_page.m_documentType = documentType;
        Place(legacy, new CWebCheckContent(wxRect(10, 10, 400, 80), wxS("Legacy"), wxS("index.html"), true),
              wxS("LegacyText"));
    }

    // A PHP page: protected content and a form with fields.
    members = AddItem(wxS("members"), docs);
    CTessaraPage& php = members->m_page;
    php.m_title = wxS("Members");
    php.m_pageLanguage = wxS("en");
    php.m_fileExtension = wxS("php");
    php.m_htmlStartOfPage = wxS("<?php $visitor = 'guest'; ?>");
    CWebCheckContent* secret = Place(
        members, new CWebCheckContent(wxRect(10, 10, 400, 80), wxS("Members only"), wxString(), true), wxS("Secret"));
    secret->m_protectedMode = 1;
    CWebCheckContent* guests =
        Place(members, new CWebCheckContent(wxRect(10, 100, 400, 80), wxS("Please sign in"), wxString(), true),
              wxS("Guests"));
    guests->m_protectedMode = 2;
    CWebForm* form = Place(members, new CWebForm(wxRect(10, 200, 400, 200)), wxS("Contact"));
    form->m_FormName = wxS("contact");
    form->m_Action = wxS("members.php");
    CWebEditbox* email = Place(members, new CWebEditbox(wxRect(10, 10, 200, 24)), wxS("Email"), form->m_id);
    form->AddChild(email->m_id);
    CWebTextArea* message = Place(members, new CWebTextArea(wxRect(10, 40, 300, 80)), wxS("Message"), form->m_id);
    form->AddChild(message->m_id);
    CWebButton* send =
        Place(members, new CWebButton(wxRect(10, 130, 100, 24), CWebButton::KindPushButton), wxS("Send"), form->m_id);
    form->AddChild(send->m_id);
    CEventEx submit = Event(CEventEx::ActionFormSubmit, wxS("Contact"));
    send->m_events.Add(submit);
}

bool WebCheckSite::Generate(const wxString& folder, std::vector<CTessaraDoc::GeneratedFile>* files, bool preview)
{
    // The site's web assets come from the program's resources, as in the
    // installed program.
    CAppContext& context = CAppContext::Get();
    const wxString oldResources = context.GetResourcesFolder();
    context.SetResourcesFolder(CORVELA_RESOURCES_DIR);
    bool ok = true;
    for (CTessaraPageItem* item : document.m_pageItems)
        ok = document.GeneratePages(nullptr, item, true, 0, folder, preview, files) && ok;
    // --- added by TEXTC: the content files that the CMS keeps beside the
    // pages with editable content, as its administration page writes them.
    for (CTessaraPageItem* item : document.m_pageItems)
    {
        wxString entries;
        for (wxObject* node : item->m_page.m_objects)
            if (auto* content = wxDynamicCast(node, CWebCmsContent))
                entries << (entries.empty() ? wxS("") : wxS(",")) << wxS("{\"object\":\"") << content->m_name
                        << wxS("\",\"content\":\"<p>Edited in the CMS</p>\",\"modified\":\"26-12-18 03:00:00\"}");
        if (entries.empty())
            continue;
        wxFFile json(folder + wxFILE_SEP_PATH + item->m_name + wxS(".json"), wxS("wb"));
        ok = json.IsOpened() && json.Write(wxS("[") + entries + wxS("]"), wxConvUTF8) && ok;
    }
    // --- end TEXTC
    context.SetResourcesFolder(oldResources);
    return ok;
}
