#include "site/import/ImportHtmlThread.h"

#include "site/import/FetchedPageText.h"

#include "core/CssColorNames.h"
#include "core/CssParser.h"
#include "core/FileHelpers.h"
#include "core/HtmlNameCase.h"
#include "core/TessaraImage.h"
#include "core/TextHelpers.h"
#include "core/XmlFile.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebCombobox.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebFileUpload.h"
#include "objects/forms/WebForm.h"
#include "objects/forms/WebTextArea.h"
#include "objects/images/WebImage.h"
#include "objects/media/WebInlineFrame.h"
#include "objects/text/WebText.h"
#include "platform/Download.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <climits>
#include <memory>

using CHtmlElement = CHtmlParser::CHtmlElement;
using CHtmlNode = CHtmlParser::CHtmlNode;

namespace
{
const wxString kPositioned = wxS("position:absolute");
// Characters that trimming removes from the ends of a text; tabs stay.
const wxString kTrimChars = wxS("\n\r ");
const int kFlowWidth = 800;
const int kDefaultStep = 100;
const wxRect kFlowRect(0, 0, 100, 100);

bool IsTrimChar(wxUniChar c)
{
    return c == '\n' || c == '\r' || c == ' ';
}

wxString TrimImportText(const wxString& text)
{
    wxString trimmed = text;
    TrimLeftChars(trimmed, kTrimChars);
    TrimRightChars(trimmed, kTrimChars);
    return trimmed;
}

wxString UpperTagName(const CHtmlElement* element)
{
    return HtmlUpperName(element->GetTagName());
}

wxString ElementText(const CHtmlNode* node)
{
    wxString text;
    node->GetText(text);
    return text;
}

// The integer at the start of a CSS value ("20px" gives 20): leading blanks,
// a sign and digits; 0 without digits. Values beyond the int range stop at
// its ends.
int LeadingInt(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i].GetValue() - '0');
        if (value > INT_MAX)
        {
            value = INT_MAX;
            break;
        }
    }
    return int(negative ? -value : value);
}

int SaturatingAdd(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : int(sum);
}

bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiAlnum(wxUniChar c)
{
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

// "http:", "file:", "mailto:", "javascript:" and any other scheme before the
// first "/".
bool HasUrlScheme(const wxString& link)
{
    if (link.empty() || !IsAsciiLetter(link[0]))
        return false;
    for (size_t i = 1; i < link.length(); ++i)
    {
        const wxUniChar c = link[i];
        if (c == ':')
            return true;
        if (!IsAsciiAlnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

wxString WithoutImportant(wxString value)
{
    const wxString important = wxS("!important");
    if (value.length() >= important.length() && HtmlSameName(value.Right(important.length()), important))
        value.Truncate(value.length() - important.length());
    return value.Trim(true).Trim(false);
}

// The background colour and position of the "body" rule. A colour keyword is
// taken in its CSS meaning ("white" is white), also where the "background"
// shorthand left it among the position words; any other colour is read as
// the CSS parser reads it, and a missing or unreadable one is black.
void ReadBodyBackground(const CCssParser& css, wxColour& colour, int& horizontal, int& vertical)
{
    const wxString body = wxS("body");
    const wxString colourValue = WithoutImportant(css.GetValue(body, wxS("background-color")));

    wxColour keywordColour;
    wxString position;
    bool positionHadColour = false;
    wxArrayString words;
    SplitString(WithoutImportant(css.GetValue(body, wxS("background-position"))), wxS(" "), words);
    for (const wxString& word : words)
    {
        wxColour named;
        if (FindCssColorName(word, named))
        {
            keywordColour = named;
            positionHadColour = true;
        }
        else if (!word.empty())
        {
            position << (position.empty() ? "" : " ") << word;
        }
    }

    wxColour named;
    if (FindCssColorName(colourValue, named))
        colour = named;
    else if (colourValue.empty() && keywordColour.IsOk())
        colour = keywordColour;
    else
        colour = css.GetBackgroundColor(body);
    if (!colour.IsOk())
        colour = *wxBLACK;

    if (!positionHadColour)
    {
        horizontal = css.GetBackgroundPositionX(body);
        vertical = css.GetBackgroundPositionY(body);
        return;
    }
    CCssParser positionOnly;
    if (!position.empty())
        positionOnly.ParseInlineStyle(body, wxS("background-position:") + position);
    horizontal = positionOnly.GetBackgroundPositionX(body);
    vertical = positionOnly.GetBackgroundPositionY(body);
}

// The size of the picture in the file; false when there is no such file or it
// does not load.
bool ReadPictureSize(const wxString& path, wxSize& size)
{
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return false;
    size = image.GetSize();
    return true;
}

// What the flow import does with a child element.
enum class FlowRule
{
    Block,  // flush the pending text, then import the children
    Image,  // an image object at once
    Skip,   // nothing, not even the children
    Inline, // import the children into the pending text
    Text    // its text joins the pending text
};

FlowRule GetFlowRule(const wxString& upperName)
{
    static const wxString block[] = {"P", "TABLE", "DIV", "ARTICLE", "HEADER", "FOOTER", "ASIDE", "UL", "OL"};
    static const wxString skip[] = {"IFRAME",   "FORM",  "INPUT",  "SELECT", "BUTTON",
                                    "TEXTAREA", "STYLE", "SCRIPT", "APPLET"};
    static const wxString inlines[] = {"LI", "H1", "H2", "H3", "H4", "HGROUP", "A", "SPAN"};
    if (upperName == "IMG")
        return FlowRule::Image;
    for (const wxString& name : block)
        if (upperName == name)
            return FlowRule::Block;
    for (const wxString& name : skip)
        if (upperName == name)
            return FlowRule::Skip;
    for (const wxString& name : inlines)
        if (upperName == name)
            return FlowRule::Inline;
    return FlowRule::Text;
}

// The element kinds of a positioned element, in the order in which they
// decide what the element becomes.
const wxString kPositionedKinds[] = {"IMG", "IFRAME", "FORM", "INPUT", "TEXTAREA", "SELECT", "BUTTON"};
const size_t kPositionedKindCount = sizeof kPositionedKinds / sizeof kPositionedKinds[0];

const size_t kKindImage = 0;
const size_t kKindFrame = 1;
const size_t kKindForm = 2;

// The first element of each kind in the element and below it, in document
// order, found in one walk. Pictures and frames inside a form do not count:
// the form is imported with them inside. The walk ends early at a picture,
// which decides.
void FindPositionedKinds(CHtmlElement* element, CHtmlElement* (&found)[kPositionedKindCount])
{
    for (CHtmlElement*& slot : found)
        slot = nullptr;
    std::vector<std::pair<CHtmlElement*, bool>> stack{{element, false}};
    while (!stack.empty())
    {
        CHtmlElement* current = stack.back().first;
        bool insideForm = stack.back().second;
        stack.pop_back();
        const wxString name = UpperTagName(current);
        for (size_t kind = 0; kind < kPositionedKindCount; ++kind)
        {
            if (found[kind] || name != kPositionedKinds[kind])
                continue;
            if (!insideForm || (kind != kKindImage && kind != kKindFrame))
                found[kind] = current;
        }
        if (found[kKindImage])
            return;
        insideForm = insideForm || name == kPositionedKinds[kKindForm];
        const auto& children = current->GetChildren();
        for (size_t i = children.GetCount(); i-- > 0;)
            if (children[i]->GetType() == CHtmlNode::TypeElement)
                stack.emplace_back(static_cast<CHtmlElement*>(children[i]), insideForm);
    }
}
} // namespace

CImportHtmlThread::CImportHtmlThread(const wxString& source, bool localFile, CTessaraDoc* document,
                                     CTessaraPageItem* pageItem)
    : wxThread(wxTHREAD_JOINABLE), m_document(document), m_pageItem(pageItem), m_source(source), m_localFile(localFile)
{
    if (m_localFile && !m_source.empty())
    {
        wxFileName file(m_source);
        file.MakeAbsolute();
        m_sourceFolder = file.GetPath(wxPATH_GET_VOLUME);
    }
}

CImportHtmlThread::~CImportHtmlThread() = default;

wxThread::ExitCode CImportHtmlThread::Entry()
{
    wxString html;
    if (m_document && m_pageItem && ReadSource(html))
        ImportPage(html);
    return 0;
}

bool CImportHtmlThread::ReadSource(wxString& html)
{
    if (m_localFile)
    {
        wxXmlFile file;
        if (m_source.empty() || !wxFileName::FileExists(m_source) || !file.Open(m_source))
        {
            m_errorCode = ErrorCannotOpen;
            return false;
        }
        html = file.GetText();
        return true;
    }

    // Only web addresses are fetched: no local files, no other schemes.
    wxMemoryBuffer data;
    const DownloadResult result = IsDownloadUrl(m_source) ? DownloadToMemory(m_source, data) : DownloadResult();
    if (!result.IsOk())
    {
        m_errorCode = ErrorCannotOpen;
        return false;
    }
    const wxString location = result.finalUrl.empty() ? m_source : result.finalUrl;
    wxString mimeType = result.contentType;
    if (mimeType.empty())
        mimeType = MimeTypeOfAddress(location);
    if (!IsHtmlMimeType(mimeType))
    {
        m_errorCode = ErrorNotHtml;
        return false;
    }
    html = DecodeFetchedPage(static_cast<const char*>(data.GetData()), data.GetDataLen(), mimeType);
    m_source = location;
    return true;
}

void CImportHtmlThread::ImportPage(const wxString& html)
{
    if (!m_document || !m_pageItem)
        return;
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> tree(parser.Parse(html));
    CHtmlElement* htmlElement = tree->GetNodes().FindElement(wxS("HTML"));
    if (!htmlElement)
        return;

    CHtmlElement* head = htmlElement->GetChildren().FindElement(wxS("HEAD"));
    if (head && !head->GetChildren().IsEmpty())
        ImportHead(head);

    CHtmlElement* body = htmlElement->GetChildren().FindElement(wxS("BODY"));
    if (!body)
        return;
    if (html.Contains(kPositioned))
    {
        ImportAbsolute(body, nullptr);
        return;
    }
    m_pendingText.clear();
    m_pendingSpace = false;
    ImportFlow(body);
    FlushPendingText();
    m_flowLayout = true;
}

void CImportHtmlThread::ImportHead(CHtmlElement* head)
{
    CTessaraPage& page = m_pageItem->m_page;
    const auto& children = head->GetChildren();
    for (size_t i = 0; i < children.GetCount(); ++i)
    {
        if (children[i]->GetType() != CHtmlNode::TypeElement)
            continue;
        auto* element = static_cast<CHtmlElement*>(children[i]);
        const wxString name = UpperTagName(element);
        if (name == "TITLE")
        {
            page.m_title = ElementText(element);
        }
        else if (name == "META")
        {
            const wxString metaName = HtmlUpperName(element->GetAttributeValue(wxS("NAME")));
            const wxString content = element->GetAttributeValue(wxS("CONTENT"));
            if (metaName == "AUTHOR")
                page.m_author = content;
            else if (metaName == "DESCRIPTION")
                page.m_description = content;
            else if (metaName == "KEYWORDS")
                page.m_keywords = content;
        }
        else if (name == "STYLE")
        {
            wxString sheet;
            const auto& parts = element->GetChildren();
            for (size_t part = 0; part < parts.GetCount(); ++part)
            {
                int level = 0;
                parts[part]->WriteFormatted(sheet, level);
            }
            CCssParser css;
            css.Parse(sheet);
            ApplyPageBackground(css, true);
        }
        else if (name == "LINK")
        {
            const wxString path = ResolveLink(element->GetAttributeValue(wxS("href")));
            if (path.empty() || !wxFileName::FileExists(path))
                continue;
            wxXmlFile file;
            if (!file.Open(path))
                continue;
            CCssParser css;
            css.Parse(file.GetText());
            ApplyPageBackground(css, false);
        }
    }
}

void CImportHtmlThread::ApplyPageBackground(const CCssParser& css, bool fromStyleElement)
{
    const wxString body = wxS("body");
    if (!css.HasSelector(body))
        return;
    CTessaraStyle& style = m_pageItem->m_page.m_style;
    wxColour colour;
    int horizontal = 0;
    int vertical = 0;
    ReadBodyBackground(css, colour, horizontal, vertical);
    // The colour's alpha mirrors the background alpha.
    style.BackgroundColor[0] = wxColour(colour.Red(), colour.Green(), colour.Blue(), style.BackgroundAlpha[0]);

    wxString image = css.GetBackgroundImage(body);
    if (!image.empty())
    {
        if (!fromStyleElement || !DownloadLinkedFile(image))
            image = ResolveLink(image);
        if (!image.empty())
            style.BackgroundMode[0] = 1;
    }
    style.BackgroundImage[0] = image;
    style.BackgroundRepeat[0] = css.GetBackgroundRepeat(body);
    style.BackgroundHAlign[0] = horizontal;
    style.BackgroundVAlign[0] = vertical;
}

bool CImportHtmlThread::DownloadLinkedFile(wxString& path)
{
    if (path.empty() || m_localFile || !IsDownloadUrl(m_source))
        return false;
    const wxString address = ResolveUrl(m_source, path);
    if (!IsDownloadUrl(address))
        return false;

    const std::wstring key = address.ToStdWstring();
    const auto known = m_downloads.find(key);
    if (known != m_downloads.end())
    {
        if (known->second.empty())
            return false;
        path = known->second;
        return true;
    }

    // The cache file's name is made from the address, never taken from it.
    wxString target;
    if (MakeDirectory(GetDownloadCacheFolder()))
    {
        target = GetDownloadCachePath(address, GetSafeExtension(address));
        if (!DownloadToFile(address, target).IsOk())
            target.clear();
    }
    m_downloads[key] = target;
    if (target.empty())
        return false;
    path = target;
    return true;
}

wxString CImportHtmlThread::ResolveLink(const wxString& link) const
{
    if (link.empty() || !m_localFile || m_sourceFolder.empty() || HasUrlScheme(link))
        return wxString();
    wxString path;
    if (!ResolvePathInFolder(m_sourceFolder, link, path))
        return wxString();
    return path;
}

CHtmlElement* CImportHtmlThread::FindElement(CHtmlElement* element, const wxString& upperName)
{
    if (!element)
        return nullptr;
    std::vector<CHtmlElement*> stack{element};
    while (!stack.empty())
    {
        CHtmlElement* current = stack.back();
        stack.pop_back();
        if (UpperTagName(current) == upperName)
            return current;
        const auto& children = current->GetChildren();
        for (size_t i = children.GetCount(); i-- > 0;)
            if (children[i]->GetType() == CHtmlNode::TypeElement)
                stack.push_back(static_cast<CHtmlElement*>(children[i]));
    }
    return nullptr;
}

void CImportHtmlThread::ImportAbsolute(CHtmlElement* element, CWebForm* form)
{
    if (!element)
        return;
    // An explicit stack, so that deeply nested pages cannot exhaust the
    // thread's stack.
    struct Level
    {
        CHtmlElement* element;
        size_t next;
        CWebForm* form;
    };
    std::vector<Level> stack{{element, 0, form}};
    while (!stack.empty())
    {
        Level& level = stack.back();
        const auto& children = level.element->GetChildren();
        if (level.next >= children.GetCount())
        {
            stack.pop_back();
            continue;
        }
        CHtmlNode* node = children[level.next++];
        if (node->GetType() != CHtmlNode::TypeElement)
            continue;
        auto* child = static_cast<CHtmlElement*>(node);
        CWebForm* containingForm = level.form;
        if (!child->GetAttributeValue(wxS("STYLE")).Contains(kPositioned))
        {
            stack.push_back({child, 0, containingForm});
            continue;
        }
        CHtmlElement* formElement = nullptr;
        if (CWebForm* newForm = ImportPositioned(child, containingForm, formElement))
            stack.push_back({formElement, 0, newForm});
    }
}

CWebForm* CImportHtmlThread::ImportPositioned(CHtmlElement* child, CWebForm* form, CHtmlElement*& formElement)
{
    CCssParser css;
    css.ParseInlineStyle(wxS("div"), child->GetAttributeValue(wxS("STYLE")));
    int left = LeadingInt(css.GetValue(wxS("div"), wxS("left")));
    int top = LeadingInt(css.GetValue(wxS("div"), wxS("top")));
    const int width = std::max(0, LeadingInt(css.GetValue(wxS("div"), wxS("width"))));
    const int height = std::max(0, LeadingInt(css.GetValue(wxS("div"), wxS("height"))));
    if (form)
    {
        left = SaturatingAdd(left, form->m_rect.x);
        top = SaturatingAdd(top, form->m_rect.y);
    }
    const wxRect rect(left, top, width, height);

    CHtmlElement* found[kPositionedKindCount];
    FindPositionedKinds(child, found);
    size_t kind = 0;
    while (kind < kPositionedKindCount && !found[kind])
        ++kind;
    if (kind == kPositionedKindCount)
    {
        ImportPositionedText(child, form, rect);
        return nullptr;
    }

    CHtmlElement* source = found[kind];
    const wxString& kindName = kPositionedKinds[kind];
    if (kindName == "IMG")
    {
        auto* image = new CWebImage(rect);
        FillImage(image, source);
        AddToPage(image, form, true);
    }
    else if (kindName == "IFRAME")
    {
        auto* frame = new CWebInlineFrame(rect);
        frame->m_url = source->GetAttributeValue(wxS("SRC"));
        frame->m_frameName = source->GetAttributeValue(wxS("NAME"));
        AddToPage(frame, form, false);
    }
    else if (kindName == "FORM")
    {
        auto* newForm = new CWebForm(rect);
        newForm->m_Action = source->GetAttributeValue(wxS("ACTION"));
        newForm->m_FormName = source->GetAttributeValue(wxS("NAME"));
        newForm->m_EncodingType = source->GetAttributeValue(wxS("ENCTYPE"));
        newForm->m_AcceptCharset = source->GetAttributeValue(wxS("ACCEPT-CHARSET"));
        newForm->m_Method = HtmlUpperName(source->GetAttributeValue(wxS("METHOD"))) == "POST" ? 0 : 1;
        AddToPage(newForm, form, false);
        formElement = source;
        return newForm;
    }
    else if (kindName == "INPUT")
    {
        const wxString type = HtmlUpperName(source->GetAttributeValue(wxS("TYPE")));
        const wxString value = source->GetAttributeValue(wxS("VALUE"));
        const wxString name = source->GetAttributeValue(wxS("NAME"));
        CTessaraObject* object = nullptr;
        int buttonKind = -1;
        int buttonType = CWebButton::TypeNormal;
        if (type == "SUBMIT")
            buttonKind = CWebButton::KindPushButton, buttonType = CWebButton::TypeSubmit;
        else if (type == "RESET")
            buttonKind = CWebButton::KindPushButton, buttonType = CWebButton::TypeReset;
        else if (type == "BUTTON")
            buttonKind = CWebButton::KindPushButton;
        else if (type == "CHECKBOX")
            buttonKind = CWebButton::KindCheckbox;
        else if (type == "RADIO")
            buttonKind = CWebButton::KindRadio;

        if (buttonKind >= 0)
        {
            auto* button = new CWebButton(rect, CWebButton::KindCheckbox);
            button->m_kind = buttonKind;
            button->m_buttonType = buttonType;
            button->m_value = value;
            button->m_fieldName = name;
            object = button;
        }
        else if (type == "TEXT")
        {
            auto* editbox = new CWebEditbox(rect);
            editbox->m_value = value;
            editbox->m_fieldName = name;
            object = editbox;
        }
        else if (type == "FILE")
        {
            auto* upload = new CWebFileUpload(rect);
            upload->m_strValue = value;
            upload->m_strName = name;
            object = upload;
        }
        // Other types (password, hidden, ...) and inputs without a type make
        // no object.
        if (object)
            AddToPage(object, form, true);
    }
    else if (kindName == "TEXTAREA")
    {
        auto* area = new CWebTextArea(rect);
        area->m_value = ElementText(source);
        area->m_fieldName = source->GetAttributeValue(wxS("NAME"));
        AddToPage(area, form, true);
    }
    else if (kindName == "SELECT")
    {
        auto* list = new CWebCombobox(rect);
        list->m_fieldName = source->GetAttributeValue(wxS("NAME"));
        const auto& options = source->GetChildren();
        for (size_t i = 0; i < options.GetCount(); ++i)
        {
            if (options[i]->GetType() != CHtmlNode::TypeElement)
                continue;
            auto* option = static_cast<CHtmlElement*>(options[i]);
            list->m_items.Add(ElementText(option) + "|" + option->GetAttributeValue(wxS("VALUE")) + "|No");
        }
        AddToPage(list, form, true);
    }
    else if (kindName == "BUTTON")
    {
        auto* button = new CWebButton(rect, CWebButton::KindCheckbox);
        button->m_kind = CWebButton::KindPushButton;
        button->m_buttonType = CWebButton::TypeNormal;
        button->m_value = ElementText(source);
        button->m_fieldName = source->GetAttributeValue(wxS("NAME"));
        AddToPage(button, form, true);
    }
    return nullptr;
}

void CImportHtmlThread::ImportPositionedText(CHtmlElement* child, CWebForm* form, const wxRect& rect)
{
    const wxString text = TrimImportText(ElementText(child));
    if (text.empty())
        return;
    CWebText* object = MakeTextObject(rect, text);
    AddToPage(object, form, true);
}

void CImportHtmlThread::FillImage(CWebImage* image, CHtmlElement* img)
{
    wxString path = img->GetAttributeValue(wxS("SRC"));
    if (!DownloadLinkedFile(path))
        path = ResolveLink(path);
    image->m_fileName = path;
    image->m_altText = img->GetAttributeValue(wxS("ALT"));
    const CHtmlElement* parent = img->GetParent();
    if (parent && UpperTagName(parent) == "A")
    {
        image->m_linkUrl = parent->GetAttributeValue(wxS("HREF"));
        image->m_linkTarget = parent->GetAttributeValue(wxS("TARGET"));
    }
}

void CImportHtmlThread::AddToPage(CTessaraObject* object, CWebForm* form, bool registerWithForm)
{
    // The main frame refreshes its panes when it shows the page afterwards.
    m_document->AddObjectToPage(m_pageItem, object, false);
    if (form && registerWithForm && form->AddChild(object->m_id))
        object->m_containerId = form->m_id;
}

CWebText* CImportHtmlThread::MakeTextObject(const wxRect& rect, const wxString& encodedText)
{
    auto* object = new CWebText(rect);
    // The rich text is filled on the main thread (FinishImport).
    m_texts.emplace_back(object, m_entities.Parse(encodedText));
    return object;
}

void CImportHtmlThread::ImportFlow(CHtmlElement* element)
{
    if (!element)
        return;
    std::vector<std::pair<CHtmlElement*, size_t>> stack{{element, 0}};
    while (!stack.empty())
    {
        CHtmlElement* current = stack.back().first;
        const auto& children = current->GetChildren();
        const size_t index = stack.back().second++;
        if (index >= children.GetCount())
        {
            stack.pop_back();
            continue;
        }
        CHtmlNode* node = children[index];
        if (node->GetType() == CHtmlNode::TypeText)
        {
            AppendPendingText(static_cast<CHtmlParser::CHtmlText*>(node)->GetContentRef());
            continue;
        }
        if (node->GetType() != CHtmlNode::TypeElement)
            continue;
        auto* child = static_cast<CHtmlElement*>(node);
        switch (GetFlowRule(UpperTagName(child)))
        {
        case FlowRule::Block:
            FlushPendingText();
            stack.emplace_back(child, 0);
            break;
        case FlowRule::Image:
        {
            auto* image = new CWebImage(kFlowRect);
            FillImage(image, child);
            AddToPage(image, nullptr, false);
            break;
        }
        case FlowRule::Skip:
            break;
        case FlowRule::Inline:
            stack.emplace_back(child, 0);
            break;
        case FlowRule::Text:
            AppendPendingText(ElementText(child));
            break;
        }
    }
}

void CImportHtmlThread::AppendPendingText(const wxString& raw)
{
    const wxString piece = TrimImportText(raw);
    if (piece.empty())
    {
        // White space between two pieces keeps them apart.
        if (!raw.empty())
            m_pendingSpace = true;
        return;
    }
    if (!m_pendingText.empty() && (m_pendingSpace || IsTrimChar(raw[0])))
        m_pendingText += ' ';
    m_pendingText += piece;
    m_pendingSpace = IsTrimChar(raw.Last());
}

void CImportHtmlThread::FlushPendingText()
{
    m_pendingSpace = false;
    if (m_pendingText.empty())
        return;
    CWebText* object = MakeTextObject(kFlowRect, m_pendingText);
    AddToPage(object, nullptr, false);
    m_pendingText.clear();
}

void CImportHtmlThread::FinishImport(wxDC& dc)
{
    for (auto& entry : m_texts)
        CWebText::ImportHtml(entry.first, entry.second, m_document, m_pageItem);
    m_texts.clear();
    if (m_flowLayout)
    {
        m_flowLayout = false;
        LayoutFlow(dc);
    }
}

void CImportHtmlThread::LayoutFlow(wxDC& dc)
{
    if (!m_pageItem)
        return;
    int top = 0;
    for (wxList::compatibility_iterator node = m_pageItem->m_page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        auto* object = static_cast<CTessaraObject*>(node->GetData());
        int step = kDefaultStep;
        // Class tests through the toolkit's class information (derived
        // classes included), without casting before the test.
        if (object->IsKindOf(wxCLASSINFO(CWebText)))
        {
            auto* text = static_cast<CWebText*>(object);
            const int height = text->GetTextHeight(dc, kFlowWidth).y;
            object->m_rect.width = kFlowWidth;
            object->m_rect.height = height;
            step = height;
        }
        else if (object->IsKindOf(wxCLASSINFO(CWebImage)))
        {
            auto* image = static_cast<CWebImage*>(object);
            wxSize size;
            if (ReadPictureSize(image->m_fileName, size))
            {
                object->m_rect.width = size.x;
                object->m_rect.height = size.y;
                step = size.y;
            }
        }
        object->m_rect.y = top;
        top = SaturatingAdd(top, step);
    }
}
